// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ContentTestSupport.h"
#include "LibraryTestSupport.h"
#include "library/LibraryViewFilter.h"
#include "ui/clipboard/EditEntries.h"
#include "ui/clipboard/PatchClipboard.h"
#include "ui/content/ContentListModel.h"
#include "ui/content/RavloContentView.h"
#include "ui/filter/LibraryViewFilterView.h"
#include "ui/history/EditMenu.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/library/LibraryListModel.h"
#include "ui/menu/Mnemonics.h"
#include "ui/platform/MimeTypes.h"
#include "ui/window/ContentView.h"
#include "ui/window/LibraryContentMainView.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

// One real main window over a library of eight patches and a bank of nine slots, active, so keys
// reach it as they would from the keyboard.
class KeyboardTest : public ::testing::Test, protected TemporaryLibrary<>
{
protected:
    // The base class supplies the library, its storage and the temporary folder, so these exist
    // before the window is built on them. The constructor returns with the window active and
    // pending events handled, which the focus checks in the tests depend on.
    KeyboardTest()
    {
        appendToLibrary(syntheticPatches(8, 5));
        window = std::make_unique<ContentView>(library, *storage, &dialogs);
        window->ravloContent().openPresetFile(writeBank(dir.filePath(QStringLiteral("bank.prst")), 9));
        window->resize(1200, 700);
        window->show();
        QApplication::setActiveWindow(window.get());
        // An ASSERT macro returns from its function and cannot be used in a constructor, so a
        // window that does not become active is recorded as a failure and the test body still
        // runs.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QCoreApplication::processEvents();
    }
    // The clipboard belongs to the whole process, so what one test copied would still be there for
    // the next. The window goes first, so it is no longer there to react when the clipboard is
    // emptied.
    ~KeyboardTest() override
    {
        window.reset();
        QGuiApplication::clipboard()->clear();
    }

    RavloLibraryView* pane() const { return window->mainView()->libraryPane(); }
    RavloContentView* contentPane() const { return window->mainView()->contentPane(); }
    QListView* libraryList() const { return pane()->listView(); }
    QListView* contentList() const { return contentPane()->listView(); }
    RavloContent& content() const { return window->ravloContent(); }
    // This is the id of the patch a slot holds, not the id of the slot. Pasting a library patch
    // changes it, while the tests that move slots compare the slot's own id, which travels with
    // the slot.
    PatchId slotPatch(int i) const { return content().ravloContentPatchList().at(i).patch.id; }

    // The focus is set before the key is sent because what a shortcut does depends on the pane
    // that has it. Ctrl is the default modifier, so a plain key such as F2 has to pass
    // Qt::NoModifier.
    void keyOn(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier)
    {
        widget->setFocus();
        QTest::keyClick(widget, key, mods);
        QCoreApplication::processEvents();
    }
    // The row counts the rows shown, not the positions in the library: under a filter, row 1 can
    // be library.patches()[5]. The rectangle is in viewport coordinates, so the click goes to the
    // viewport and not to the list widget.
    void clickRow(int row, Qt::KeyboardModifiers mods)
    {
        const QRect r = libraryList()->visualRect(pane()->listModel()->index(row));
        QTest::mouseClick(libraryList()->viewport(), Qt::LeftButton, mods, r.center());
    }
    // The ids keep the order that getMultiSelection() gives, and the tests compare whole lists, so
    // a change of that order fails them as much as a wrong check does.
    QList<PatchId> checkedIds() const
    {
        QList<PatchId> ids;
        for (const RavloPatch& p : library.getMultiSelection()) {
            ids << p.id;
        }
        return ids;
    }

    // Declared before the window, which holds a pointer to it: members are destroyed in reverse
    // order, so the dialogs outlive the window.
    ScriptedDialogs dialogs;
    std::unique_ptr<ContentView> window;
};

