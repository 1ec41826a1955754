// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LibraryTestSupport.h"
#include "content/TransferablePatch.h"
#include "library/LibraryViewFilter.h"
#include "support/DiagnosticCapture.h"
#include "ui/detail/RavloPatchDetailView.h"
#include "ui/filter/LibraryViewFilterView.h"
#include "ui/library/LibraryListModel.h"
#include "ui/library/LibraryRowDelegate.h"
#include "ui/library/NoMatchNotice.h"
#include "ui/platform/FlagAlert.h"
#include "ui/platform/MimeTypes.h"
#include "ui/platform/NamedColors.h"
#include "ui/platform/ProminentButton.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QVariantAnimation>

namespace {

// Drives a library pane over a temporary folder and checks that the list, the filter, the buttons,
// the alerts and the drops agree with the library behind them. A test calls open() first, because
// the helpers go through the pane; it then acts on a widget, the list model or the library itself
// and compares the pane, the library and the save counters of the storage. The library outlives
// the pane, so tests that loop over cases replace its patches and open a new pane each time. Drops
// are handed straight to the list model as mime data, and the tests on files write them to disk
// first.
class LibraryViewTest : public LibraryPaneFixture
{
protected:
    // Finds the button by its object name, so the names set in the pane and the strings passed
    // here have to change together.
    ProminentButton* button(const char* name) const
    {
        return view->findChild<ProminentButton*>(QLatin1String(name));
    }
    // Asked of the view on each call, so that after a pane is closed and reopened the helpers work
    // on the new pane's model.
    LibraryListModel& model() const { return *view->listModel(); }
    // The names in the order the list shows them, after filter and sort; libraryNames() gives the
    // full list instead, hidden patches included.
    QStringList shownNames() const
    {
        QStringList names;
        for (int row = 0; row < model().rowCount(); ++row) {
            names << model().index(row).data().toString();
        }
        return names;
    }
    // An empty library still holds its placeholder record, so this list is meant for libraries
    // that have patches.
    QStringList libraryNames() const
    {
        QStringList names;
        for (const RavloPatch& patch : library.patches()) {
            names << patch.name;
        }
        return names;
    }
    // Goes through the list's selection model, the way a user's choice does, and not through the
    // library. The row is a shown row, which equals the library index only while nothing is
    // filtered or sorted.
    void selectRow(int row)
    {
        view->listView()->selectionModel()->setCurrentIndex(model().index(row),
                                                            QItemSelectionModel::ClearAndSelect);
    }
    // Replaces the whole text in one step. QLineEdit then emits textChanged but not textEdited,
    // and emits nothing if the text is the same as before.
    void setNameFilter(const QString& text)
    {
        view->filterView()->findChild<QLineEdit*>(QStringLiteral("filterName"))->setText(text);
    }
    // The caller owns the returned data; dropMimeData() takes a const pointer, so the tests hold
    // it in a unique_ptr.
    QMimeData* payload(const QList<TransferablePatch>& items)
    {
        auto* data = new QMimeData;
        data->setData(MimeTypes::transferablePatch, TransferablePatch::listToJsonBytes(items));
        return data;
    }
    // The check is painted by the delegate and is no widget of its own, so its place is worked out
    // from the row's rectangle and the click goes to the viewport. The rectangle is only
    // meaningful once the view is shown and laid out.
    void clickCheck(int row)
    {
        QListView* list = view->listView();
        const QRect check = LibraryRowDelegate::checkRect(list->visualRect(model().index(row)));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, check.center());
    }
};

TEST_F(LibraryViewTest, EmptyLibraryShowsThePlaceholderRowAndDisablesEveryAction)
{
    open();
    // One row although the library counts 0 patches: the placeholder record takes up a row.
    ASSERT_EQ(model().rowCount(), 1);
    EXPECT_TRUE(model().patchAt(0).empty);
    EXPECT_EQ(view->countLine(), QStringLiteral("Showing: 0 element out of 0"));
    EXPECT_EQ(
        view->detailPlaceholder(),
        QStringLiteral(
            "Empty library. Import a preset file (.prst) into the left section of the window, then drag "
            "patches into the library in the center of the window."));
    EXPECT_FALSE(button("sortButton")->isEnabled());
    EXPECT_FALSE(button("selectButton")->isEnabled());
    EXPECT_FALSE(button("deleteButton")->isEnabled());
    EXPECT_FALSE(button("duplicateButton")->isEnabled());

    // Selecting the placeholder row still leaves nothing to duplicate or delete.
    selectRow(0);
    // The placeholder has an id and can be selected like a patch, so the buttons cannot be enabled
    // on the strength of a selection alone.
    EXPECT_EQ(library.selection(), library.patches().first().id);
    EXPECT_FALSE(button("duplicateButton")->isEnabled());
    EXPECT_FALSE(button("deleteButton")->isEnabled());
    ASSERT_NE(view->detailView(), nullptr);
    // isHidden() and not isVisible(): the pane is never shown in this test, so isVisible() would
    // be false for the label whatever its own state.
    EXPECT_FALSE(view->detailView()->findChild<QLabel*>(QStringLiteral("nothingInLibrary"))->isHidden());
}

