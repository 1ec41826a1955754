// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/recovery/UnsavedChangesKeeper.h"

#include "format/Diagnostics.h"
#include "format/SPresetFile.h"
#include "library/RavloLibrary.h"
#include "library/sync/LibraryMerge.h"
#include "storage/LibraryStorageManager.h"
#include "storage/backup/LibraryBackups.h"
#include "storage/sync/LibrarySync.h"

#include <QDir>

namespace {

// A patch the kept changes brought back whose file went meanwhile (a delete elsewhere that the
// changes made here outlive) gets the blocks the backup store kept of it.
void attachDeletedBlocks(LibraryDocument& merged, const LibraryStorageManager& storage)
{
    for (RavloPatch& patch : merged.patches) {
        // Only a non-empty record without blocks is looked up; one that still has its blocks keeps
        // them.
        if (patch.empty || patch.patchData) {
            continue;
        }
        const std::optional<QByteArray> bytes = storage.backups().deletedFile(patch.id);
        if (!bytes) {
            continue;
        }
        Diagnostics::ThreadCapture quiet;
        const std::optional<SPresetFile> file = SPresetFile::fromData(*bytes);
        // front() below needs both lists filled, and with more than one entry it would be unclear
        // which patch the file stands for.
        if (!file || file->patches.size() != 1 || file->userIRs.size() != 1) {
            continue;
        }
        const RavloPatch read(file->patches.front(), file->userIRs.front(), file->headerDesc);
        // The patch rebuilt from the backup must give the record's own id, or the record stays
        // without blocks. Only the three block fields are copied, so the name and other merged
        // values remain.
        if (read.id == patch.id) {
            patch.patchData = read.patchData;
            patch.userIRData = read.userIRData;
            patch.headerData = read.headerData;
        }
    }
}

} // namespace

std::optional<KeptLibraryChanges> UnsavedChangesKeeper::keep(LibraryStorageManager& storage,
                                                             const QString& folder)
{
    // A save that works now leaves nothing to keep. The result is also empty when the write below
    // fails, so the return value alone does not tell the two apart.
    if (storage.saveUnsavedNow()) {
        return std::nullopt;
    }
    std::optional<LibraryDocument> changed = storage.unsavedDocument();
    if (!changed) {
        return std::nullopt;
    }
    KeptLibraryChanges kept;
    kept.library = storage.libDirectory();
    kept.reason = storage.unsavedReason();
    // The base goes along so that putBack() can merge three-way: without it, a patch missing from
    // one side could be a removal there or an addition on the other.
    kept.base = storage.lastKnownDocument();
    kept.changed = std::move(*changed);
    QString error;
    if (!kept.write(folder, error)) {
        Diagnostics::line(QStringLiteral("Cannot keep the unsaved library changes: %1").arg(error));
        return std::nullopt;
    }
    Diagnostics::line(QStringLiteral("The unsaved library changes were kept in %1").arg(kept.path));
    return kept;
}

UnsavedChangesKeeper::PutBack UnsavedChangesKeeper::putBack(const KeptLibraryChanges& kept,
                                                            RavloLibrary& library,
                                                            LibraryStorageManager& storage)
{
    PutBack done;
    // Checked before anything is merged, so a held document leaves the open library and the kept
    // file as they were.
    if (storage.documentHeld()) {
        done.error = storage.documentHeldReason();
        return done;
    }
    // Blocks still being read would arrive after the merge and belong to the records before it.
    storage.finishLoading();
    // Loading and pending saves are both over before `ours` is copied from the library.
    storage.waitForPendingSaves();
    const LibraryDocument ours = library.document();
    // The open library is passed as ours and the kept one as the other side, so the report counts
    // what the kept changes brought in. A kept file without a base passes null.
    LibraryMerge::Result merged = LibraryMerge::merge(kept.base ? &*kept.base : nullptr, ours, kept.changed);
    done.report = merged.report;
    attachDeletedBlocks(merged.merged, storage);
    if (!(merged.merged == ours)) {
        library.replaceWith(merged.merged);
        library.saveOrder();
    }
    storage.save(library);
    // Whether the save worked is read from the storage's state afterwards. Returning here, before
    // remove(), is what keeps the file for another try.
    if (storage.unsaved() || storage.documentHeld() || storage.sync().lockLost()) {
        done.error = storage.unsaved()        ? storage.unsavedReason()
                     : storage.documentHeld() ? storage.documentHeldReason()
                                              : storage.sync().lockLostReason();
        return done;
    }
    QString error;
    if (!kept.remove(error)) {
        // The library has them: offering them again would merge nothing new.
        Diagnostics::line(
            QStringLiteral("Cannot remove %1: %2").arg(QDir::toNativeSeparators(kept.path), error));
    }
    done.saved = true;
    return done;
}