TEST_F(KeyboardTest, CopyInTheLibraryAndPasteOnASlotDoWhatADropOntoThatSlotDoes)
{
    const RavloPatch chosen = library.patches()[2];
    library.setSelection(chosen.id);
    keyOn(libraryList(), Qt::Key_C);

    // The clipboard owns this object, and the pointer may become invalid once the contents change,
    // so it is read before the next copy and fetched again after it.
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->text(), chosen.name) << "plain text for other programs";
    // The very payload a drag of that row carries.
    const int row = *pane()->listModel()->rowOf(chosen.id);
    // The model returns a new object that the caller owns, hence the unique_ptr. No drag takes
    // place.
    std::unique_ptr<QMimeData> dragged(pane()->listModel()->mimeData({pane()->listModel()->index(row)}));
    EXPECT_EQ(clip->data(MimeTypes::transferablePatch), dragged->data(MimeTypes::transferablePatch));

    // A copy rather than a reference, so it still shows the slots as they were once the paste has
    // changed the content. The loop below then proves that slot 4 alone took a new patch.
    const QList<RavloContentPatch> before = content().ravloContentPatchList();
    contentList()->setCurrentIndex(contentPane()->model()->index(4));
    keyOn(contentList(), Qt::Key_V);
    for (int i = 0; i < before.size(); ++i) {
        EXPECT_EQ(slotPatch(i), i == 4 ? chosen.id : before[i].patch.id) << "slot " << i;
    }

    // In multi-selection mode the checked patches travel, and fill the slots from the current one.
    library.setIsMultiSel(true);
    // Positions 1 and 5 are checked, while position 2 was the patch selected for the copy above.
    // Its absence from the clipboard shows that the checks decide what is copied in this mode, not
    // the selection.
    library.setMultiSelection(library.patches()[1].id, true);
    library.setMultiSelection(library.patches()[5].id, true);
    keyOn(libraryList(), Qt::Key_C);
    const QList<TransferablePatch> items = PatchClipboard::items(QGuiApplication::clipboard()->mimeData());
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              library.patches()[1].name + '\n' + library.patches()[5].name);
    // Two patches pasted from position 7 fill 7 and 8, which is just up to the end of the nine
    // slots.
    contentList()->setCurrentIndex(contentPane()->model()->index(7));
    keyOn(contentList(), Qt::Key_V);
    EXPECT_EQ(slotPatch(7), library.patches()[1].id);
    EXPECT_EQ(slotPatch(8), library.patches()[5].id);
    EXPECT_FALSE(library.isMultiSel()) << "as after a drop of checked patches";
}