TEST_F(LibraryViewTest, CountLineFollowsTheFilterAndTheLibrary)
{
    struct Case
    {
        int patches;
        QString nameFilter;
        QString expected;
    };
    // The first number counts the shown patches, the second the whole library, and the plural
    // starts at 2, so 0 reads "element". The lower case filter texts also show that case does not
    // matter.
    const Case cases[] = {
        {1, QString(), QStringLiteral("Showing: 1 element out of 1")},
        {3, QString(), QStringLiteral("Showing: 3 elements out of 3")},
        {12, QStringLiteral("patch 1"), QStringLiteral("Showing: 4 elements out of 12")}, // 1, 10, 11, 12
        {12, QStringLiteral("patch 12"), QStringLiteral("Showing: 1 element out of 12")},
        {3, QStringLiteral("nothing like it"), QStringLiteral("Showing: 0 element out of 3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // open() appends to what the library holds, so it has to be emptied first; otherwise the
        // last case would count at least 12 patches where 3 are expected.
        library.replaceWith(RavloLibrary());
        // The old pane has to go before open(), which builds the new one before it assigns it;
        // without the reset two panes would watch one library for a moment.
        view.reset();
        open(syntheticPatches(c.patches));
        setNameFilter(c.nameFilter);
        EXPECT_EQ(view->countLine(), c.expected);
    }
}

TEST_F(LibraryViewTest, ActionEnablementFollowsCountSelectionAndChecks)
{
    open(syntheticPatches(1));
    EXPECT_FALSE(button("sortButton")->isEnabled()) << "one patch cannot be sorted";
    EXPECT_TRUE(button("selectButton")->isEnabled());
    EXPECT_FALSE(button("deleteButton")->isEnabled()) << "nothing selected";
    EXPECT_FALSE(button("duplicateButton")->isEnabled());

    selectRow(0);
    EXPECT_TRUE(button("deleteButton")->isEnabled());
    EXPECT_TRUE(button("duplicateButton")->isEnabled());

    // The last of two synthetic patches has seed 1001, while the one already there has seed 1000,
    // so this is a second, different patch and the count reaches 2.
    library.append(syntheticPatches(2).last(), false, false, -1, std::nullopt);
    EXPECT_TRUE(button("sortButton")->isEnabled());

    // In multi-selection mode a check alone enables Delete.
    view->deselect();
    button("selectButton")->click();
    // Neither a selection nor a check exists at this point: switching the mode on is not enough to
    // enable Delete.
    EXPECT_FALSE(button("deleteButton")->isEnabled());
    // The check is set in the library and not by a click, so the button has to follow the
    // library's own change.
    library.setMultiSelection(library.patches().first().id, true);
    EXPECT_TRUE(button("deleteButton")->isEnabled());
    EXPECT_FALSE(button("duplicateButton")->isEnabled()) << "duplicate needs a selected patch";
}

TEST_F(LibraryViewTest, ListSelectionAndLibrarySelectionAreOne)
{
    open(syntheticPatches(5));
    selectRow(2);
    EXPECT_EQ(library.selection(), library.patches().at(2).id);
    // The detail view exists only while something is selected; after deselect() below it is null
    // and the placeholder text takes its place.
    ASSERT_NE(view->detailView(), nullptr);
    EXPECT_EQ(view->detailView()->patchId(), library.patches().at(2).id);
    EXPECT_EQ(view->detailView()->findChild<QLineEdit*>(QStringLiteral("nameField"))->text(),
              QStringLiteral("Patch 3"));

    // Now the other direction: the library's selection changes and the list and the detail view
    // have to follow.
    library.setSelection(library.patches().at(4).id);
    // value(0) on an empty selection gives an invalid index with row -1, so a missing selection
    // fails the comparison instead of reading past the list.
    EXPECT_EQ(view->listView()->selectionModel()->selectedRows().value(0).row(), 4);
    EXPECT_EQ(view->detailView()->patchId(), library.patches().at(4).id);

    view->deselect();
    EXPECT_FALSE(view->listView()->selectionModel()->hasSelection());
    EXPECT_EQ(view->detailView(), nullptr);
    EXPECT_EQ(view->detailPlaceholder(), QStringLiteral("Select item in library to see details"));
}

TEST_F(LibraryViewTest, EveryFilterChangeClearsTheSelection)
{
    open(syntheticPatches(5));
    // The changes add up, none being undone before the next. The first, "p", still matches all
    // five patches, so the selection goes even though the selected patch stays in the list.
    const auto changes = std::initializer_list<std::function<void()>>{
        [this] { setNameFilter(QStringLiteral("p")); },
        [this] {
            view->filterView()
                ->findChild<QLineEdit*>(QStringLiteral("filterComment"))
                ->setText(QStringLiteral("x"));
        },
        [this] {
            view->filterView()->findChild<ProminentButton*>(QStringLiteral("filterFlagUserIR"))->click();
        },
        [this] {
            view->filterView()->findChild<ProminentButton*>(QStringLiteral("filterFlagHigain"))->click();
        },
    };
    int step = 0;
    for (const auto& change : changes) {
        SCOPED_TRACE(step++);
        // Each change clears the selection, so it is set again every time. It is set in the
        // library because a later step may leave no row to select in the list.
        library.setSelection(library.patches().first().id);
        ASSERT_TRUE(library.selection().has_value());
        change();
        EXPECT_FALSE(library.selection().has_value());
        EXPECT_EQ(view->detailPlaceholder(), QStringLiteral("Select item in library to see details"));
    }
}

// The rows ease in after each change of the filter, the selection and the sort, painted by the
// delegate, and end fully opaque.
TEST_F(LibraryViewTest, FilterSelectionAndSortChangesFadeTheRowsIn)
{
    open(syntheticPatches(5));
    QVariantAnimation* animation = view->listAnimation();
    auto* delegate = qobject_cast<LibraryRowDelegate*>(view->listView()->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    EXPECT_EQ(animation->easingCurve().type(), QEasingCurve::InQuad);
    // The order matters: the filter step clears any selection, so that selecting the first patch
    // is a real change in the second step.
    const auto changes = std::initializer_list<std::function<void()>>{
        [this] { setNameFilter(QStringLiteral("p")); },
        [this] { library.setSelection(library.patches().first().id); },
        [this] { button("sortButton")->click(); },
    };
    int step = 0;
    for (const auto& change : changes) {
        SCOPED_TRACE(step++);
        // Stops the fade and restores full opacity, so that the running state and the lower
        // opacity seen next come from this change and not from an earlier one.
        animation->stop();
        delegate->setOpacity(1.0);
        change();
        EXPECT_EQ(animation->state(), QAbstractAnimation::Running);
        // Checked before any event is processed: the rows are already less than opaque when
        // change() returns, so they do not flash up at full strength first.
        EXPECT_LT(delegate->opacity(), 1.0);
        // Runs the event loop while waiting, which the animation needs to advance, and gives up
        // after 2000 ms.
        QTRY_COMPARE_WITH_TIMEOUT(animation->state(), QAbstractAnimation::Stopped, 2000);
        EXPECT_DOUBLE_EQ(delegate->opacity(), 1.0);
    }
}

TEST_F(LibraryViewTest, MultiSelectionSwitchAndChecks)
{
    open(syntheticPatches(4));
    ProminentButton* select = button("selectButton");
    EXPECT_EQ(select->text(), QStringLiteral("Select (0)"));
    EXPECT_EQ(select->symbol(), QStringLiteral("circle"));
    EXPECT_EQ(select->tintName(), NamedColors::button);

    // A row is selected before the mode is switched on, so that the test can tell whether the
    // switch or the checks disturb it.
    selectRow(1);
    select->click();
    EXPECT_TRUE(library.isMultiSel());
    EXPECT_EQ(select->text(), QStringLiteral("Select (0)"));
    EXPECT_EQ(select->symbol(), QStringLiteral("circle.badge.checkmark"));
    EXPECT_EQ(select->tintName(), NamedColors::accent);
    // count(false) counts the unchecked entries: switching on creates an entry for each of the 4
    // patches.
    EXPECT_EQ(library.multiSelections().count(false), 4) << "every patch listed unchecked";
    EXPECT_EQ(library.selection(), library.patches().at(1).id) << "the selection is not touched";

    // The clicks below need real row rectangles, so the pane is shown only from here on.
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    // Rows 0 and 2 lie on either side of the selected row 1, so a click that also selected its row
    // would move the selection.
    clickCheck(0);
    clickCheck(2);
    EXPECT_EQ(select->text(), QStringLiteral("Select (2)"));
    EXPECT_TRUE(library.multiSelections().isChecked(library.patches().at(0).id));
    EXPECT_TRUE(library.multiSelections().isChecked(library.patches().at(2).id));
    EXPECT_EQ(library.selection(), library.patches().at(1).id) << "pressing a check does not select its row";
    // A second click on the same check takes it back, from 2 down to 1.
    clickCheck(2);
    EXPECT_EQ(select->text(), QStringLiteral("Select (1)"));

    // Off and on again starts from nothing checked.
    select->click();
    EXPECT_EQ(select->text(), QStringLiteral("Select (0)"));
    select->click();
    EXPECT_EQ(select->text(), QStringLiteral("Select (0)"));
    // Patch 0 was still checked when the mode went off; that check is not remembered, and all 4
    // patches are listed unchecked again.
    EXPECT_EQ(library.multiSelections().count(true), 0);
    EXPECT_EQ(library.multiSelections().count(false), 4);
}

TEST_F(LibraryViewTest, DeleteConfirmationTitles)
{
    struct Case
    {
        bool multi;
        int checks;
        QString title;
    };
    // Outside multi-selection the title speaks of the one selected patch. In multi-selection the
    // number of checks stands before a fixed "patches", whatever the number is.
    const Case cases[] = {
        {false, 0, QStringLiteral("Do you really want to delete 1 patch?")},
        {true, 1, QStringLiteral("Do you really want to delete 1 patches?")},
        {true, 3, QStringLiteral("Do you really want to delete 3 patches?")},
    };
    open(syntheticPatches(4));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        // The button toggles, so it is clicked only when the mode differs: once, before the second
        // case. The third case keeps the mode and the check on patch 0, which is simply set again,
        // so the count there is 3 and not 4.
        if (library.isMultiSel() != c.multi) {
            button("selectButton")->click();
        }
        for (int i = 0; i < c.checks; ++i) {
            library.setMultiSelection(library.patches().at(i).id, true);
        }
        // Patch 3 is never among the checked ones, which are 0 to 2 at most, so a title that
        // counted the selection as well would be wrong by one.
        selectRow(3);
        button("deleteButton")->click();
        EXPECT_TRUE(library.deleteConfirm());
        FlagAlert* alert = view->deleteConfirmation();
        ASSERT_NE(alert, nullptr);
        ASSERT_NE(alert->box(), nullptr);
        EXPECT_EQ(alert->box()->text(), c.title);
        // Answering also lowers the library's deleteConfirm() flag, so the next case can raise it
        // afresh.
        EXPECT_TRUE(alert->press(QStringLiteral("No")));
        EXPECT_FALSE(library.deleteConfirm());
        EXPECT_EQ(library.count(), 4) << "No deletes nothing";
    }
}

TEST_F(LibraryViewTest, YesDeletesTheSelectedPatch)
{
    open(syntheticPatches(3));
    // Kept by id, since the index 1 belongs to "Patch 3" once the deletion is done.
    const PatchId doomed = library.patches().at(1).id;
    selectRow(1);
    button("deleteButton")->click();
    ASSERT_NE(view->deleteConfirmation(), nullptr);
    // Read after the question is open, so that only what Yes itself causes is counted.
    const int savesBefore = storage->delayedSaves;
    EXPECT_TRUE(view->deleteConfirmation()->press(QStringLiteral("Yes")));
    EXPECT_FALSE(library.deleteConfirm());
    EXPECT_EQ(libraryNames(), (QStringList{QStringLiteral("Patch 1"), QStringLiteral("Patch 3")}));
    EXPECT_FALSE(library.indexOf(doomed).has_value());
    EXPECT_FALSE(library.selection().has_value());
    EXPECT_EQ(storage->delayedSaves, savesBefore + 1);
    // This counter runs from the start of the fixture, hence a lower bound where the delayed saves
    // are compared exactly.
    EXPECT_GE(storage->immediateSaves, 1) << "a delete saves at once";
    EXPECT_EQ(view->countLine(), QStringLiteral("Showing: 2 elements out of 2"));
}

TEST_F(LibraryViewTest, YesInMultiSelectionDeletesOnlyTheCheckedPatches)
{
    open(syntheticPatches(4));
    button("selectButton")->click();
    library.setMultiSelection(library.patches().at(0).id, true);
    library.setMultiSelection(library.patches().at(2).id, true);
    // "Patch 4" is selected but not checked. The selection enables nothing more than the checks
    // already do: the patch stays, and only its selection is cleared.
    selectRow(3);
    button("deleteButton")->click();
    view->deleteConfirmation()->press(QStringLiteral("Yes"));
    EXPECT_EQ(libraryNames(), (QStringList{QStringLiteral("Patch 2"), QStringLiteral("Patch 4")}));
    EXPECT_FALSE(library.selection().has_value());
}

TEST_F(LibraryViewTest, YesInMultiSelectionWithNothingCheckedOnlyClearsAndSaves)
{
    open(syntheticPatches(3));
    button("selectButton")->click();
    // In multi-selection mode a selected row enables Delete even with no check set, which is how
    // the question can be reached with nothing to delete.
    selectRow(1);
    ASSERT_TRUE(button("deleteButton")->isEnabled());
    button("deleteButton")->click();
    const int savesBefore = storage->delayedSaves;
    view->deleteConfirmation()->press(QStringLiteral("Yes"));
    // Yes goes by the checks and not by the selected row; with none set, all 3 patches remain
    // while the selection is still cleared and one save is scheduled.
    EXPECT_EQ(library.count(), 3);
    EXPECT_FALSE(library.selection().has_value());
    EXPECT_EQ(storage->delayedSaves, savesBefore + 1);
}

TEST_F(LibraryViewTest, DeletingTheLastPatchBringsBackTheEmptyLibrary)
{
    open(syntheticPatches(1));
    selectRow(0);
    button("deleteButton")->click();
    view->deleteConfirmation()->press(QStringLiteral("Yes"));
    // The count leaves out the placeholder record, so it is 0 although the list has a row again.
    EXPECT_EQ(library.count(), 0);
    EXPECT_EQ(view->countLine(), QStringLiteral("Showing: 0 element out of 0"));
    EXPECT_TRUE(view->detailPlaceholder().startsWith(QStringLiteral("Empty library.")));
    EXPECT_FALSE(button("selectButton")->isEnabled());
}

TEST_F(LibraryViewTest, StorageFlagsRaiseAlertsThatClearThem)
{
    open(syntheticPatches(1));
    struct Case
    {
        FlagAlert* alert;
        std::function<void(bool)> raise;
        std::function<bool()> raised;
        QString title;
    };
    // Both flags live in the storage. Each case pairs the alert with the way to raise its flag and
    // the way to read it back, so one loop checks the whole round: flag up, box open, OK pressed,
    // flag down, box gone.
    const Case cases[] = {
        {view->readErrorAlert(), [this](bool v) { storage->setReadError(v); },
         [this] { return storage->readError(); }, QStringLiteral("Could not access to library directory.")},
        {view->writeErrorAlert(), [this](bool v) { storage->setWriteError(v); },
         [this] { return storage->writeError(); },
         QStringLiteral("Could not save one or more library files")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        ASSERT_NE(c.alert, nullptr);
        // In the second case this also shows that raising the first flag did not open the other
        // alert.
        EXPECT_EQ(c.alert->box(), nullptr);
        c.raise(true);
        // No events are processed between raising the flag and this check, so an open pane has to
        // react to the flag directly.
        ASSERT_NE(c.alert->box(), nullptr);
        EXPECT_EQ(c.alert->box()->text(), c.title);
        EXPECT_TRUE(c.alert->press(QStringLiteral("OK")));
        EXPECT_FALSE(c.raised());
        EXPECT_EQ(c.alert->box(), nullptr);
    }
}

TEST_F(LibraryViewTest, AFlagRaisedBeforeThePaneOpensShowsItsAlert)
{
    // Set before a pane exists to hear of the change, so the new pane has to look at the flag's
    // present state by itself.
    storage->setWriteError(true);
    open(syntheticPatches(1));
    // Lets work that the pane left for the event loop run before the box is looked for.
    QCoreApplication::processEvents();
    ASSERT_NE(view->writeErrorAlert()->box(), nullptr);
    EXPECT_EQ(view->writeErrorAlert()->box()->text(),
              QStringLiteral("Could not save one or more library files"));
    EXPECT_EQ(view->readErrorAlert()->box(), nullptr);
}

TEST_F(LibraryViewTest, KeyboardDeletesAndChecks)
{
    open(syntheticPatches(3));
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    QListView* list = view->listView();
    list->setFocus();
    selectRow(1);
    QTest::keyClick(list, Qt::Key_Delete);
    ASSERT_TRUE(library.deleteConfirm()) << "Delete opens the confirmation";
    // Closes the question, so that the second half starts without an open box and with all 3
    // patches.
    view->deleteConfirmation()->press(QStringLiteral("No"));

    button("selectButton")->click();
    // Space acts on the current row, so the row is made current first; pressing the key twice
    // checks it and then unchecks it.
    list->setCurrentIndex(model().index(2));
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_TRUE(library.multiSelections().isChecked(library.patches().at(2).id));
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_FALSE(library.multiSelections().isChecked(library.patches().at(2).id));
}

TEST_F(LibraryViewTest, SortClearsTheSelectionAndItsImageFollowsTheDirection)
{
    // The opening order is neither ascending nor descending, so the three states of the sort give
    // three different lists.
    QList<RavloPatch> patches = {namedPatch(QStringLiteral("b"), 1), namedPatch(QStringLiteral("A"), 2),
                                 namedPatch(QStringLiteral("c"), 3)};
    open(patches);
    ProminentButton* sort = button("sortButton");
    EXPECT_EQ(sort->symbol(), QStringLiteral("arrow.up"));
    // Each step is the list and the symbol after one click. The symbol points to the next click:
    // "arrow.up" leads to ascending, "arrow.right" back to the opening order, "arrow.down" to
    // descending, after which the round starts again.
    const struct
    {
        QStringList names;
        QString symbol;
    } steps[] = {
        {{"A", "b", "c"}, QStringLiteral("arrow.right")},
        {{"b", "A", "c"}, QStringLiteral("arrow.down")},
        {{"c", "b", "A"}, QStringLiteral("arrow.up")},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.symbol.toStdString());
        // A row is selected before each click, since the click before it cleared the selection.
        selectRow(1);
        sort->click();
        EXPECT_FALSE(library.selection().has_value());
        EXPECT_EQ(shownNames(), step.names);
        EXPECT_EQ(sort->symbol(), step.symbol);
    }
}

TEST_F(LibraryViewTest, DuplicateAppendsACopyAndSchedulesASave)
{
    open(syntheticPatches(2));
    selectRow(0);
    const int savesBefore = storage->delayedSaves;
    button("duplicateButton")->click();
    // The copy goes to the end and not beside its source, and the number added to the name sets it
    // apart from "Patch 1".
    EXPECT_EQ(libraryNames(), (QStringList{QStringLiteral("Patch 1"), QStringLiteral("Patch 2"),
                                           QStringLiteral("Patch 1-1")}));
    EXPECT_EQ(shownNames().last(), QStringLiteral("Patch 1-1"));
    EXPECT_EQ(storage->delayedSaves, savesBefore + 1);
}

TEST_F(LibraryViewTest, RowsDragOutAsLibraryPayloads)
{
    open(syntheticPatches(3));
    std::unique_ptr<QMimeData> data(model().mimeData({model().index(1)}));
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat(MimeTypes::transferablePatch));
    // Decoded with the same class that writes the payload, so the test covers the whole way from a
    // row to what a drop target reads.
    const QList<TransferablePatch> items =
        TransferablePatch::listFromJsonBytes(data->data(MimeTypes::transferablePatch));
    ASSERT_EQ(items.size(), 1);
    // A library row carries no cid; together with the origin this tells a receiver that the patch
    // was dragged from the library and not from a content slot.
    EXPECT_FALSE(items[0].cid.has_value());
    EXPECT_EQ(items[0].id, library.patches().at(1).id);
    EXPECT_EQ(items[0].name, QStringLiteral("Patch 2"));
    EXPECT_EQ(items[0].origin, TransferablePatch::kOriginLibrary);
}

TEST_F(LibraryViewTest, ReorderDropsMapShownRowsOntoTheFullList)
{
    // Names chosen so the filter "x" shows Bx, Dx and Fx (rows 0, 1, 2) and hides the others.
    const QStringList names = {"A", "Bx", "C", "Dx", "E", "Fx"};
    struct Case
    {
        QString filter;
        QString moved;
        int shownRow;
        QStringList expected;
    };
    // The shown row is counted with the moved patch still in place. Without a filter, "A" dropped
    // at row 3 goes before Dx, and since its own old place closes up it ends at index 2. Row 6 is
    // one past the last of the six rows, so the patch goes to the end.
    const Case cases[] = {
        {QString(), "E", 0, {"E", "A", "Bx", "C", "Dx", "Fx"}},
        {QString(), "A", 6, {"Bx", "C", "Dx", "E", "Fx", "A"}},
        {QString(), "A", 3, {"Bx", "C", "A", "Dx", "E", "Fx"}},
        // Before the patch shown at that row, wherever it stands in the full list.
        {"x", "Fx", 1, {"A", "Bx", "C", "Fx", "Dx", "E"}},
        {"x", "Bx", 2, {"A", "C", "Dx", "E", "Bx", "Fx"}},
        // Below the last shown row: right after the last shown patch.
        {"x", "Bx", 3, {"A", "C", "Dx", "E", "Fx", "Bx"}},
        {"x", "Fx", 0, {"A", "Fx", "Bx", "C", "Dx", "E"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.filter + "/" + c.moved + "@" + QString::number(c.shownRow)).toStdString());
        view.reset();
        QList<RavloPatch> patches;
        // Counting up gives each patch its own seed, and restarting at 10 builds the same six
        // patches for each case.
        unsigned seed = 10;
        for (const QString& name : names) {
            patches << namedPatch(name, seed++);
        }
        library.replaceWith(RavloLibrary(patches, std::nullopt));
        // Opened without patches, because the library has just been filled in the order of the
        // names.
        open();
        setNameFilter(c.filter);
        // The library still stands in the order of the names here, so an index in one is an index
        // in the other, even for patches the filter hides.
        const RavloPatch moved = library.patches().at(names.indexOf(c.moved));
        const int savesBefore = storage->delayedSaves;
        std::unique_ptr<QMimeData> data(payload({TransferablePatch::fromLibraryPatch(moved)}));
        // Column 0 under an invalid parent is what Qt passes for a drop between the rows of a flat
        // list.
        model().dropMimeData(data.get(), Qt::MoveAction, c.shownRow, 0, QModelIndex());
        EXPECT_EQ(libraryNames(), c.expected);
        // The order has an entry for all six patches, so a drop under a filter does not lose the
        // places of the hidden ones.
        EXPECT_EQ(library.order().size(), names.size()) << "the new order is saved";
        EXPECT_EQ(storage->delayedSaves, savesBefore + 1);
    }
}

TEST_F(LibraryViewTest, DropOfContentSlotsAppendsAtTheEndAndSelectsTheFirst)
{
    open(syntheticPatches(60, 7));
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    // Seed 8 makes other patches than seed 7 does, although the names repeat; with the same seed
    // they would already be in the library and nothing would be appended.
    const QList<RavloPatch> incoming = syntheticPatches(3, 8);
    content.createNew(incoming[0]);
    // createNew() puts the first patch in slot 0, and slots 1 and 2 are then overwritten, so the
    // first three slots hold the three incoming patches in order.
    content.setPatch(incoming[1], 1);
    content.setPatch(incoming[2], 2);
    QList<TransferablePatch> items;
    for (int i = 0; i < 3; ++i) {
        items << TransferablePatch::fromContentSlot(content.ravloContentPatchList().at(i));
    }
    // Starts capturing only now, so that the lines checked below come from the drop and not from
    // the setup.
    DiagnosticCapture lines;
    // Dropped high up in the list: taken-over patches still go to the end.
    std::unique_ptr<QMimeData> data(payload(items));
    model().dropMimeData(data.get(), Qt::CopyAction, 2, 0, QModelIndex());
    ASSERT_EQ(library.count(), 63);
    EXPECT_EQ(library.patches().at(60).id, incoming[0].id);
    EXPECT_EQ(library.patches().at(62).id, incoming[2].id);
    EXPECT_EQ(library.selection(), incoming[0].id);
    std::vector<std::string> selects;
    for (const std::string& line : lines.lines()) {
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a test for the prefix.
        if (line.rfind("Select ", 0) == 0) {
            selects.push_back(line);
        }
    }
    // Exactly one selection, of the first patch: selecting each patch as it is added would leave
    // three lines and rebuild the details each time.
    EXPECT_EQ(selects, std::vector<std::string>{"Select " + std::to_string(incoming[0].id)});

    QListView* list = view->listView();
    EXPECT_EQ(list->selectionModel()->selectedRows().value(0).row(), 60);
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(model().index(60))))
        << "scrolled into view";
}

