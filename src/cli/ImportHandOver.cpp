// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ImportHandOver.h"

#include "cli/CliCommand.h"
#include "cli/Console.h"
#include "storage/owner/LibraryLock.h"
#include "storage/owner/LibraryOwnership.h"

int importAsOneWriter(const QString& directory, const QStringList& absolutePaths,
                      std::chrono::milliseconds wait, const std::function<int()>& importHere)
{
    LibraryLock lock(directory);
    HandOverRequest request;
    request.kind = HandOverRequest::Kind::Import;
    request.paths = absolutePaths;
    const LibraryOwnership::Claim claim = LibraryOwnership::claim(lock, request, wait);
    switch (claim.outcome) {
    case LibraryOwnership::Outcome::Owner:
        return importHere();
    case LibraryOwnership::Outcome::HandedOver:
        if (claim.reply.exitCode != ExitSuccess) {
            Console::err(QStringLiteral("ravlo-prst library: %1\n").arg(claim.reply.error));
            return claim.reply.exitCode == ExitUsage ? ExitRefused : claim.reply.exitCode;
        }
        Console::out(importSummaryLine(claim.reply.added, claim.reply.alreadyThere) + QLatin1Char('\n'));
        return ExitSuccess;
    case LibraryOwnership::Outcome::InUse:
        Console::err(QStringLiteral("ravlo-prst library: The library is in use by another program\n"));
        return ExitRefused;
    case LibraryOwnership::Outcome::Failed:
        break;
    }
    Console::err(QStringLiteral("ravlo-prst library: %1; nothing imported\n").arg(claim.error));
    return ExitRefused;
}

QString importSummaryLine(int added, int alreadyThere)
{
    return QStringLiteral("%1 added, %2 already in the library").arg(added).arg(alreadyThere);
}