TEST_F(KeyboardTest, CopyOnSlotsAndPasteInTheLibraryTakeThemOverAndCutPasteMovesSlots)
{
    QItemSelectionModel* selection = contentList()->selectionModel();
    // select() with the Select flag adds a row without dropping the others, so rows 0 and 2 are
    // selected and row 1 is not. The gap shows that the copy takes the selected slots and not the
    // range they span.
    selection->select(contentPane()->model()->index(0), QItemSelectionModel::Select);
    selection->select(contentPane()->model()->index(2), QItemSelectionModel::Select);
    keyOn(contentList(), Qt::Key_C);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), content().ravloContentPatchList()[0].patch.name + '\n' +
                                                        content().ravloContentPatchList()[2].patch.name);
    EXPECT_FALSE(PatchClipboard::isCut(QGuiApplication::clipboard()->mimeData()));

    // Patches taken over are appended, so the old count is the index of the first new one: with
    // eight patches before, slot 0 arrives at index 8 and slot 2 at index 9.
    const qsizetype libraryBefore = library.count();
    keyOn(libraryList(), Qt::Key_V);
    ASSERT_EQ(library.count(), libraryBefore + 2);
    EXPECT_EQ(library.patches()[libraryBefore].id, slotPatch(0));
    EXPECT_EQ(library.patches()[libraryBefore + 1].id, slotPatch(2));
    EXPECT_EQ(library.selection(), std::optional<PatchId>(slotPatch(0)))
        << "the first taken over is selected";

    // Ctrl+X on 1.1, then Ctrl+V on 2.3: the cut slot lands on 2.3, the slots between moving up.
    const QList<RavloContentPatch> before = content().ravloContentPatchList();
    // Rows 0 and 2 were selected for the copy; this keeps row 2 from being cut along with row 0.
    selection->clearSelection();
    selection->select(contentPane()->model()->index(0), QItemSelectionModel::Select);
    keyOn(contentList(), Qt::Key_X);
    EXPECT_TRUE(PatchClipboard::isCut(QGuiApplication::clipboard()->mimeData()));
    ASSERT_EQ(content().ravloContentPatchList().size(), 9) << "a cut removes nothing until the paste";
    // Slot 2.3 is position 5, since a bank has three slots: (2 - 1) * 3 + (3 - 1).
    contentList()->setCurrentIndex(contentPane()->model()->index(5));
    keyOn(contentList(), Qt::Key_V);
    const QList<RavloContentPatch>& after = content().ravloContentPatchList();
    ASSERT_EQ(after.size(), 9);
    // order[i] is the old position of the slot that is now at position i. Old slot 0 is at 5, old
    // slots 1 to 5 have each moved up by one, and 6 to 8 stay.
    const int order[] = {1, 2, 3, 4, 5, 0, 6, 7, 8};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(after[i].id, before[order[i]].id) << "position " << i;
        // Bank and number follow the position and do not travel with the slot: position 5 gives 5
        // / 3 + 1 = 2 and 5 % 3 + 1 = 3, so the moved slot now reads 2.3.
        EXPECT_EQ(after[i].bank, i / 3 + 1);
        EXPECT_EQ(after[i].number, i % 3 + 1);
    }
    EXPECT_FALSE(PatchClipboard::isCut(QGuiApplication::clipboard()->mimeData()))
        << "a second paste moves nothing";
}

TEST_F(KeyboardTest, CtrlClickTogglesChecksAndShiftClickChecksTheShownRangeWithoutMovingTheSelection)
{
    library.setSelection(library.patches()[0].id);
    clickRow(1, Qt::ControlModifier);
    EXPECT_TRUE(library.isMultiSel()) << "Ctrl-click turns multi-selection mode on";
    EXPECT_EQ(checkedIds(), (QList<PatchId>{library.patches()[0].id, library.patches()[1].id}))
        << "the row that was selected joins the checked rows";
    clickRow(1, Qt::ControlModifier);
    EXPECT_EQ(checkedIds(), QList<PatchId>{library.patches()[0].id})
        << "a second Ctrl-click clears the check";
    // Once row 0 is unchecked by hand, the next Ctrl-click does not bring it back although it is
    // still the selected row: the list expected below starts at row 2. The selected row joins only
    // as the mode starts.
    clickRow(0, Qt::ControlModifier);
    EXPECT_TRUE(checkedIds().isEmpty());
    clickRow(2, Qt::ControlModifier);
    // The range runs from the row of the last Ctrl-click to this one with both ends included, so
    // rows 2 to 5 give four checks.
    clickRow(5, Qt::ShiftModifier);
    EXPECT_EQ(checkedIds(), (QList<PatchId>{library.patches()[2].id, library.patches()[3].id,
                                            library.patches()[4].id, library.patches()[5].id}));
    EXPECT_EQ(library.selection(), std::optional<PatchId>(library.patches()[0].id)) << "the selection stays";

    // Only the rows shown count: the user-IR filter shows patches 3 and 6 (every third has one).
    clickRow(2, Qt::ControlModifier); // unchecks 2, anchor at 2
    library.setMultiSelections(MultiSelections{});
    library.setIsMultiSel(false);
    // The button is found by its object name, so renaming it in the view makes this null.
    auto* userIR = pane()->filterView()->findChild<QPushButton*>(QStringLiteral("filterFlagUserIR"));
    ASSERT_NE(userIR, nullptr);
    userIR->click();
    ASSERT_EQ(pane()->listModel()->rowCount(), 2) << "patches 3 and 6 carry a user IR";
    // Shown rows 0 and 1 are library positions 2 and 5. Position 0, selected earlier, is hidden by
    // the filter and is not among the checks expected, unlike the selected row at the start of
    // this test.
    clickRow(0, Qt::ControlModifier);
    clickRow(1, Qt::ShiftModifier);
    EXPECT_EQ(checkedIds(), (QList<PatchId>{library.patches()[2].id, library.patches()[5].id}))
        << "the hidden rows between them stay unchecked";
}