TEST_F(LibraryViewTest, AfterADropTheSelectedRowIsCentred)
{
    const QList<RavloPatch> patches = syntheticPatches(80, 9);
    open(patches);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    // A content slot holding a patch the library already has: nothing is added, but it is selected.
    content.createNew(patches.at(40));
    std::unique_ptr<QMimeData> data(
        payload({TransferablePatch::fromContentSlot(content.ravloContentPatchList().at(0))}));
    model().dropMimeData(data.get(), Qt::CopyAction, 0, 0, QModelIndex());
    // The patch is recognised as one the library holds, so the count stays at 80 and the existing
    // row is selected instead.
    ASSERT_EQ(library.count(), 80);
    ASSERT_EQ(library.selection(), patches.at(40).id);

    QListView* list = view->listView();
    const QRect shown = list->visualRect(model().index(40));
    EXPECT_GT(list->verticalScrollBar()->value(), 0);
    // The middle of the row may be off by up to one row height from the middle of the viewport,
    // which leaves room for scrolling that does not land on the exact pixel.
    EXPECT_NEAR(shown.center().y(), list->viewport()->height() / 2, shown.height());
}

TEST_F(LibraryViewTest, ContentPositionsOfAPatchIgnoreItsName)
{
    open(syntheticPatches(3));
    RavloPatch inLibrary = library.patches().at(1);
    // Fills the content with a different patch, so that only the two slots set below can match.
    content.createNew(syntheticPatches(3).at(0));
    RavloPatch renamed = RavloPatch(inLibrary);
    renamed.name = QStringLiteral("Other name");
    // The name stands both in the record and in its patch data; both are changed, so neither can
    // be what the match rests on.
    renamed.patchData->name = renamed.name;
    content.setPatch(renamed, 4);
    content.setPatch(inLibrary, 10);
    const QList<BankNumber> positions = view->inContentPatch(inLibrary.id);
    ASSERT_EQ(positions.size(), 2);
    // A bank has three slots and both numbers start at 1: slot 4 is 4 / 3 = 1, remainder 1, so
    // bank 2, number 2; slot 10 is 10 / 3 = 3, remainder 1, so bank 4, number 2.
    EXPECT_EQ(std::pair(positions[0].bank, positions[0].number), std::pair(qint64(2), qint64(2)));
    EXPECT_EQ(std::pair(positions[1].bank, positions[1].number), std::pair(qint64(4), qint64(2)));
    EXPECT_TRUE(view->inContentPatch(0xDEADBEEF).isEmpty()) << "an unknown id matches nothing";
}

