// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/recovery/LibraryRecovery.h"

#include "library/RavloLibrary.h"
#include "storage/LibraryStorageManager.h"
#include "storage/adoption/OrphanAdoption.h"
#include "ui/history/LibraryUndoStack.h"

#include <QCoreApplication>
#include <QSet>
#include <cstring>

// Brings patches back into the library from their files in the folder. adoptPatchFiles() looks for
// files the current document has no record of and passes them to adopt(), which also takes
// candidates read earlier, filters them, records the change in the undo history and saves.
// startFromPatchFiles() first has the storage release the unreadable document, then runs the same
// adoption.
int LibraryRecovery::adoptPatchFiles(RavloLibrary& library, LibraryStorageManager& storage)
{
    // No save of this program's own in flight: what is found belongs to no import still running.
    storage.waitForPendingSaves();
    const OrphanAdoption::Found found =
        OrphanAdoption::find(storage.fileManager(), storage.libDirectory(), library.document());
    return adopt(library, storage, found.adoptable);
}

int LibraryRecovery::adopt(RavloLibrary& library, LibraryStorageManager& storage,
                           const QList<OrphanAdoption::Orphan>& candidates)
{
    // A copy is built up first; the library itself changes only inside the recorded step below, in
    // one replacement.
    LibraryDocument document = library.document();
    QSet<PatchId> named;
    for (const RavloPatch& patch : document.patches) {
        named.insert(patch.id);
    }
    QList<OrphanAdoption::Orphan> orphans;
    for (const OrphanAdoption::Orphan& candidate : candidates) {
        // Checked again here because candidates may have been read before the library changed. An
        // id already named would give a second record, and one in the deleted list would bring
        // back a patch the user removed.
        if (!named.contains(candidate.patch.id) && !document.deleted.find(candidate.patch.id)) {
            orphans.append(candidate);
        }
    }
    // Without anything to adopt there is no empty step in the history and no save;
    // startFromPatchFiles() relies on the 0 to save by itself.
    if (orphans.isEmpty()) {
        return 0;
    }
    OrphanAdoption::adoptInto(document, orphans);
    LibraryUndoStack::of(library, storage)
        .record(
            LibraryChangeKind::other, [&] { library.replaceWith(document); },
            QCoreApplication::translate("LibraryRecovery", "Adopt Patch Files"));
    storage.save(library);
    return int(orphans.size());
}

QString LibraryRecovery::startFromPatchFiles(RavloLibrary& library, LibraryStorageManager& storage)
{
    // Comes before all else: if the old document cannot be kept, the library and the read error
    // stay as they are and the reason is returned.
    if (!storage.releaseDocument()) {
        return QCoreApplication::translate("LibraryRecovery",
                                           "the damaged document could not be kept beside it: %1")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    storage.setReadError(false);
    if (adoptPatchFiles(library, storage) == 0) {
        // Nothing to take up: the library as it is in memory replaces the unreadable one.
        storage.save(library);
    }
    return {};
}