TEST_F(KeyboardTest, F2RenamesCtrlKFocusesTheFilterAndEscClearsIt)
{
    library.setSelection(library.patches()[3].id);
    QCoreApplication::processEvents();
    keyOn(libraryList(), Qt::Key_F2, Qt::NoModifier);
    auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->objectName(), QStringLiteral("nameField"));
    EXPECT_EQ(name->selectedText(), library.patches()[3].name) << "ready to be typed over";
    // The field's whole text is selected, so the first letter replaces the old name. No Return
    // follows: the library takes the name while it is being typed.
    QTest::keyClicks(name, QStringLiteral("Lead"));
    EXPECT_EQ(library.patches()[3].name, QStringLiteral("Lead"));

    // The key goes to the bank's list on purpose, to show that Ctrl+K reaches the library's filter
    // from the other pane too.
    keyOn(contentList(), Qt::Key_K);
    auto* filterName = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(filterName, nullptr);
    EXPECT_EQ(filterName->objectName(), QStringLiteral("filterName"));
    QTest::keyClicks(filterName, QStringLiteral("Patch 1"));
    EXPECT_EQ(pane()->filter().filterPatch.name, QStringLiteral("Patch 1"));
    // A flag is set beside the name so that the two presses of Esc can be told apart: the first
    // may touch only the text, the second has to clear the flag as well.
    pane()->filterView()->findChild<QPushButton*>(QStringLiteral("filterFlagGuitar"))->click();
    EXPECT_TRUE(pane()->filter().filterPatch.guitar);

    QTest::keyClick(filterName, Qt::Key_Escape);
    EXPECT_EQ(pane()->filter().filterPatch.name, QString()) << "Esc clears the field";
    EXPECT_TRUE(pane()->filter().filterPatch.guitar) << "the first Esc leaves the flags";
    QTest::keyClick(filterName, Qt::Key_Escape);
    EXPECT_FALSE(pane()->filter().filterPatch.guitar) << "Esc in the empty field clears the whole filter";
    EXPECT_EQ(pane()->listModel()->rowCount(), 8);
}

TEST(MnemonicsTest, EveryMenuAndSubmenuGetsALetterOfItsOwnAndMarkedOnesStay)
{
    QMenuBar bar;
    QMenu* file = bar.addMenu(QStringLiteral("&File"));
    bar.addMenu(QStringLiteral("Edit"));
    bar.addMenu(QStringLiteral("View"));
    bar.addMenu(QStringLiteral("&Library"));
    bar.addMenu(QStringLiteral("Lists")); // L taken: the next free letter
    // The ampersand here is part of the title. It has to be doubled, as the expected "&Help &&
    // Support" shows, because Qt takes a single one as the mark of a mnemonic and does not draw
    // it.
    bar.addMenu(QStringLiteral("Help & Support"));
    // Both submenus start with T, so one of them needs another letter. Letters have to differ only
    // within one menu.
    file->addMenu(QStringLiteral("Tail bit (beta)"));
    file->addMenu(QStringLiteral("Tools"));
    Mnemonics::assign(&bar);

    QStringList titles;
    QString letters;
    for (QAction* a : bar.actions()) {
        titles << a->text();
        letters += Mnemonics::marked(a->text()).toLower();
    }
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Library", "L&ists", "&Help && Support"}));
    // A set drops duplicates, so equal sizes mean that no letter occurs twice. Here the letters
    // are f, e, v, l, i and h.
    EXPECT_EQ(QSet<QChar>(letters.cbegin(), letters.cend()).size(), letters.size());
    QStringList subs;
    for (QAction* a : file->actions()) {
        subs << a->text();
    }
    ASSERT_EQ(subs.size(), 2);
    EXPECT_EQ(QString(subs[0]).remove(QLatin1Char('&')), QStringLiteral("Tail bit (beta)"))
        << "reads as before";
    EXPECT_NE(Mnemonics::marked(subs[0]), Mnemonics::marked(subs[1]));
    EXPECT_FALSE(Mnemonics::marked(subs[0]).isNull());
    EXPECT_EQ(Mnemonics::withMnemonic(QStringLiteral("123"), QStringLiteral("123")), QStringLiteral("123"));
}