TEST_F(LibraryViewTest, ChangedCarriesThePatchIntoTheContentAndSaves)
{
    open(syntheticPatches(2));
    RavloPatch patch = library.patches().at(0);
    content.createNew(patch);
    patch.name = QStringLiteral("Renamed");
    // The library is updated first, because changed() is given only the id and has to find the new
    // state of the patch there.
    library.setPatch(0, patch);
    const int savesBefore = storage->delayedSaves;
    view->changed(patch.id);
    // createNew() put the patch into this slot too, so a slot far from the first shows that the
    // change reaches further than slot 0.
    EXPECT_EQ(content.ravloContentPatchList().at(50).patch.name, QStringLiteral("Renamed"));
    // The test set only the record's name, yet the patch data in the content has to carry the new
    // name as well.
    EXPECT_EQ(content.ravloContentPatchList().at(50).patch.patchData->name, QStringLiteral("Renamed"));
    EXPECT_EQ(storage->delayedSaves, savesBefore + 1);

    // An id the library no longer holds still saves the order and schedules a save.
    view->changed(0x1234);
    EXPECT_EQ(storage->delayedSaves, savesBefore + 2);
}

TEST_F(LibraryViewTest, DefaultPatchCallbacks)
{
    open(syntheticPatches(2));
    const PatchId second = library.patches().at(1).id;
    EXPECT_FALSE(view->isDefaultPatch(second));
    view->setDefaultPatch(second);
    EXPECT_TRUE(view->isDefaultPatch(second));
    // The pane keeps no default of its own that could differ: the choice made through it is the
    // library's default.
    EXPECT_EQ(library.defaultPatch(), second);
    EXPECT_FALSE(view->isDefaultPatch(library.patches().at(0).id));
}

