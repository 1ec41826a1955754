// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sync/ChangesElsewhere.h"

#include "library/RavloLibrary.h"
#include "library/history/CollectionStep.h"
#include "library/history/PatchEditStep.h"
#include "library/sync/LostValue.h"
#include "storage/LibraryStorageManager.h"
#include "storage/mergelog/MergeLog.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/sync/ChangesElsewhereDialog.h"
#include "ui/window/WindowFeedback.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <limits>

namespace ChangesElsewhere {

namespace {

// Lets the user see values that lost in a merge and put them back into the library. The menu
// action opens showDialog(), which reads the merge log and gives the dialog a callback to
// takeBack(). That function renames the collection or edits the patch, adds an undo step if the
// library has a history, and returns a sentence for the status bar. An empty sentence means that
// nothing was taken back.
QString quoted(const QString& text)
{
    return QStringLiteral("\u201c%1\u201d").arg(text);
}

// Each take-back is a step of its own: never taken into a run of typing in the same field.
quint64 nextSession()
{
    // Counting starts in the middle of the range, far from small session numbers: the first call
    // gives 2^63, and each later one a number not given here before.
    static quint64 session = std::numeric_limits<quint64>::max() / 2;
    return ++session;
}

} // namespace

QString menuTitle()
{
    return QCoreApplication::translate("ChangesElsewhere", "Changes Made Elsewhere...");
}

void addToLibraryMenu(QMenu* menu, RavloLibrary& library, LibraryStorageManager& storage)
{
    QAction* action = menu->addAction(menuTitle());
    action->setObjectName(QStringLiteral("changesMadeElsewhere"));
    // The menu is the context object, so the connection ends with it. Library and storage are held
    // by reference and have to outlive the menu. The active window is looked up at the click and
    // may be null.
    QObject::connect(action, &QAction::triggered, menu,
                     [&library, &storage] { showDialog(library, storage, QApplication::activeWindow()); });
}

void showDialog(RavloLibrary& library, LibraryStorageManager& storage, QWidget* parent)
{
    // Read once, before the dialog opens; entries logged while it is open are not in this list.
    const QList<MergeLogEntry> entries = MergeLog(storage.fileManager(), storage.libDirectory()).entries();
    ChangesElsewhereDialog dialog(
        entries,
        [&library, &storage, parent](const LibraryMergeConflict& lost) {
            // The sentence goes two ways: to the status bar of the parent's window and back to the
            // dialog. An empty one leaves the status bar alone.
            const QString told = takeBack(library, storage, lost);
            if (!told.isEmpty()) {
                WindowFeedback::showStatus(parent ? qobject_cast<QMainWindow*>(parent->window()) : nullptr,
                                           told);
            }
            return told;
        },
        parent);
    dialog.exec();
}

// The library may have moved on since the merge, so the collection or patch is looked up anew by
// its id, and an empty text is returned if it is gone.
QString takeBack(RavloLibrary& library, LibraryStorageManager& storage, const LibraryMergeConflict& lost)
{
    if (!LostValue::canTakeBack(lost)) {
        return {};
    }
    // May be null. The value is then still taken back, only without an undo step.
    LibraryUndoStack* history = LibraryUndoStack::find(library);
    if (lost.kind == LibraryMergeConflict::Kind::collection) {
        const PatchCollection* collection = library.collections().find(*lost.collection);
        if (!collection) {
            return {};
        }
        // Copied before the rename, because the closing message needs the old name and the
        // collection found above is about to change.
        const QString before = collection->name;
        auto step = CollectionStep::perform(
            library, storage, CollectionStep::Change::rename, [&](PatchCollections& all) {
                return all.rename(*lost.collection, lost.losingValue, RavloPatch::nowSeconds());
            });
        // No step means the rename did not come about, so there is nothing to undo or report.
        if (!step) {
            return {};
        }
        if (history) {
            history->push(std::move(step));
        }
        return QCoreApplication::translate("ChangesElsewhere", "Took back the name %1 of the collection %2")
            .arg(quoted(lost.losingValue), quoted(before));
    }
    const std::optional<qsizetype> at = library.indexOf(*lost.id);
    if (!at) {
        return {};
    }
    // A full copy from before the change: the undo step needs it, and so does the message at the
    // end.
    const RavloPatch before = library.patches().at(*at);
    std::optional<RavloPatch> after = LostValue::restored(before, lost);
    if (!after) {
        return {};
    }
    // The block travels into exported files: its name follows the name the player gave.
    if (after->patchData && after->patchData->name != after->name) {
        after->patchData->name = after->name;
    }
    library.setPatch(*at, *after);
    storage.delayedSave(library);
    const QString title = QCoreApplication::translate("ChangesElsewhere", "Take Back Lost Value");
    if (history) {
        // The step holds the whole patch before and after. Its own session number keeps it from
        // being joined with edits of the same field.
        history->push(std::make_unique<PatchEditStep>(LostValue::changeKind(lost), *at, before, *after,
                                                      nextSession(), title));
    }
    // The patch is called by the name it had before. If the name itself is taken back, say "Bass
    // 1" for a patch now called "Bass 2", the message names both.
    return QCoreApplication::translate("ChangesElsewhere", "Took back the %1 %2 of %3")
        .arg(ChangesElsewhereDialog::fieldText(lost).toLower(), quoted(lost.losingValue),
             quoted(before.name));
}

} // namespace ChangesElsewhere