// Click a row, then Ctrl-click two more: the three are checked, and Delete acts on all three.
TEST_F(KeyboardTest, CtrlClickStartingMultiSelectionKeepsTheSelectedRowAndTheSelectedRowChecksOnce)
{
    clickRow(2, Qt::NoModifier);
    ASSERT_EQ(library.selection(), std::optional<PatchId>(library.patches()[2].id));
    // This click starts the mode, so it checks row 3 and also row 2, which the plain click had
    // selected. The next one only adds row 4.
    clickRow(3, Qt::ControlModifier);
    clickRow(4, Qt::ControlModifier);
    EXPECT_EQ(checkedIds(),
              (QList<PatchId>{library.patches()[2].id, library.patches()[3].id, library.patches()[4].id}));
    EXPECT_EQ(library.multiSelections().count(true), 3);

    // Ctrl-click on the selected row itself as the mode starts: checked, not checked and unchecked.
    library.setIsMultiSel(false);
    library.setMultiSelections(MultiSelections{});
    clickRow(5, Qt::NoModifier);
    clickRow(5, Qt::ControlModifier);
    EXPECT_EQ(checkedIds(), QList<PatchId>{library.patches()[5].id});
}

// Ctrl+X on 1.1, then Ctrl+V on 2.1: the patch is at 2.1 and 1.1 holds what was at 1.2; back up
// the bank, a cut slot lands on the slot chosen too.
TEST_F(KeyboardTest, CutSlotsLandOnTheSlotChosenInEitherDirection)
{
    // The fields cut and chosen are positions before the move, and order[i] is the old position of
    // the slot expected at position i afterwards.
    struct Case
    {
        QList<int> cut;
        int chosen;
        QList<int> order;
    };
    // The first cut slot lands on the chosen position, counted once the cut slots are taken out.
    // Cutting 0 and 1 leaves 2 to 8, and putting them in at 4 gives 2 3 4 5 0 1 6 7 8. Cutting 2
    // leaves eight slots, so position 8 is the end.
    const Case cases[] = {
        {{0}, 3, {1, 2, 3, 0, 4, 5, 6, 7, 8}},    {{6}, 1, {0, 6, 1, 2, 3, 4, 5, 7, 8}},
        {{0, 1}, 4, {2, 3, 4, 5, 0, 1, 6, 7, 8}}, {{4}, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {{2}, 8, {0, 1, 3, 4, 5, 6, 7, 8, 2}},
    };
    QItemSelectionModel* selection = contentList()->selectionModel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Taken anew for each case, because the cases run one after the other on the same bank and
        // each order is relative to what the last case left.
        const QList<RavloContentPatch> before = content().ravloContentPatchList();
        selection->clearSelection();
        for (int row : c.cut) {
            selection->select(contentPane()->model()->index(row), QItemSelectionModel::Select);
        }
        keyOn(contentList(), Qt::Key_X);
        contentList()->setCurrentIndex(contentPane()->model()->index(c.chosen));
        keyOn(contentList(), Qt::Key_V);
        const QList<RavloContentPatch>& after = content().ravloContentPatchList();
        ASSERT_EQ(after.size(), 9);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(after[i].id, before[c.order[i]].id) << "position " << i;
        }
    }
}