// Adds drops of files to the pane tests: the files are written into the fixture's temporary folder
// and offered to the model as local URLs, as a file manager does.
class LibraryFileDropTest : public LibraryViewTest
{
protected:
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The file is closed as the function returns, so its bytes are on disk before a drop reads
        // them.
        return path;
    }
    // Asks the model first, as Qt does during a drag, and drops only if it agrees. True means that
    // the drop was accepted, not that the files could be read.
    bool dropFiles(const QStringList& paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths) {
            urls << QUrl::fromLocalFile(path);
        }
        data.setUrls(urls);
        if (!model().canDropMimeData(&data, Qt::CopyAction, 0, 0, QModelIndex())) {
            return false;
        }
        model().dropMimeData(&data, Qt::CopyAction, 0, 0, QModelIndex());
        return true;
    }
};

TEST_F(LibraryFileDropTest, PresetFilesFromAFileManagerAppendEveryPatch)
{
    open(syntheticPatches(2)); // "Patch 1" and "Patch 2" of seed 1 are already there
    PresetFileBuilder first;
    for (int i = 0; i < 3; ++i) {
        // Built like syntheticPatches() with seed 1, whose seeds are 1000, 1001 and so on. The
        // first two are therefore the patches already in the library, and of the four dropped only
        // "Patch 3" and "Other" are new.
        first.add(PatchSpec::make(QStringLiteral("Patch %1").arg(i + 1), 40, i % 3 == 2 ? 24 : 0,
                                  1000 + unsigned(i)));
    }
    PresetFileBuilder second;
    second.add(PatchSpec::make(QStringLiteral("Other"), 40, 0, 77));
    const QString a = writeFile(QStringLiteral("a.prst"), first.build());
    const QString b = writeFile(QStringLiteral("b.prst"), second.build());
    QSignalSpy status(view.get(), &RavloLibraryView::statusMessage);
    const int savesBefore = storage->delayedSaves;

    ASSERT_TRUE(dropFiles({a, b}));
    EXPECT_EQ(libraryNames(), (QStringList{QStringLiteral("Patch 1"), QStringLiteral("Patch 2"),
                                           QStringLiteral("Patch 3"), QStringLiteral("Other")}));
    // One message and one scheduled save for the whole drop, not one for each file.
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.first().first().toString(),
              QStringLiteral("Added 2 patches to the library, 2 already there."));
    EXPECT_EQ(storage->delayedSaves, savesBefore + 1);
    // That patch was already there, so the selection goes to the existing record at index 0 and
    // not to the first one added.
    EXPECT_EQ(library.selection(), library.patches().at(0).id) << "the first dropped patch is selected";
    EXPECT_EQ(view->countLine(), QStringLiteral("Showing: 4 elements out of 4"));
    EXPECT_FALSE(content.openError());
}

