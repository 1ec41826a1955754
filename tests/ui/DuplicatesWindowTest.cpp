// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/duplicates/DuplicatesWindow.h"

#include "LibraryTestSupport.h"
#include "ui/duplicates/KeptSoundHashes.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/library/LibraryListModel.h"
#include "ui/window/ContentView.h"
#include "ui/window/FocusedContent.h"
#include "ui/window/LibraryContentMainView.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Patches of 100 parameter bytes: "Lead" and "Lead copy" sound the same, "Lead edit" differs
// from them in one byte, "Clean" stands alone.
struct DuplicateBank
{
    // In the order of the file, which the tests rely on: 0 is "Lead", 1 "Clean", 2 "Lead copy", 3
    // "Lead edit".
    QList<RavloPatch> patches;
    // Kept so that a test can write the same bank to disk and open it as content.
    QByteArray bytes;

    DuplicateBank()
    {
        const PatchSpec lead = PatchSpec::make(QStringLiteral("Lead"), 100, 0, 21);
        PatchSpec copy = lead;
        // Only the name changes, so the two patches have equal parameters under different names.
        copy.nameField = QByteArrayLiteral("Lead copy");
        PatchSpec edit = lead;
        edit.nameField = QByteArrayLiteral("Lead edit");
        // XOR with a value other than zero is sure to change the byte. One byte of 100 is 1
        // percent, just within the near search at 1 %.
        edit.params[60] = static_cast<char>(edit.params[60] ^ 0x11);
        bytes = PresetFileBuilder()
                    .add(lead)
                    .add(PatchSpec::make(QStringLiteral("Clean"), 100, 0, 22))
                    .add(copy)
                    .add(edit)
                    .build();
        const auto file = SPresetFile::fromData(bytes);
        EXPECT_TRUE(file);
        // A constructor cannot use ASSERT, which returns from the function, so the check above
        // lets it go on. Testing the file in the condition keeps an unreadable bank from being
        // dereferenced.
        for (qsizetype i = 0; file && i < file->patches.size(); ++i) {
            patches.append(RavloPatch(file->patches[i], file->userIRs[i], file->headerDesc));
        }
    }
};

// A group that does not exist gives an empty list, so the comparison fails instead of the test
// crashing.
QStringList memberNames(const QTreeWidget* tree, int group)
{
    QStringList out;
    const QTreeWidgetItem* top = tree->topLevelItem(group);
    for (int i = 0; top && i < top->childCount(); ++i) {
        out << top->child(i)->text(DuplicatesWindow::nameColumn);
    }
    return out;
}

// Each test gets a library holding the four patches of the bank, already saved. The duplicates
// window is not opened by SetUp, so a test can first change the library or its kept hashes and
// then call openWindow().
class DuplicatesWindowTest : public LibraryPaneFixture
{
protected:
    void SetUp() override
    {
        // The marks and comments go on before the patches enter the library. They differ between
        // "Lead" and "Lead copy", so a merge has something to combine, while the sounds stay
        // identical.
        bank.patches[0].guitar = true;
        bank.patches[0].comment = QStringLiteral("warm");
        bank.patches[2].solo = true;
        bank.patches[2].comment = QStringLiteral("for the chorus");
        open(bank.patches);
        storage->save(library);
        // The files must be on disk before a test counts files or saves.
        storage->waitForPendingSaves();
        host.resize(200, 100);
        // The host stands in for a main window: it is tracked with its content first and then made
        // the active one.
        focused.track(&host, &content);
        focused.activate(&host);
    }
    // The window holds on to the library, the storage and the focused content, so it goes while
    // they still exist.
    void TearDown() override { window.reset(); }

