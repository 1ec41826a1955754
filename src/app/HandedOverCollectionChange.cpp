// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HandedOverCollectionChange.h"

#include "library/RavloLibrary.h"
#include "library/collections/CollectionMembersChange.h"
#include "library/history/CollectionStep.h"
#include "storage/LibraryStorageManager.h"
#include "storage/owner/CollectionChangeRequest.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/window/WindowFeedback.h"

#include <QCoreApplication>

namespace HandedOverCollectionChange {

namespace {

HandOverReply refused(const QString& why)
{
    HandOverReply reply;
    reply.exitCode = 1;
    reply.error = why;
    return reply;
}

} // namespace

HandOverReply apply(RavloLibrary& library, LibraryStorageManager& storage, const HandOverRequest& request,
                    const std::function<void(const QString&)>& status)
{
    const std::optional<CollectionMembersChange::Request> change =
        CollectionChangeRequest::fromRequest(request);
    if (!change) {
        return refused(
            QCoreApplication::translate("HandedOverCollectionChange",
                                        "the application could not read the collection change it was sent"));
    }
    if (storage.documentHeld()) {
        // Its records may be the whole library: nothing is saved over it.
        return refused(storage.documentHeldReason() +
                       QCoreApplication::translate("HandedOverCollectionChange", "; nothing changed"));
    }
    CollectionMembersChange::Outcome outcome;
    const CollectionStep::Change kind =
        change->add ? CollectionStep::Change::addPatches : CollectionStep::Change::removePatches;
    auto step = CollectionStep::perform(library, storage, kind, [&](PatchCollections& collections) {
        outcome = CollectionMembersChange::apply(collections, library, *change, RavloPatch::nowSeconds());
        return outcome.ok();
    });
    if (!outcome.ok()) {
        return refused(outcome.refusal);
    }
    const bool recorded = step != nullptr;
    if (step) {
        LibraryUndoStack::of(library, storage).push(std::move(step));
    }
    // On disk before the answer: the command returns when its change is saved.
    storage.setWholeSaves(true);
    storage.save(library);
    storage.setWholeSaves(false);
    if (storage.unsaved()) {
        // The command is told the change failed: it must not stay in the window and reach the disk
        // with a later save behind its back. Taken back as Undo would (Redo makes it again).
        const QString reason = storage.unsavedReason();
        if (recorded) {
            LibraryUndoStack::of(library, storage).undo();
            // When that was all there was to save, the window says "Not saved" no more.
            storage.forgetUnsavedIfOnDisk(library);
        }
        // This save's own result, not an alert still open from an earlier one.
        return refused(
            QCoreApplication::translate("HandedOverCollectionChange",
                                        "the library could not be saved in %1: %2; nothing changed "
                                        "(the application took the change back out of its window)")
                .arg(storage.libDirectory(), reason));
    }
    if (status) {
        const PatchCollection* changed = library.collections().find(outcome.collection);
        const QString name = QCoreApplication::translate("HandedOverCollectionChange", "“%1”")
                                 .arg(changed ? changed->name : change->name);
        status((change->add
                    ? QCoreApplication::translate("HandedOverCollectionChange",
                                                  "ravlo-prst added %1 to %2; Undo takes it back")
                    : QCoreApplication::translate("HandedOverCollectionChange",
                                                  "ravlo-prst removed %1 from %2; Undo takes it back"))
                   .arg(WindowFeedback::patchCount(outcome.changed), name));
    }
    HandOverReply reply;
    reply.output = CollectionMembersChange::doneLine(library.collections(), *change, outcome);
    return reply;
}

} // namespace HandedOverCollectionChange
