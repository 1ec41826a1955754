// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ImportHandOver.h"

#include "cli/CliCommand.h"
#include "cli/Console.h"
#include "content/folder/FolderImport.h"
#include "storage/owner/LibraryLock.h"
#include "storage/owner/LibraryOwnership.h"

#include <QCoreApplication>
#include <unistd.h>

namespace {

// Runs the import here or hands it over; `answered` prints a successful answer of the application.
int claimImport(const QString& directory, const std::function<HandOverRequest()>& makeRequest,
                LibraryOwnership::Waits waits, const std::function<int()>& importHere,
                const std::function<int(const HandOverReply&)>& answered)
{
    // Lives until this function returns, so the lock object still exists while importHere() runs.
    LibraryLock lock(directory);
    const LibraryOwnership::Claim claim = LibraryOwnership::claim(lock, makeRequest, waits);
    switch (claim.outcome) {
    case LibraryOwnership::Outcome::Owner:
        // The local import's own result becomes the exit code; `answered` is not called on this
        // path.
        return importHere();
    case LibraryOwnership::Outcome::HandedOver:
        if (claim.reply.exitCode != ExitSuccess) {
            Console::err(QStringLiteral("ravlo-prst library: %1\n").arg(claim.reply.error));
            // The usage code means that this command line was wrong, which an answer from the
            // application cannot say, so 2 becomes 1. Other codes pass unchanged.
            return claim.reply.exitCode == ExitUsage ? ExitRefused : claim.reply.exitCode;
        }
        return answered(claim.reply);
    case LibraryOwnership::Outcome::HandedOverUnknown:
        // Counts in an unknown result are shown as what was done before the answer stopped, for
        // example " (before: 3 added, 1 already in the library)". When both are zero, nothing is
        // put in their place.
        Console::err(QCoreApplication::translate(
                         "ImportHandOver",
                         "ravlo-prst library: handed over, result unknown: the program that holds "
                         "the library took the files but did not answer in time%1; 'ravlo-prst "
                         "library list' shows what the library holds\n")
                         .arg(claim.reply.added + claim.reply.alreadyThere > 0
                                  ? QCoreApplication::translate("ImportHandOver", " (before: ") +
                                        importSummaryLine(claim.reply.added, claim.reply.alreadyThere) +
                                        QLatin1Char(')')
                                  : QString()));
        return ExitResultUnknown;
    case LibraryOwnership::Outcome::InUse:
        Console::err(QCoreApplication::translate(
            "ImportHandOver", "ravlo-prst library: The library is in use by another program\n"));
        return ExitRefused;
    case LibraryOwnership::Outcome::Failed:
        break;
    }
    // Only the Failed outcome gets here; the other cases have returned.
    Console::err(QCoreApplication::translate("ImportHandOver", "ravlo-prst library: %1; nothing imported\n")
                     .arg(claim.error));
    return ExitRefused;
}

} // namespace

namespace {

// The wish for no backup travels as a request kind of its own, which the running application
// checks before it makes its backup.
HandOverRequest::Kind importKind(bool noBackup)
{
    return noBackup ? HandOverRequest::Kind::ImportWithoutBackup : HandOverRequest::Kind::Import;
}

} // namespace

// The request is complete before the claim, as the paths are already known. They have to be
// absolute because the running application may have another working directory.
int importAsOneWriter(const QString& directory, const QStringList& absolutePaths,
                      LibraryOwnership::Waits waits, const std::function<int()>& importHere, bool noBackup)
{
    HandOverRequest request;
    request.kind = importKind(noBackup);
    request.paths = absolutePaths;
    return claimImport(
        directory, [&request] { return request; }, waits, importHere,
        [](const HandOverReply& reply) {
            Console::out(importSummaryLine(reply.added, reply.alreadyThere) + QLatin1Char('\n'));
            return ExitSuccess;
        });
}

// The two callbacks share `summary`: checkFiles fills in what was found and refused while it
// builds the request, and the answer callback adds the application's counts and prints it. When
// the import runs here instead, importHere() does its own reporting.
int importFoldersAsOneWriter(const QString& directory, const QStringList& folders,
                             LibraryOwnership::Waits waits, const std::function<int()>& importHere,
                             bool noBackup)
{
    FolderImport::Summary summary;
    const auto checkFiles = [&] {
        const PresetFolderWalk::Result found = FolderImport::find(folders, directory);
        // Progress is drawn only on a terminal, so redirected output does not collect carriage
        // returns and partial lines.
        const bool terminal = ::isatty(STDOUT_FILENO) == 1;
        HandOverRequest request;
        request.kind = importKind(noBackup);
        summary.filesFound = int(found.files.size());
        summary.filesDone = summary.filesFound;
        // Assigned before the loop, which appends the unreadable files after the problems met
        // while walking the folders.
        summary.refused = found.problems;
        for (qsizetype n = 0; n < found.files.size(); ++n) {
            if (terminal) {
                // Shows the files finished so far: with five files it runs from 0 to 4, before
                // each read.
                Console::out(QStringLiteral("\rReading files: %1 of %2").arg(n).arg(found.files.size()));
            }
            QString reason;
            // The file is read only to test it; the request carries its path, not its content.
            if (FolderImport::readPresetFile(found.files[n], reason)) {
                ++summary.filesRead;
                request.paths.append(found.files[n]);
            } else {
                summary.refused.append({found.files[n], reason});
            }
        }
        if (terminal) {
            // Back to the first column, then erase to the end of the line, so the next output does
            // not mix with the last progress text.
            Console::out(QStringLiteral("\r\033[K"));
        }
        return request;
    };
    return claimImport(directory, checkFiles, waits, importHere, [&summary](const HandOverReply& reply) {
        summary.added = reply.added;
        summary.alreadyThere = reply.alreadyThere;
        // as_const keeps the loop from detaching the Qt list.
        for (const PresetFolderWalk::Problem& problem : std::as_const(summary.refused)) {
            Console::err(QStringLiteral("ravlo-prst library: %1 %2\n")
                             .arg(Console::printable(problem.path), problem.reason));
        }
        Console::out(FolderImport::summaryLine(summary) + QLatin1Char('\n'));
        // One refused file is enough for exit code 1, even though the others were imported: with
        // five found and one unreadable, four are handed over and the command still ends with 1.
        return summary.refused.isEmpty() ? ExitSuccess : ExitRefused;
    });
}

// Used for the final line and inside the "before" note, so it carries no line break; callers add
// their own.
QString importSummaryLine(int added, int alreadyThere)
{
    return QStringLiteral("%1 added, %2 already in the library").arg(added).arg(alreadyThere);
}