TEST_F(LibraryFileDropTest, AFileThatIsNoPresetFileRaisesTheImportAlertAndChangesNothing)
{
    open(syntheticPatches(2));
    const QString junk = writeFile(QStringLiteral("notes.prst"), QByteArrayLiteral("this is not a bank"));
    const QList<RavloPatch> before = library.patches();
    // The drop is accepted by its URL; what the file holds comes to light only when it is read,
    // and then the content's error flag is raised.
    ASSERT_TRUE(dropFiles({junk}));
    EXPECT_TRUE(content.openError()) << "the content pane shows \"Could not import file\"";
    EXPECT_EQ(library.patches(), before);
    EXPECT_FALSE(library.selection().has_value());
}

TEST_F(LibraryFileDropTest, ManyPatchesShowProgressAndEndInOneRefresh)
{
    open();
    PresetFileBuilder big;
    big.addSynthetic(300, 32, 0);
    const QString path = writeFile(QStringLiteral("big.prst"), big.build());
    // Set up after open(), so that a reset made while the pane was being built is not counted.
    QSignalSpy resets(&model(), &QAbstractItemModel::modelReset);
    QSignalSpy status(view.get(), &RavloLibraryView::statusMessage);
    ASSERT_TRUE(dropFiles({path}));
    EXPECT_EQ(library.count(), 300);
    // 300 and not 301: the placeholder row of the empty library gives way to the patches.
    EXPECT_EQ(model().rowCount(), 300);
    EXPECT_EQ(resets.count(), 1) << "the list is rebuilt once, not once per patch";
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.first().first().toString(),
              QStringLiteral("Added 300 patches to the library, 0 already there."));
}

