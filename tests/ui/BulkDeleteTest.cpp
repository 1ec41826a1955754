// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LibraryTestSupport.h"
#include "support/LibraryBuilder.h"
#include "ui/filter/LibraryViewFilterView.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/library/LibraryListModel.h"
#include "ui/platform/FlagAlert.h"

#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

// 20,000 patches saved in the library folder, a window's library pane over them, and 5,000 of
// them checked in 500 runs of 10 rows (rows 10-19, 50-59, 90-99, ...).
class BulkDeleteTest : public LibraryPaneFixture
{
protected:
    // The three constants belong together: a pattern of four blocks of 10 repeats every 40 rows,
    // and 20,000 / 40 gives the 500 runs. Some expected texts below spell out the results 5000 and
    // 15000, so they change with these values.
    static constexpr int kPatches = 20000;
    static constexpr int kRun = 10;
    static constexpr int kRuns = 500;

    void SetUp() override
    {
        open(LibraryBuilder().addSynthetic(kPatches, 40, 0).patches());
        library.saveOrder();
        storage->save(library);
        storage->waitForPendingSaves();
        // Confirms the starting state on disk, since later counts of files are differences from
        // this number.
        ASSERT_EQ(patchFiles(), kPatches);
        library.setIsMultiSel(true);
        // The checks are gathered first and handed over in one call, instead of being set on the
        // library 5,000 times.
        MultiSelections checks;
        for (int i = 0; i < kPatches; ++i) {
            if (isDoomed(i)) {
                checks.set(library.patches().at(i).id, true);
            }
        }
        library.setMultiSelections(checks);
        ASSERT_EQ(library.multiSelections().count(true), kRun * kRuns);
        ASSERT_EQ(view->listModel()->rowCount(), kPatches);
    }

    // Dividing by 10 gives the block, and the second of every four blocks is chosen: position 14
    // is in block 1 and goes, 25 is in block 2 and stays, 53 is in block 5 and goes. It works on
    // original positions, so use it only before anything is deleted.
    static bool isDoomed(int position) { return (position / kRun) % 4 == 1; }

    int patchFiles() const
    {
        return int(QDir(storage->libDirectory()).entryList({QStringLiteral("*.prst")}, QDir::Files).size());
    }

    // Raises the pane's own confirmation through the library and answers it. The assertions
    // require a void function, and a failure in here ends the helper, not the calling test.
    void confirmDelete()
    {
        library.setDeleteConfirm(true);
        ASSERT_NE(view->deleteConfirmation(), nullptr);
        ASSERT_TRUE(view->deleteConfirmation()->press(QStringLiteral("Yes")));
    }

    // The rows each removal or insertion signal of the model covered.
    static QList<int> spans(const QSignalSpy& spy)
    {
        QList<int> out;
        for (const QList<QVariant>& args : spy) {
            // Arguments 1 and 2 are the first and last row, both inclusive, hence the added 1:
            // rows 10 to 19 make 19 - 10 + 1 = 10.
            out.append(args.at(2).toInt() - args.at(1).toInt() + 1);
        }
        return out;
    }

    // Ids in library order, so one comparison covers both which patches are there and how they are
    // arranged.
    QList<PatchId> ids() const
    {
        QList<PatchId> out;
        for (const RavloPatch& p : library.patches()) {
            out.append(p.id);
        }
        return out;
    }
};

} // namespace

TEST_F(BulkDeleteTest, FiveThousandCheckedGoWithOneSaveAndOneRemovalPerRun)
{
    const QList<PatchId> before = ids();
    QList<PatchId> kept;
    for (int i = 0; i < kPatches; ++i) {
        if (!isDoomed(i)) {
            // Worked out from the positions before the delete, because the rows shift afterwards
            // and isDoomed would no longer pick the same patches.
            kept.append(before.at(i));
        }
    }
    // A row below every removed run stays where the reader left it.
    QListView* list = view->listView();
    list->scrollToBottom();
    // Lets the list finish its layout, so that the scroll bar has its final range before its value
    // is read.
    QCoreApplication::processEvents();
    const int scrolledTo = list->verticalScrollBar()->value();
    ASSERT_GT(scrolledTo, 0);

    LibraryListModel& model = *view->listModel();
    // The spies are created after the scrolling and right before the delete, so they count nothing
    // from the setup.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy cellChanges(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy listChanges(&library, &RavloLibrary::patchesChanged);
    QSignalSpy checkChanges(&library, &RavloLibrary::multiSelectionChanged);
    const int immediateBefore = storage->immediateSaves;

    confirmDelete();

    EXPECT_EQ(storage->immediateSaves - immediateBefore, 1) << "one save for the whole delete";
    EXPECT_EQ(listChanges.count(), 1);
    EXPECT_EQ(checkChanges.count(), 1);
    EXPECT_EQ(resets.count(), 0);
    // The list built here is 500 entries of 10: each run goes in one removal, neither row by row
    // nor merged across the kept rows.
    EXPECT_EQ(spans(removals), QList<int>(kRuns, kRun));
    EXPECT_LE(cellChanges.count(), 1) << "the checks change in one signal, not one per row";
    EXPECT_EQ(ids(), kept);
    EXPECT_EQ(model.rowCount(), kPatches - kRun * kRuns);
    EXPECT_EQ(model.idAt(0), kept.at(0));
    // First and last row together show that the model matches the library at both ends, not just
    // in its row count.
    EXPECT_EQ(model.idAt(model.rowCount() - 1), kept.constLast());
    EXPECT_EQ(library.multiSelections().count(true), 0);
    EXPECT_EQ(view->countLine(), QStringLiteral("Showing: 15000 elements out of 15000"));
    EXPECT_GT(list->verticalScrollBar()->value(), 0) << "the list did not go back to its top";

    storage->waitForPendingSaves();
    EXPECT_EQ(patchFiles(), kPatches - kRun * kRuns);
    // The document is read back as well, because the right number of files would not show that the
    // saved list shrank too.
    const std::optional<LibraryDocument> onDisk = storage->readDocument();
    ASSERT_TRUE(onDisk.has_value());
    EXPECT_EQ(onDisk->patches.size(), kPatches - kRun * kRuns);
}