    // Returns only after the first search has ended, so a test can read the tree straight away.
    DuplicatesWindow& openWindow()
    {
        window = std::make_unique<DuplicatesWindow>(library, *storage, focused);
        waitForGroups();
        return *window;
    }
    void waitForGroups()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!window->isSearching(), 20000);
        // One more round of events, for whatever was queued when the search ended.
        QCoreApplication::processEvents();
    }
    PatchId idOf(int i) const { return bank.patches[i].id; }
    // The group and the member must exist, because the result of the first lookup is used
    // directly.
    QTreeWidgetItem* member(int group, int index) const
    {
        return window->tree()->topLevelItem(group)->child(index);
    }

    DuplicateBank bank;
    QWidget host;
    FocusedContent focused;
    // Declared last, so that it is destroyed before the host and the focused content.
    std::unique_ptr<DuplicatesWindow> window;
};

TEST_F(DuplicatesWindowTest, GroupsFollowTheChoice)
{
    DuplicatesWindow& w = openWindow();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Find Duplicates"));
    EXPECT_TRUE(w.exactChoice()->isChecked());
    EXPECT_EQ(w.exactChoice()->text(), QStringLiteral("Identical sounds only"));
    EXPECT_EQ(w.nearChoice()->text(), QStringLiteral("Also near-duplicates, up to"));
    EXPECT_EQ(w.percentBox()->value(), 2);
    // The percentage counts only for near-duplicates, so its box is disabled while the exact
    // choice is on, though it already shows a value.
    EXPECT_FALSE(w.percentBox()->isEnabled());

    const struct
    {
        const char* what;
        // Zero stands for identical sounds only; a value above zero switches to near-duplicates
        // and enables the box.
        int percent;
        QString title;
        QStringList names;
        // One text for each member. In the near group "Lead copy" shows 0 and "Lead edit" shows 1,
        // for its one changed byte.
        QStringList differing;
    } cases[] = {
        {"identical only",
         0,
         QStringLiteral("Identical sounds: 2 patches"),
         {QStringLiteral("Lead"), QStringLiteral("Lead copy")},
         {QString(), QString()}},
        {"near at 1 %",
         1,
         QStringLiteral("Near-duplicates: 3 patches"),
         {QStringLiteral("Lead"), QStringLiteral("Lead copy"), QStringLiteral("Lead edit")},
         {QString(), QStringLiteral("0"), QStringLiteral("1")}},
    };
    for (const auto& c : cases) {
        w.setPercent(c.percent);
        // A new choice can start a new search, and until it has ended the tree may show the
        // earlier groups.
        waitForGroups();
        QTreeWidget* tree = w.tree();
        ASSERT_EQ(tree->topLevelItemCount(), 1) << c.what;
        EXPECT_EQ(tree->topLevelItem(0)->text(DuplicatesWindow::nameColumn), c.title) << c.what;
        // Only patches inside groups are counted: 2 and then 3, never "Clean", which has no
        // partner.
        EXPECT_EQ(w.statusLabel()->text(), QStringLiteral("1 group, %1 patches").arg(c.names.size()))
            << c.what;
        EXPECT_EQ(memberNames(tree, 0), c.names) << c.what;
        QStringList differing;
        for (int i = 0; i < c.names.size(); ++i) {
            differing << member(0, i)->text(DuplicatesWindow::differingColumn);
            EXPECT_FALSE(member(0, i)->text(DuplicatesWindow::dateColumn).isEmpty()) << c.what;
        }
        EXPECT_EQ(differing, c.differing) << c.what;
        EXPECT_EQ(w.percentBox()->isEnabled(), c.percent > 0) << c.what;
    }
}