TEST_F(LibraryFileDropTest, NonLocalDataIsRefused)
{
    open();
    QMimeData data;
    data.setText(QStringLiteral("hello"));
    EXPECT_FALSE(model().canDropMimeData(&data, Qt::CopyAction, 0, 0, QModelIndex()));
    QMimeData remote;
    // A URL alone is not enough: it has to name a local file. Only the question is put to the
    // model, so nothing is fetched.
    remote.setUrls({QUrl(QStringLiteral("https://example.invalid/x.prst"))});
    EXPECT_FALSE(model().canDropMimeData(&remote, Qt::CopyAction, 0, 0, QModelIndex()));
}

} // namespace

namespace {

TEST_F(LibraryViewTest, AFilterThatMatchesNothingSaysSoAndOffersToClearIt)
{
    open(syntheticPatches(5));
    auto* notice = view->findChild<NoMatchNotice*>();
    ASSERT_NE(notice, nullptr);
    // Here too isHidden() is asked, because the pane is not shown and isVisible() would say
    // nothing about the notice.
    EXPECT_TRUE(notice->isHidden());
    setNameFilter(QStringLiteral("no such patch"));
    // No row at all, unlike an empty library, which shows its placeholder row.
    ASSERT_EQ(model().rowCount(), 0);
    EXPECT_FALSE(notice->isHidden());
    EXPECT_EQ(notice->findChild<QLabel*>(QStringLiteral("noMatchText"))->text(),
              QStringLiteral("No patch matches the filter"));
    EXPECT_EQ(view->countLine(), QStringLiteral("Showing: 0 element out of 5")) << "the count line stays";
    // Switches on a second condition, so that clearing only the name would not be enough to pass.
    view->filterView()->findChild<QPushButton*>(QStringLiteral("filterFlagGuitar"))->click();
    notice->clearButton()->click();
    EXPECT_EQ(model().rowCount(), 5);
    EXPECT_TRUE(notice->isHidden());
    EXPECT_TRUE(view->filter().filterPatch.name.isEmpty());
    EXPECT_FALSE(view->filter().filterPatch.guitar) << "the whole filter is cleared";
    // The text field has to follow as well; otherwise it would still show a filter that no longer
    // applies.
    EXPECT_TRUE(view->filterView()->findChild<QLineEdit*>(QStringLiteral("filterName"))->text().isEmpty());
}

TEST_F(LibraryViewTest, AnEmptyLibraryIsNoFilterThatMatchesNothing)
{
    open();
    // The filter has a text, but there is no patch it could hide, so the notice stays away and the
    // pane's text for an empty library is left to explain the list.
    setNameFilter(QStringLiteral("x"));
    EXPECT_TRUE(view->findChild<NoMatchNotice*>()->isHidden());
}

} // namespace