TEST_F(BulkDeleteTest, TheDeleteIsOneStepWhoseUndoAndRedoFollowTheRunsAndSaveOnce)
{
    const QList<PatchId> before = ids();
    confirmDelete();
    LibraryUndoStack& history = LibraryUndoStack::of(library, *storage);
    ASSERT_EQ(history.count(), 1);
    EXPECT_EQ(history.undoText(), QStringLiteral("Delete 5000 Patches"));

    LibraryListModel& model = *view->listModel();
    // Created after the first delete, so the removals counted below come from the redo alone.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy insertions(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy listChanges(&library, &RavloLibrary::patchesChanged);
    int immediateBefore = storage->immediateSaves;

    history.undo();
    EXPECT_EQ(ids(), before);
    EXPECT_EQ(model.rowCount(), kPatches);
    // Undo mirrors the delete: 500 insertions of 10 rows, each run returning to its own place.
    EXPECT_EQ(spans(insertions), QList<int>(kRuns, kRun));
    EXPECT_EQ(storage->immediateSaves - immediateBefore, 1);
    storage->waitForPendingSaves();
    EXPECT_EQ(patchFiles(), kPatches) << "every file is back";

    // Taken again, so the redo is measured apart from the save the undo made.
    immediateBefore = storage->immediateSaves;
    const int listChangesAfterUndo = int(listChanges.count());
    history.redo();
    EXPECT_EQ(model.rowCount(), kPatches - kRun * kRuns);
    EXPECT_EQ(spans(removals), QList<int>(kRuns, kRun));
    EXPECT_EQ(storage->immediateSaves - immediateBefore, 1);
    EXPECT_LE(listChanges.count() - listChangesAfterUndo, 2) << "no signal per row";
    EXPECT_EQ(resets.count(), 0);
    storage->waitForPendingSaves();
    EXPECT_EQ(patchFiles(), kPatches - kRun * kRuns);
}

TEST_F(BulkDeleteTest, UnderAFilterOnlyTheShownRowsOfTheRunsAreRemoved)
{
    // Names "Patch 1" ... "Patch 20000": the filter "7" shows those with a 7 in their number.
    const auto shows = [](const RavloPatch& p) { return p.name.contains(QLatin1Char('7')); };
    QList<PatchId> expectedShown;
    for (int i = 0; i < kPatches; ++i) {
        // Decided by position and name while the list is still whole; these are the rows the
        // filter should leave after the delete.
        if (!isDoomed(i) && shows(library.patches().at(i))) {
            expectedShown.append(library.patches().at(i).id);
        }
    }
    view->filterView()->findChild<QLineEdit*>(QStringLiteral("filterName"))->setText(QStringLiteral("7"));
    LibraryListModel& model = *view->listModel();
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    confirmDelete();
    EXPECT_EQ(resets.count(), 0);
    QList<PatchId> shown;
    for (int row = 0; row < model.rowCount(); ++row) {
        // Under the filter a row number is no longer a library position, so the comparison goes by
        // id.
        shown.append(model.idAt(row));
    }
    EXPECT_EQ(shown, expectedShown);
}

TEST_F(BulkDeleteTest, AStoppedDeleteLeavesEveryPatchAndEveryFile)
{
    const QList<PatchId> before = ids();
    QList<PatchId> doomed;
    for (int i = 0; i < kPatches; ++i) {
        if (isDoomed(i)) {
            doomed.append(before.at(i));
        }
    }
    QSignalSpy listChanges(&library, &RavloLibrary::patchesChanged);
    qsizetype heard = 0;
    // Stop after 1,000 of the 5,000 patches' files have gone.
    const bool finished = library.deletePatches(doomed, *storage, [&heard](qsizetype done, qsizetype total) {
        // Keeps the last value reported, so the check for 1,000 below also shows that no further
        // progress came after the stop.
        heard = done;
        EXPECT_EQ(total, kRun * kRuns);
        // True means carry on. The call that reports 1,000 is the first to return false, and that
        // ends the delete.
        return done < 1000;
    });
    EXPECT_FALSE(finished);
    EXPECT_EQ(heard, 1000);
    // The list must be untouched in content and order, and listeners hear of no change, as if the
    // delete had not been started.
    EXPECT_EQ(ids(), before);
    EXPECT_EQ(listChanges.count(), 0);
    EXPECT_EQ(library.multiSelections().count(true), kRun * kRuns) << "the checks stay";
    // Files removed before the stop are written again, and those writes may still be pending when
    // the call returns.
    storage->waitForPendingSaves();
    EXPECT_EQ(patchFiles(), kPatches) << "the files already removed are written again";
    const std::optional<LibraryDocument> onDisk = storage->readDocument();
    ASSERT_TRUE(onDisk.has_value());
    EXPECT_EQ(onDisk->patches.size(), kPatches);
}
