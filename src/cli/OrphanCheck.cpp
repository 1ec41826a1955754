// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/OrphanCheck.h"

#include "cli/Console.h"
#include "storage/LibraryStorageManager.h"
#include "storage/adoption/OrphanAdoption.h"
#include "storage/owner/LibraryLock.h"

#include <QCoreApplication>

namespace {

QString prefix()
{
    return QStringLiteral("ravlo-prst library: ");
}

// Prints one line for each orphan with the same reason; why is the clause after the semicolon and
// carries no full stop or line break.
void tellLeft(const QList<OrphanAdoption::Orphan>& orphans, const QString& why)
{
    for (const OrphanAdoption::Orphan& orphan : orphans) {
        Console::err(prefix() + QCoreApplication::translate("OrphanCheck", "%1 is named by no record; %2\n")
                                    .arg(Console::printable(orphan.fileName), why));
    }
}

} // namespace

// Files that cannot be adopted are named first, then the rest are adopted under the lock. With 2
// left alone and 3 adoptable, success gives adopted 3 and left 2; a lock held elsewhere or a
// failed save gives adopted 0 and left 5.
OrphanCheck::Result OrphanCheck::run(LibraryStorageManager& storage, LibraryDocument& document)
{
    const OrphanAdoption::Found found =
        OrphanAdoption::find(storage.fileManager(), storage.libDirectory(), document);
    for (const QString& alone : found.leftAlone) {
        Console::err(
            prefix() +
            QCoreApplication::translate("OrphanCheck", "%1; not adopted\n").arg(Console::printable(alone)));
    }
    Result result;
    result.left = int(found.leftAlone.size());
    // Nothing to adopt needs no write, so the lock is not even tried.
    if (found.adoptable.isEmpty()) {
        return result;
    }
    // Stays in scope to the end of the function, past the save.
    LibraryLock lock(storage.libDirectory());
    if (lock.tryLock() != LibraryLock::State::Held) {
        tellLeft(found.adoptable,
                 QCoreApplication::translate("OrphanCheck", "the program that holds the library adopts it"));
        result.left += int(found.adoptable.size());
        return result;
    }
    // Works on a copy, so a failed save leaves the caller's document without records that were
    // never stored.
    LibraryDocument adopted = document;
    OrphanAdoption::adoptInto(adopted, found.adoptable);
    // Must be set before save(), so that the adopted records are stored all or nothing.
    storage.setWholeSaves(true);
    storage.save(adopted);
    if (storage.writeError()) {
        const QString reason = storage.writeFailureReason();
        tellLeft(found.adoptable,
                 reason.isEmpty()
                     ? QCoreApplication::translate("OrphanCheck", "it could not be adopted")
                     : QCoreApplication::translate("OrphanCheck", "it could not be adopted: %1").arg(reason));
        result.left += int(found.adoptable.size());
        return result;
    }
    // Only now, with the save known to have worked, does the caller see the new records and the
    // user read "adopted".
    document = std::move(adopted);
    for (const OrphanAdoption::Orphan& orphan : found.adoptable) {
        Console::err(prefix() +
                     QCoreApplication::translate("OrphanCheck", "adopted %1, a file no record named\n")
                         .arg(Console::printable(OrphanAdoption::describe(orphan))));
    }
    result.adopted = int(found.adoptable.size());
    return result;
}