TEST_F(DuplicatesWindowTest, MergeLeavesOnePatchInOneSaveAndOneUndoBringsThemBack)
{
    DuplicatesWindow& w = openWindow();
    // The current row decides which patch stays. Taking the second member shows that it need not
    // be the first.
    w.tree()->setCurrentItem(member(0, 1)); // "Lead copy"
    ASSERT_TRUE(w.mergeButton()->isEnabled());
    EXPECT_EQ(w.mergeButton()->text(), QStringLiteral("Merge into This One"));
    // SetUp has saved already, so only the difference counts.
    const int savesBefore = storage->immediateSaves;
    QSignalSpy shown(&w, &DuplicatesWindow::groupsShown);
    QTest::mouseClick(w.mergeButton(), Qt::LeftButton);

    ASSERT_EQ(library.count(), 3);
    // The kept patch retains its own id and name. The comments are joined with a blank line
    // between them, the one from "Lead" first, and a mark set on either patch is set on the
    // result.
    const RavloPatch kept = *library.getPatchFromId(idOf(2)).patch;
    EXPECT_EQ(kept.name, QStringLiteral("Lead copy"));
    EXPECT_EQ(kept.comment, QStringLiteral("warm\n\nfor the chorus"));
    EXPECT_TRUE(kept.guitar && kept.solo);
    EXPECT_FALSE(library.indexOf(idOf(0)));
    // The whole merge is one immediate save, not one for the removal and another for the changed
    // patch.
    EXPECT_EQ(storage->immediateSaves, savesBefore + 1);
    storage->waitForPendingSaves();
    // Read after the pending saves are done. Three patches leave three files, and none may still
    // carry the id of the merged one.
    const QStringList files = QDir(prefs.getLibraryDirectory()).entryList({QStringLiteral("*.prst")});
    EXPECT_EQ(files.size(), 3) << files.join(u' ').toStdString();
    EXPECT_FALSE(files.join(u' ').contains(QString::number(idOf(0))));
    EXPECT_EQ(w.tree()->topLevelItemCount(), 0) << "the merged group leaves the tree at once";

    // The merge changes the library, which sets off a new search. "Lead edit" is still close to
    // the kept patch, but the exact choice does not count it.
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 20000);
    EXPECT_EQ(w.statusLabel()->text(), QStringLiteral("No duplicates found"));

    // The keys of the Edit menu work in this window too.
    w.show();
    // Shortcuts reach a window only while it is active.
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The count follows the steps: undo gives 4, redo 3, a further redo with the other key changes
    // nothing, and the last undo gives 4 again.
    QTest::keyClick(w.tree(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(library.count(), 4);
    QTest::keyClick(w.tree(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(library.count(), 3);
    QTest::keyClick(w.tree(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(library.count(), 3) << "nothing left to redo";
    QTest::keyClick(w.tree(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(library.count(), 4);
    // Undo also takes the joined comment apart: "Lead" is back with its own text.
    EXPECT_EQ(library.getPatchFromId(idOf(0)).patch->comment, QStringLiteral("warm"));
    // One result came after the merge; the changes made by the keys together add just one more.
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 2, 20000);
    ASSERT_EQ(w.tree()->topLevelItemCount(), 1);
    EXPECT_EQ(memberNames(w.tree(), 0), (QStringList{QStringLiteral("Lead"), QStringLiteral("Lead copy")}));
}

TEST_F(DuplicatesWindowTest, CheckOthersChecksEveryMemberButTheFirst)
{
    DuplicatesWindow& w = openWindow();
    w.setPercent(1);
    waitForGroups();
    // A group row is enough for checking the others, since it says which group is meant, but not
    // for a merge.
    w.tree()->setCurrentItem(w.tree()->topLevelItem(0));
    EXPECT_FALSE(w.mergeButton()->isEnabled()) << "a group row names no member to keep";
    ASSERT_TRUE(w.checkButton()->isEnabled());
    QTest::mouseClick(w.checkButton(), Qt::LeftButton);
    EXPECT_TRUE(library.isMultiSel());
    // The first member stays unchecked, so deleting the checked patches would leave one of the
    // group.
    EXPECT_FALSE(library.multiSelections().isChecked(idOf(0)));
    EXPECT_TRUE(library.multiSelections().isChecked(idOf(2)));
    EXPECT_TRUE(library.multiSelections().isChecked(idOf(3)));
    // Exactly "Lead copy" and "Lead edit"; "Clean" is in no group and stays out.
    EXPECT_EQ(library.multiSelections().count(true), 2);
}

TEST_F(DuplicatesWindowTest, TheListFollowsTheLibraryAndAStopShowsNothingStale)
{
    DuplicatesWindow& w = openWindow();
    QSignalSpy shown(&w, &DuplicatesWindow::groupsShown);
    // Without its copy "Lead" is alone, and a single patch makes no group. The window has to
    // notice the deletion by itself, since nothing here asks it to refresh.
    library.deletePatch(idOf(2), *storage);
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 20000);
    EXPECT_EQ(w.tree()->topLevelItemCount(), 0);

    w.refresh();
    EXPECT_TRUE(w.stopButton()->isEnabled());
    // Stopped before the event loop runs again, so the result of this search cannot have been
    // shown yet.
    w.stopSearch();
    EXPECT_EQ(w.statusLabel()->text(), QStringLiteral("Search stopped"));
    EXPECT_FALSE(w.stopButton()->isEnabled());
    // Events run during this wait, so a late result would have the chance to arrive and raise the
    // count.
    QTest::qWait(100);
    EXPECT_EQ(shown.count(), 1) << "the stopped search reports nothing";
}

TEST_F(DuplicatesWindowTest, SearchesTakeTheHashesTheLibraryKeptInTheBackground)
{
    KeptSoundHashes& kept = KeptSoundHashes::of(library);
    // Asking twice for the same library gives the same object, so its users share one set of
    // hashes.
    EXPECT_EQ(&KeptSoundHashes::of(library), &kept);
    // Waits for the background pass, so that the numbers below are final.
    kept.fillNow().waitForFinished();
    const std::shared_ptr<KeptSoundHashes::Shared> shared = kept.shared();
    // Takes the lock because background work may be changing the memo. The pair is the number of
    // hashes held and the number computed in the last pass.
    const auto memo = [&shared] {
        const QMutexLocker lock(&shared->mutex);
        return std::pair<qsizetype, qsizetype>(shared->memo.size(), shared->memo.hashedInPass());
    };
    // Every patch of the bank has its bytes at a place of its own in the file's buffer.
    EXPECT_EQ(memo(), (std::pair<qsizetype, qsizetype>(4, 4)));

    // A change is followed once the library has settled: the patch that left is dropped.
    library.deletePatch(idOf(3), *storage);
    QTRY_COMPARE_WITH_TIMEOUT(memo().first, 3, 20000);
    // The three patches that remain were hashed before, so the pass computes nothing.
    EXPECT_EQ(memo().second, 0);

    // The window's search, before the library has settled again, hashes only the new patch.
    SPatch block = *bank.patches[1].patchData;
    // Changes a copy of the "Clean" data, so the bank stays as it is and the new patch has a sound
    // that no kept hash covers.
    block.data[7] = static_cast<char>(block.data[7] ^ 0x21);
    library.append(RavloPatch(block, *bank.patches[1].userIRData, *bank.patches[1].headerData), false, false,
                   -1, std::nullopt);
    DuplicatesWindow& w = openWindow();
    // Four hashes held, one computed: the other three were taken from the earlier passes.
    EXPECT_EQ(memo(), (std::pair<qsizetype, qsizetype>(4, 1)));
    ASSERT_EQ(w.tree()->topLevelItemCount(), 1);
    EXPECT_EQ(memberNames(w.tree(), 0), (QStringList{QStringLiteral("Lead"), QStringLiteral("Lead copy")}));
}

// Does without the fixture, because it needs a full main window with an opened bank and a list
// that can scroll.
TEST(DuplicatesWindowInWindow, PositionsAndDoubleClickFollowTheFocusedWindow)
{
    QTemporaryDir dir;
    MemoryPreferencesStore store;
    LibraryManagerPreferences prefs{store};
    // Set before the storage is made, so that it works in the temporary folder.
    prefs.setLibraryDirectory(dir.path() + QStringLiteral("/lib"));
    LibraryStorageManager storage(prefs, LocalFileSystem::shared());
    RavloLibrary library;
    DuplicateBank bank;
    // Sixty rows ahead of the bank's patches push them out of a window 400 pixels high, so the
    // list has to scroll to show one.
    for (int i = 0; i < 60; ++i) {
        library.append(namedPatch(QStringLiteral("Filler %1").arg(i), 500 + unsigned(i)), false, false, -1,
                       std::nullopt);
    }
    for (const RavloPatch& p : bank.patches) {
        library.append(p, false, false, -1, std::nullopt);
    }
    ContentView main(library, storage);
    main.resize(900, 400);
    main.loadLibrary();
    const QString bankPath = dir.filePath(QStringLiteral("bank.prst"));
    {
        // The inner block closes the file, and with that writes it out, before the content opens
        // it.
        QFile file(bankPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bank.bytes), bank.bytes.size());
    }
    main.ravloContent().openPresetFile(bankPath);
    ASSERT_EQ(main.ravloContent().ravloContentPatchList().size(), 4);
    FocusedContent focused;
    // The positions column refers to the content of the active window, here the bank just opened.
    focused.track(&main, &main.ravloContent());
    focused.activate(&main);
    main.show();

    DuplicatesWindow w(library, storage, focused);
    QTRY_VERIFY_WITH_TIMEOUT(!w.isSearching() && w.tree()->topLevelItemCount() == 1, 20000);
    // Both sound like slots 1.1 and 1.3 of the content (a name takes no part).
    QTreeWidgetItem* copy = w.tree()->topLevelItem(0)->child(1);
    // Slot 1.2 holds "Clean" and 1.4 the edited sound, so neither is listed.
    EXPECT_EQ(copy->text(DuplicatesWindow::positionsColumn), QStringLiteral("1.1, 1.3"));

    w.tree()->setCurrentItem(copy);
    // Sends the signal the tree gives for an activated row, which does not depend on how the
    // desktop activates items.
    emit w.tree()->itemActivated(copy, 0);
    EXPECT_EQ(library.selection(), std::optional<PatchId>(bank.patches[2].id));
    QListView* list = main.mainView()->libraryPane()->listView();
    const std::optional<int> row = main.mainView()->libraryPane()->listModel()->rowOf(bank.patches[2].id);
    ASSERT_TRUE(row);
    // The row is looked up by id, because the fillers and the order of the list decide where the
    // patch stands.
    const QRect shownAt = list->visualRect(list->model()->index(*row, 0));
    EXPECT_TRUE(list->viewport()->rect().intersects(shownAt)) << "scrolled into view";
    // Saves still under way must end before the storage and the temporary folder go.
    storage.waitForPendingSaves();
}

} // namespace

namespace {

// Two groups of identical sounds: "Lead" with "Lead copy", "Clean" with "Clean copy".
QList<RavloPatch> twoGroups()
{
    PresetFileBuilder builder;
    // Different seeds give the two pairs different sounds, so they cannot fall into one group.
    for (const auto& [name, seed] :
         {std::pair{QStringLiteral("Lead"), 31u}, {QStringLiteral("Clean"), 32u}}) {
        const PatchSpec sound = PatchSpec::make(name, 100, 0, seed);
        PatchSpec copy = sound;
        copy.nameField = (name + QStringLiteral(" copy")).toLatin1();
        // Gives the order "Lead", "Lead copy", "Clean", "Clean copy", so each original is the
        // first member of its group.
        builder.add(sound).add(copy);
    }
    const auto file = SPresetFile::fromData(builder.build());
    QList<RavloPatch> patches;
    // A bank that cannot be read gives an empty list, which the count in the test then reports.
    for (qsizetype i = 0; file && i < file->patches.size(); ++i) {
        patches.append(RavloPatch(file->patches[i], file->userIRs[i], file->headerDesc));
    }
    return patches;
}

QStringList namesOf(const RavloLibrary& library)
{
    QStringList names;
    for (const RavloPatch& p : library.patches()) {
        names << p.name;
    }
    return names;
}

} // namespace

// 26 groups are not merged one by one: Merge All keeps each group's chosen member (the one last
// selected in it, else its first) as one step, which the window's own Undo button takes back.
TEST_F(DuplicatesWindowTest, MergeAllIsOneStepThatTheVisibleUndoTakesBack)
{
    // The loop works on its own copy of the list, since each deletion changes the library's list.
    const QList<RavloPatch> old = library.patches();
    for (const RavloPatch& p : old) {
        library.deletePatch(p.id, *storage);
    }
    appendToLibrary(twoGroups());
    ASSERT_EQ(library.count(), 4);
    // Opened only now, so that its first search already sees the two new groups.
    DuplicatesWindow& w = openWindow();
    ASSERT_EQ(w.tree()->topLevelItemCount(), 2);
    // Nothing is chosen in the first group, so one test covers both rules: the chosen member here,
    // the first member there.
    w.tree()->setCurrentItem(member(1, 1)); // "Clean copy" chosen in the second group
    ASSERT_TRUE(w.mergeAllButton()->isEnabled());
    auto* undo = w.findChild<QToolButton*>(QStringLiteral("duplicatesUndo"));
    auto* redo = w.findChild<QToolButton*>(QStringLiteral("duplicatesRedo"));
    ASSERT_TRUE(undo && redo);
    const int savesBefore = storage->immediateSaves;
    QTest::mouseClick(w.mergeAllButton(), Qt::LeftButton);

    // "Lead" stays as the first of its group and "Clean copy" as the chosen one.
    EXPECT_EQ(namesOf(library), (QStringList{QStringLiteral("Lead"), QStringLiteral("Clean copy")}));
    EXPECT_EQ(
        w.statusLabel()->text(),
        QStringLiteral("Merged 2 groups into their chosen patches: 2 patches went. Undo brings them back."));
    EXPECT_GE(storage->immediateSaves, savesBefore + 1);
    EXPECT_FALSE(w.mergeAllButton()->isEnabled());
    // The window is never shown in this test, so isVisible() would be false. This asks whether the
    // button would appear if the window did.
    EXPECT_TRUE(undo->isVisibleTo(&w));
    EXPECT_TRUE(undo->isEnabled());
    // The text names the step, which shows that the whole merge is on the stack as one entry.
    EXPECT_EQ(undo->text(), QStringLiteral("Undo Merge All Duplicates"));

    undo->click();
    EXPECT_EQ(library.count(), 4) << "one step brings every group back";
    EXPECT_TRUE(redo->isEnabled());
    redo->click();
    EXPECT_EQ(library.count(), 2);
}

TEST_F(DuplicatesWindowTest, EscapeAndCtrlWCloseTheWindowAndCtrlQQuits)
{
    DuplicatesWindow& w = openWindow();
    // The same window is shown again for the second key, so closing it must hide it and not
    // destroy it.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        SCOPED_TRACE(keys.toString().toStdString());
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // The keys have to work while the focus is in the tree, where it is when the user goes
        // through the groups.
        w.tree()->setFocus();
        QTest::keySequence(&w, keys);
        QCoreApplication::processEvents();
        EXPECT_FALSE(w.isVisible());
    }
    // Ctrl+Q quits from here as from a main window: every window goes.
    host.show();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(host.isVisible());
}

TEST_F(DuplicatesWindowTest, MergingOneGroupSaysWhatWentWhere)
{
    DuplicatesWindow& w = openWindow();
    // Keeps the first member this time, so "Lead copy" is the patch that goes.
    w.tree()->setCurrentItem(member(0, 0)); // "Lead"
    w.mergeIntoCurrent();
    // Read right after the merge, before events run, because the result of the next search
    // replaces this message.
    EXPECT_EQ(w.statusLabel()->text(),
              QStringLiteral("Merged 1 patch into \u201cLead\u201d. Undo brings it back."));
}