// F2, a new name, Return: the name is taken and the keyboard is back in the list for the next row.
// A name typed blank goes back, on leaving the field, to the one it had, in the typing's own step.
TEST_F(KeyboardTest, ReturnAfterF2GoesBackToTheListAndABlankNameIsNotKept)
{
    library.setSelection(library.patches()[2].id);
    QCoreApplication::processEvents();
    keyOn(libraryList(), Qt::Key_F2, Qt::NoModifier);
    auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, QStringLiteral("Lead"));
    QTest::keyClick(name, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(library.patches()[2].name, QStringLiteral("Lead"));
    EXPECT_EQ(QApplication::focusWidget(), libraryList());

    const QString names[] = {QString(), QStringLiteral("   ")};
    for (const QString& blank : names) {
        SCOPED_TRACE(blank.size());
        QUndoStack& history = LibraryUndoStack::of(library, *storage);
        const int steps = history.count();
        keyOn(libraryList(), Qt::Key_F2, Qt::NoModifier);
        // The pointer from the first F2 is used again, as the name field is the same widget each
        // time. F2 has selected its text, so one Backspace empties it.
        QTest::keyClick(name, Qt::Key_Backspace); // the selected name goes
        QTest::keyClicks(name, blank);
        EXPECT_EQ(library.patches()[2].name, blank) << "typing shows in the row at once";
        libraryList()->setFocus(); // leaving the field
        QCoreApplication::processEvents();
        EXPECT_EQ(library.patches()[2].name, QStringLiteral("Lead"));
        EXPECT_EQ(name->text(), QStringLiteral("Lead"));
        EXPECT_EQ(window->statusBar()->currentMessage(),
                  QStringLiteral("A patch needs a name: \u201cLead\u201d is kept."));
        // The count may also stay the same: QUndoStack counts steps that were undone, and a new
        // step replaces those. After the undo in the first pass, a step pushed in the second need
        // not raise the count.
        EXPECT_LE(history.count(), steps + 1) << "the typing and its taking back are one step";
        // Undo is tried only if a step was added. Otherwise the step on top could be an earlier
        // one, such as the typing of "Lead", and undoing that would change the name checked here.
        if (history.count() == steps + 1) {
            history.undo();
            EXPECT_EQ(library.patches()[2].name, QStringLiteral("Lead"));
        }
    }
}

// The Edit menu's Cut, Copy, Paste and Rename name what they act on in the pane that has the
// focus, and do what the keys do there.
TEST_F(KeyboardTest, EditEntriesNameWhatTheyActOnAndDoIt)
{
    EditMenu edit(library, *storage);
    edit.addTo(window->menuBar());
    EditEntries& entries = *edit.entries();
    // The mnemonic's position is not what is tested, so its mark is removed. The part after the
    // tab is the shortcut shown beside the title.
    const auto title = [](QAction* a) { return QString(a->text()).remove(QLatin1Char('&')); };

    QItemSelectionModel* selection = contentList()->selectionModel();
    selection->select(contentPane()->model()->index(0), QItemSelectionModel::Select);
    selection->select(contentPane()->model()->index(1), QItemSelectionModel::Select);
    contentList()->setFocus();
    QCoreApplication::processEvents();
    // The entries are refreshed by hand after each change of focus, selection or clipboard, before
    // their titles are read.
    entries.update();
    EXPECT_EQ(title(entries.cutAction()), QStringLiteral("Cut 2 Slots\tCtrl+X"));
    EXPECT_EQ(title(entries.copyAction()), QStringLiteral("Copy 2 Slots\tCtrl+C"));
    EXPECT_FALSE(entries.renameAction()->isEnabled()) << "a slot is renamed in the library";
    const QList<RavloContentPatch> before = content().ravloContentPatchList();
    entries.cutAction()->trigger();
    EXPECT_TRUE(PatchClipboard::isCut(QGuiApplication::clipboard()->mimeData()));
    contentList()->setCurrentIndex(contentPane()->model()->index(4));
    entries.update();
    // Position 4 is slot 2.2, since 4 / 3 + 1 = 2 and 4 % 3 + 1 = 2. The title goes by the current
    // row and not by the two slots that were cut.
    EXPECT_EQ(title(entries.pasteAction()), QStringLiteral("Paste onto Slot 2.2\tCtrl+V"));
    entries.pasteAction()->trigger();
    EXPECT_EQ(content().ravloContentPatchList().at(4).id, before.at(0).id) << "the cut slots land there";

    library.setSelection(library.patches()[3].id);
    libraryList()->setFocus();
    QCoreApplication::processEvents();
    entries.update();
    const QString name = library.patches()[3].name;
    EXPECT_EQ(title(entries.copyAction()), QStringLiteral("Copy \u201c%1\u201d\tCtrl+C").arg(name));
    EXPECT_FALSE(entries.cutAction()->isEnabled()) << "a patch leaves the library by Delete";
    EXPECT_EQ(title(entries.renameAction()), QStringLiteral("Rename \u201c%1\u201d\tF2").arg(name));
    // The copy puts a library patch on the clipboard in place of the slots cut before, and with
    // the library list focused the paste entry then names the library as its target.
    entries.copyAction()->trigger();
    entries.update();
    EXPECT_EQ(title(entries.pasteAction()), QStringLiteral("Paste into Library\tCtrl+V"));
    entries.renameAction()->trigger();
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->objectName(), QStringLiteral("nameField"));

    // The patch at position 3 was selected above, but with the mode on and two others checked the
    // title counts the checked ones instead of naming it.
    library.setIsMultiSel(true);
    library.setMultiSelection(library.patches()[0].id, true);
    library.setMultiSelection(library.patches()[1].id, true);
    libraryList()->setFocus();
    QCoreApplication::processEvents();
    entries.update();
    EXPECT_EQ(title(entries.copyAction()), QStringLiteral("Copy 2 Checked Patches\tCtrl+C"));
}

// F6 and Shift+F6 go from pane to pane: the bank, the library list, the selected patch's name,
// and round again; without a selected patch the detail pane is passed over.
TEST_F(KeyboardTest, F6MovesTheFocusBetweenThePanes)
{
    contentList()->setFocus();
    QCoreApplication::processEvents();
    // The key goes to whichever widget has the focus at that moment, and the widget focused
    // afterwards is returned. Each call therefore starts where the last one ended, and the order
    // of the checks below matters.
    const auto f6 = [](Qt::KeyboardModifiers mods) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, mods);
        QCoreApplication::processEvents();
        return QApplication::focusWidget();
    };
    EXPECT_EQ(f6(Qt::NoModifier), libraryList()) << "nothing selected: the detail pane is passed over";
    EXPECT_EQ(f6(Qt::NoModifier), contentList());
    library.setSelection(library.patches()[1].id);
    libraryList()->setFocus();
    QCoreApplication::processEvents();
    QWidget* name = f6(Qt::NoModifier);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->objectName(), QStringLiteral("nameField"));
    EXPECT_EQ(f6(Qt::NoModifier), contentList());
    // From the bank, Shift+F6 goes the other way round: first the name field, then the library
    // list, then the bank again.
    EXPECT_EQ(f6(Qt::ShiftModifier)->objectName(), QStringLiteral("nameField"));
    EXPECT_EQ(f6(Qt::ShiftModifier), libraryList());
    EXPECT_EQ(f6(Qt::ShiftModifier), contentList());
}
