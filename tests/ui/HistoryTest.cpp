// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContentTestSupport.h"
#include "LibraryTestSupport.h"
#include "content/RavloContent.h"
#include "content/TransferablePatch.h"
#include "ui/content/ContentListModel.h"
#include "ui/content/RavloContentView.h"
#include "ui/detail/RavloPatchDetailView.h"
#include "ui/history/ContentUndoStack.h"
#include "ui/history/EditMenu.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/history/UnsavedBanks.h"
#include "ui/library/LibraryListModel.h"
#include "ui/library/RavloLibraryView.h"
#include "ui/menu/RecentBanks.h"
#include "ui/platform/FlagAlert.h"
#include "ui/window/ContentView.h"
#include "ui/window/LibraryContentMainView.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Drives the undo and redo of a library and of banks through a real window: the tests press
// buttons, drop rows and send keys, then compare the Edit menu's texts, the models and the files
// on disk. There are two kinds of history, one belonging to the library and its storage and one to
// the content of each window; the Edit menu picks the one whose pane has the focus, so tests move
// the focus before they undo. Questions on closing or quitting block their caller, so an answer
// has to be scheduled before the call that asks. The fixture writes the library to disk before its
// window loads it, and on its way out it first silences answers that are still waiting.
QList<PatchId> historyIdsOf(const QList<RavloPatch>& patches)
{
    QList<PatchId> ids;
    for (const RavloPatch& p : patches) {
        ids << p.id;
    }
    return ids;
}

// A file that is missing and a file with nothing in it both give an empty array, so two missing
// files compare as equal. A test that relies on the bytes has to check first that they are not
// empty.
QByteArray historyFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Presses a button of the next question that offers it once it shows; records the question's text
// and, if asked, its informative text. Another box may be up at the time (the alert of an export
// that was not written opens without waiting): the question is the box with that button, looked
// for until it comes.
// Bumped when a test ends: an answer still looking for its question then stops, instead of writing
// into the finished test's variables.
int questionGeneration = 0;

// Returns at once and must be called before the code that asks: that code blocks in the box's own
// event loop, and it is there that the timer fires. The pointers are kept until the question is
// answered, so they must stay valid until then or until the test ends. Callers leave out `looks`
// and `generation`; the function passes them on to its own retries.
void answerNextQuestion(const QString& button, QString* text, QString* details = nullptr, int looks = 0,
                        int generation = -1)
{
    // A negative number means a fresh request, which takes the current generation. A retry brings
    // along the one it began with; taking the current one again would let it carry on into the
    // next test.
    if (generation < 0) {
        generation = questionGeneration;
    }
    // The first look waits only for the event loop to turn, later ones 10 ms each. Everything is
    // captured by value because this call has returned by the time the timer fires.
    QTimer::singleShot(looks == 0 ? 0 : 10, [button, text, details, looks, generation] {
        // Checked before the pointers are touched, since after the end of the test they point at
        // variables that are gone.
        if (generation != questionGeneration) {
            return;
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            // A box that was closed may still be alive and have a button of the same name, so only
            // visible ones count.
            if (!box || !box->isVisible()) {
                continue;
            }
            for (QAbstractButton* b : box->buttons()) {
                // The whole text has to match, so a label with a mnemonic such as "&Cancel" would
                // not be found as "Cancel".
                if (b->text() == button) {
                    *text = box->text();
                    if (details) {
                        *details = box->informativeText();
                    }
                    // The texts are copied before the click because the click closes the box and
                    // may lead to its destruction. For the same reason the function returns right
                    // away instead of going on through lists that may now hold dead widgets.
                    b->click();
                    return;
                }
            }
        }
        // At most 200 retries of 10 ms, about two seconds, so a question that never comes does not
        // keep a chain of timers going.
        if (looks < 200) {
            answerNextQuestion(button, text, details, looks + 1, generation);
        }
    });
}

// One real window over a library directory in a temporary folder, with the Edit menu's actions.
class HistoryTest : public ::testing::Test, public TemporaryLibrary<>
{
public:
    HistoryTest() : TemporaryLibrary(std::chrono::milliseconds(5))
    {
        // Five patches go to disk first, so that the window's loading below finds a directory that
        // matches the library. Tests count from these five and address them by position, 0 to 4.
        appendToLibrary(syntheticPatches(5, 3));
        library.saveOrder();
        storage->save(library);
        window = new ContentView(library, *storage, &dialogs);
        window->loadLibrary();
        window->show();
        edit = std::make_unique<EditMenu>(library, *storage);
        // A shortcut works only for an action that belongs to a widget. Adding both to the window
        // is what lets the tests send Ctrl+Z to a list or a field inside it.
        window->addAction(edit->undoAction());
        window->addAction(edit->redoAction());
        window->activateWindow();
        // Focus and shortcuts take effect only in the active window, so tests that send keys
        // depend on this wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        // The library pane has the focus, as after a click on its list.
        pane()->listView()->setFocus();
        // Lets the change of focus be delivered, so the menu already follows the library pane when
        // a test begins.
        QApplication::processEvents();
    }
    // The bump comes first so that nothing run during the teardown can answer a question of this
    // test. The window is deleted here in the body because the library, the storage and the
    // dialogs it uses are destroyed only afterwards. Tests that closed the window have left a null
    // pointer, for which the delete does nothing.
    ~HistoryTest() override
    {
        ++questionGeneration;
        edit.reset();
        delete window;
    }

    RavloLibraryView* pane() const { return window->mainView()->libraryPane(); }
    RavloContentView* contentPane() const { return window->mainView()->contentPane(); }
    // Looked up by library and storage and not by window, so a second window over the same library
    // works on this same stack.
    QUndoStack& libraryHistory() { return LibraryUndoStack::of(library, *storage); }
    // Belongs to the content of this window; another window's bank has its own steps.
    QUndoStack& contentHistory() { return ContentUndoStack::of(window->ravloContent()); }
    QString undoText() const { return edit->undoAction()->text(); }
    QString redoText() const { return edit->redoAction()->text(); }
    // The path is made from the id and the name, so a rename changes it. For a patch that will be
    // deleted or renamed, keep a copy of the patch to find its old file.
    QString patchFile(const RavloPatch& patch) const
    {
        return dir.path() + QStringLiteral("/lib/") +
               LibraryStorageManager::patchFileName(patch.id, patch.name);
    }
    // Takes a position in the present order, which sorting, deleting or duplicating may have
    // changed. Events are handled afterwards so that the detail view can follow before a test
    // looks for its buttons.
    void select(qsizetype position)
    {
        library.setSelection(library.patches().at(position).id);
        QApplication::processEvents();
    }
    // Goes through the menu's action and so acts on the history the menu holds active, which is
    // the bank's when the bank had the focus last.
    void undo() { edit->undoAction()->trigger(); }
    void redo() { edit->redoAction()->trigger(); }

    // Stands in for the file dialogs: a test puts the path to be picked into `openAnswer` or
    // `saveAnswer` beforehand, and an empty `saveAnswer` means cancelled. Windows keep a pointer
    // to it, so it has to outlive them.
    ScriptedDialogs dialogs;
    // A plain pointer because closing can delete the window. A test that lets it close must set
    // this to null, or the destructor would delete it a second time.
    ContentView* window = nullptr;
    std::unique_ptr<EditMenu> edit;
};

TEST_F(HistoryTest, EntriesAreTitledAfterTheChangeAndOffWhenThereIsNone)
{
    EXPECT_EQ(undoText(), QStringLiteral("Undo"));
    EXPECT_EQ(redoText(), QStringLiteral("Redo"));
    EXPECT_FALSE(edit->undoAction()->isEnabled());
    EXPECT_FALSE(edit->redoAction()->isEnabled());
    EXPECT_EQ(edit->undoAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(edit->redoAction()->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                   QKeySequence(Qt::CTRL | Qt::Key_Y)}));

    // The cases run in this order on one library and build on each other, as each ends with its
    // change redone. The positions they select are therefore those left by the case before: the
    // duplicate makes six patches, and the delete at the end brings them back to five.
    const struct
    {
        const char* title;
        std::function<void(HistoryTest&)> change;
    } cases[] = {
        {"Duplicate Patch",
         [](HistoryTest& t) {
             t.select(1);
             t.pane()->findChild<QPushButton*>(QStringLiteral("duplicateButton"))->click();
         }},
        {"Sort",
         [](HistoryTest& t) { t.pane()->findChild<QPushButton*>(QStringLiteral("sortButton"))->click(); }},
        {"Set Default Patch",
         [](HistoryTest& t) {
             t.select(2);
             t.pane()->detailView()->findChild<QPushButton*>(QStringLiteral("defaultButton"))->click();
         }},
        {"Change Solo",
         [](HistoryTest& t) {
             t.select(0);
             t.pane()->detailView()->findChild<QPushButton*>(QStringLiteral("flagSolo"))->click();
         }},
        {"Delete Patch",
         [](HistoryTest& t) {
             t.select(3);
             // Setting this flag brings up the pane's confirmation without blocking, so its button
             // can be pressed on the next line and no answer has to be scheduled.
             t.library.setDeleteConfirm(true);
             t.pane()->deleteConfirmation()->press(QStringLiteral("Yes"));
         }},
    };
    for (const auto& c : cases) {
        // Taken before the change, as the state that undo has to restore; `after` below is the one
        // that redo has to restore.
        const LibraryDocument before = library.document();
        const QList<PatchId> idsBefore = historyIdsOf(library.patches());
        c.change(*this);
        EXPECT_EQ(undoText(), QStringLiteral("Undo ") + QLatin1String(c.title));
        EXPECT_TRUE(edit->undoAction()->isEnabled()) << c.title;
        // A new change leaves nothing to redo, even though the case before had just used Redo.
        EXPECT_FALSE(edit->redoAction()->isEnabled()) << c.title;
        const LibraryDocument after = library.document();
        undo();
        // The records; the deletes remembered for merging follow their own rule.
        EXPECT_TRUE(library.document().patches == before.patches) << c.title;
        EXPECT_EQ(historyIdsOf(library.patches()), idsBefore) << c.title;
        EXPECT_EQ(library.defaultPatch(), before.defaultPatch) << c.title;
        EXPECT_EQ(redoText(), QStringLiteral("Redo ") + QLatin1String(c.title));
        redo();
        EXPECT_TRUE(library.document().patches == after.patches) << c.title;
    }
    // Undo and redo move the position within the stack but do not change its length: five changes
    // leave five steps, with no extra ones from going back and forth.
    EXPECT_EQ(libraryHistory().count(), 5);
}

TEST_F(HistoryTest, TypingInAFieldIsOneStepPerFieldAndPatchAndTheFieldLeavesUndoToTheMenu)
{
    select(1);
    RavloPatchDetailView* detail = pane()->detailView();
    ASSERT_NE(detail, nullptr);
    auto* name = detail->findChild<QLineEdit*>(QStringLiteral("nameField"));
    auto* comment = detail->findChild<QPlainTextEdit*>(QStringLiteral("commentEditor"));
    name->setFocus();
    // The keys are added at the end of "Patch 2", which gives "Patch 2abc". Each key changes the
    // library, and the three changes have to merge into one step.
    QTest::keyClicks(name, QStringLiteral("abc"));
    EXPECT_EQ(library.patches().at(1).name, QStringLiteral("Patch 2abc"));
    EXPECT_EQ(libraryHistory().count(), 1) << "three keys, one step";
    EXPECT_EQ(undoText(), QStringLiteral("Undo Rename"));
    // Typing in another field must start a new step, although the patch is the same.
    comment->setFocus();
    QTest::keyClicks(comment, QStringLiteral("warm"));
    EXPECT_EQ(libraryHistory().count(), 2);
    EXPECT_EQ(undoText(), QStringLiteral("Undo Edit Comment"));

    // Ctrl+Z in the name field takes back the whole typing of the comment, then of the name.
    name->setFocus();
    // The key goes to the name field while the newest step is the comment's. If the field handled
    // the key with its own undo, the name would change here and the comment would stay.
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(library.patches().at(1).comment, QString());
    EXPECT_EQ(library.patches().at(1).name, QStringLiteral("Patch 2abc"));
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(library.patches().at(1).name, QStringLiteral("Patch 2"));
    // The library changes at once, but the field may be refreshed only when events are handled, so
    // its text is read after this.
    QApplication::processEvents();
    EXPECT_EQ(name->text(), QStringLiteral("Patch 2")) << "the field follows the library";
    // Redo brings back the oldest undone step, the rename; the comment's step stays undone.
    QTest::keyClick(name, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(library.patches().at(1).name, QStringLiteral("Patch 2abc"));

    // The disk follows: the patch's file carries the name it has now.
    storage->waitForPendingSaves();
    // The path is worked out from the present name, so this looks for the file of "Patch 2abc" and
    // not the one of "Patch 2".
    EXPECT_TRUE(QFileInfo::exists(patchFile(library.patches().at(1))));
}

TEST_F(HistoryTest, UndoActsOnTheHistoryOfThePaneThatHasTheFocus)
{
    // A library patch dropped onto the first slot of the content: a content step.
    window->ravloContent().createNew(library.patches().at(0));
    ContentListModel* slotModel = contentPane()->model();
    QAbstractItemModel* rows = pane()->listView()->model();
    // The caller owns the data that `mimeData` returns, and the drop does not take it over, hence
    // the unique pointer.
    std::unique_ptr<QMimeData> mime(rows->mimeData({rows->index(2, 0)}));
    // Row -1 with a valid parent index is how Qt reports a drop onto an item; a drop between items
    // gives the row instead.
    slotModel->dropMimeData(mime.get(), Qt::CopyAction, -1, 0, slotModel->index(0));
    ASSERT_EQ(window->ravloContent().ravloContentPatchList().at(0).patch.id, library.patches().at(2).id);
    // And a library step.
    select(0);
    pane()->findChild<QPushButton*>(QStringLiteral("duplicateButton"))->click();
    ASSERT_EQ(library.count(), 6);

    // The library's step is the newer one. That the bank's step is named next shows that the focus
    // decides, not the time of the change.
    contentPane()->listView()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(edit->activeStack(), &contentHistory());
    EXPECT_EQ(undoText(), QStringLiteral("Undo Drop Onto Slots"));
    QTest::keyClick(contentPane()->listView(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->ravloContent().ravloContentPatchList().at(0).patch.id, library.patches().at(0).id);
    EXPECT_EQ(library.count(), 6) << "the library's history is not touched";

    pane()->listView()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(edit->activeStack(), &libraryHistory());
    EXPECT_EQ(undoText(), QStringLiteral("Undo Duplicate Patch"));
    QTest::keyClick(pane()->listView(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(library.count(), 5);
    EXPECT_EQ(window->ravloContent().ravloContentPatchList().at(0).patch.id, library.patches().at(0).id);

    // Selection and filter text are no steps.
    library.setSelection(library.patches().at(4).id);
    // Both steps were undone, so the position is 0. Had the selection been recorded as a step, it
    // would now be 1.
    EXPECT_EQ(libraryHistory().index(), 0);
}

TEST_F(HistoryTest, DeletedRowComesBackOnDiskInItsPlaceAndGoesAgain)
{
    // A copy, because the row is about to go and its id and name are needed afterwards to work out
    // the path of its file.
    const RavloPatch gone = library.patches().at(2);
    const QByteArray bytes = historyFileBytes(patchFile(gone));
    ASSERT_FALSE(bytes.isEmpty());
    // The patch to be deleted is made the default, so the delete has to clear two things and its
    // undo has to restore both.
    library.restoreDefaultPatch(gone.id);
    select(2);
    pane()->listView()->setFocus();
    QTest::keyClick(pane()->listView(), Qt::Key_Delete);
    ASSERT_NE(pane()->deleteConfirmation(), nullptr);
    pane()->deleteConfirmation()->press(QStringLiteral("Yes"));
    ASSERT_EQ(library.count(), 4);
    // Checked without waiting for pending saves: a delete has to reach the disk at once, and so do
    // its undo and redo below.
    EXPECT_FALSE(QFileInfo::exists(patchFile(gone)));
    EXPECT_EQ(library.defaultPatch(), std::nullopt);
    EXPECT_EQ(undoText(), QStringLiteral("Undo Delete Patch"));

    QTest::keyClick(pane()->listView(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(library.count(), 5);
    EXPECT_EQ(library.patches().at(2).id, gone.id) << "back in its place";
    EXPECT_EQ(library.selection(), gone.id) << "and selected, so it shows";
    EXPECT_EQ(library.defaultPatch(), gone.id);
    EXPECT_EQ(historyFileBytes(patchFile(gone)), bytes) << "written again from the kept blocks, at once";
    // The document is read from the disk, because the library in memory would not show whether the
    // restored order was written as well.
    const std::optional<LibraryDocument> onDisk = LibraryDocument::read(
        historyFileBytes(dir.path() + QStringLiteral("/lib/") + LibraryStorageManager::kDocumentName));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(historyIdsOf(onDisk->patches), historyIdsOf(library.patches()));

    QTest::keyClick(pane()->listView(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(library.count(), 4);
    EXPECT_FALSE(QFileInfo::exists(patchFile(gone)));
}

// A new window reads the library directory again. Found as this program left it, the history
// stays one for every window; changed behind the program's back, it is forgotten, since its
// steps no longer describe the library.
TEST_F(HistoryTest, ANewWindowKeepsTheHistoryUnlessTheDirectoryChangedBehindIt)
{
    const RavloPatch gone = library.patches().at(1);
    select(1);
    QTest::keyClick(pane()->listView(), Qt::Key_Delete);
    ASSERT_NE(pane()->deleteConfirmation(), nullptr);
    pane()->deleteConfirmation()->press(QStringLiteral("Yes"));
    ASSERT_EQ(library.count(), 4);
    // What is on disk must match the library before the next window reads it; a save still on its
    // way could look like a change made by someone else.
    storage->waitForPendingSaves();

    auto second = std::make_unique<ContentView>(library, *storage, &dialogs);
    second->loadLibrary();
    storage->waitForPendingSaves();
    EXPECT_EQ(libraryHistory().count(), 1);
    EXPECT_EQ(undoText(), QStringLiteral("Undo Delete Patch"));
    undo();
    ASSERT_EQ(library.count(), 5);
    EXPECT_EQ(library.patches().at(1).id, gone.id);
    EXPECT_TRUE(QFileInfo::exists(patchFile(gone)));

    // Another program renames a patch in the document while the window runs.
    storage->waitForPendingSaves();
    const QString documentPath = dir.path() + QStringLiteral("/lib/") + LibraryStorageManager::kDocumentName;
    std::optional<LibraryDocument> onDisk = LibraryDocument::read(historyFileBytes(documentPath));
    ASSERT_TRUE(onDisk);
    onDisk->patches[0].name = QStringLiteral("Renamed elsewhere");
    QFile file(documentPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(file.write(onDisk->toJsonText()) > 0);
    // Closing flushes the text to disk, so the third window reads all of it.
    file.close();
    auto third = std::make_unique<ContentView>(library, *storage, &dialogs);
    third->loadLibrary();
    storage->waitForPendingSaves();
    EXPECT_EQ(library.patches().at(0).name, QStringLiteral("Renamed elsewhere"));
    // The rename elsewhere touched another patch than the step: the delete can be made again, and
    // making it again leaves that rename alone.
    ASSERT_EQ(libraryHistory().count(), 1);
    // The delete was undone further up, so the one step in the history is waiting to be redone.
    ASSERT_TRUE(edit->redoAction()->isEnabled());
    edit->redoAction()->trigger();
    EXPECT_EQ(library.count(), 4);
    EXPECT_FALSE(library.indexOf(gone.id));
    EXPECT_EQ(library.patches().at(0).name, QStringLiteral("Renamed elsewhere"));
}

TEST_F(HistoryTest, ManyDeletedAtOnceAreOneStepCountedInItsTitle)
{
    library.setIsMultiSel(true);
    // Every other one of the five, so the undo has to put rows back at the start, in the middle
    // and at the end. Comparing the ids in order checks those places.
    for (qsizetype i : {0, 2, 4}) {
        library.setMultiSelection(library.patches().at(i).id, true);
    }
    const QList<PatchId> before = historyIdsOf(library.patches());
    library.setDeleteConfirm(true);
    pane()->deleteConfirmation()->press(QStringLiteral("Yes"));
    ASSERT_EQ(library.count(), 2);
    EXPECT_EQ(undoText(), QStringLiteral("Undo Delete 3 Patches"));
    undo();
    EXPECT_EQ(historyIdsOf(library.patches()), before);
    for (const RavloPatch& p : library.patches()) {
        EXPECT_TRUE(QFileInfo::exists(patchFile(p))) << p.name.toStdString();
    }
}

TEST_F(HistoryTest, AChangedBankShowsInTheTitleAndClosingAsksFirst)
{
    EXPECT_FALSE(window->isWindowModified());
    window->ravloContent().createNew(library.patches().at(0));
    ContentListModel* slotModel = contentPane()->model();
    QAbstractItemModel* rows = pane()->listView()->model();
    std::unique_ptr<QMimeData> mime(rows->mimeData({rows->index(1, 0)}));
    slotModel->dropMimeData(mime.get(), Qt::CopyAction, -1, 0, slotModel->index(3));
    EXPECT_TRUE(window->isWindowModified());
    // The title is read from the window's handle, since that is the text shown, with the mark for
    // changes filled in. `windowTitle()` would return it with the placeholder still in it.
    EXPECT_EQ(window->windowHandle()->title(), QStringLiteral("Untitled bank* \u2014 Ravlo Library Manager"));
    contentHistory().undo();
    EXPECT_FALSE(window->isWindowModified()) << "back to the bank as it was made";
    contentHistory().redo();
    ASSERT_TRUE(window->isWindowModified());

    QString asked;
    // Scheduled before `close()`, which returns only after the question has been answered.
    answerNextQuestion(QStringLiteral("Cancel"), &asked);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(asked, QStringLiteral("Save changes to the bank before closing?"));
    EXPECT_TRUE(window->isVisible());

    // Export with the dialog cancelled writes nothing: the window stays.
    asked.clear();
    answerNextQuestion(QStringLiteral("Export"), &asked);
    dialogs.saveAnswer.reset();
    EXPECT_FALSE(window->close());
    EXPECT_EQ(asked, UnsavedBanks::question());
    EXPECT_TRUE(window->isWindowModified());

    // Export written: the bank is saved and the window goes.
    const QString target = dir.path() + QStringLiteral("/out.prst");
    dialogs.saveAnswer = target;
    answerNextQuestion(QStringLiteral("Export"), &asked);
    // Becomes null when the window is destroyed, which makes the deletion visible without touching
    // the dead object.
    QPointer<ContentView> closing = window;
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(QFileInfo::exists(target));
    // A deletion that was put off is not carried out by ordinary event handling from here, so it
    // is asked for by name.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    // Null by now, which keeps the fixture from deleting the window again.
    window = closing.data();
}

TEST_F(HistoryTest, AnImportedOrExportedBankClosesWithoutAQuestionAndDiscardLetsItGo)
{
    dialogs.openAnswer = writeBank(dir.filePath(QStringLiteral("bank.prst")), 6);
    contentPane()->importFile();
    EXPECT_EQ(window->ravloContent().ravloContentPatchList().size(), 6);
    EXPECT_FALSE(window->isWindowModified()) << "as imported";
    EXPECT_EQ(contentHistory().undoText(), QStringLiteral("Import"));
    // Reset works on the selected slots. With one slot selected and a library patch as the
    // default, the bank differs from the imported file afterwards.
    window->ravloContent().setSelections({window->ravloContent().ravloContentPatchList().at(0).id});
    library.restoreDefaultPatch(library.patches().at(0).id);
    contentPane()->reset();
    EXPECT_TRUE(window->isWindowModified());

    QString asked;
    answerNextQuestion(QStringLiteral("Discard"), &asked);
    QPointer<ContentView> closing = window;
    EXPECT_TRUE(window->close());
    EXPECT_EQ(asked, UnsavedBanks::question());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    window = closing.data();
}

TEST_F(HistoryTest, QuittingAsksOnceForEveryChangedWindow)
{
    auto* second = new ContentView(library, *storage, &dialogs);
    second->show();
    for (ContentView* w : {window, second}) {
        w->ravloContent().createNew(library.patches().at(0));
        // `record` is given the change as a function and runs it itself. Calling `actionMove` on
        // its own would leave no step behind.
        ContentUndoStack::of(w->ravloContent()).record(ContentStep::Kind::moveSlots, [w] {
            w->ravloContent().actionMove({0}, 3);
        });
        ASSERT_TRUE(w->isWindowModified());
    }
    int questions = 0;
    QString asked;
    std::function<void()> count = [&] {
        if (QApplication::activeModalWidget()) {
            ++questions;
        }
    };
    // Scheduled ahead of the answer, so that it looks while the question is still open and before
    // Cancel closes it.
    QTimer::singleShot(0, count);
    answerNextQuestion(QStringLiteral("Cancel"), &asked);
    EXPECT_FALSE(UnsavedBanks::confirmQuit());
    EXPECT_EQ(questions, 1);

    answerNextQuestion(QStringLiteral("Discard"), &asked);
    EXPECT_TRUE(UnsavedBanks::confirmQuit());
    // Discard counts for both windows: neither is marked as changed afterwards, which is why the
    // close below does not ask.
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_FALSE(second->isWindowModified());
    // Closing them now asks nothing more (no question is answered here: one would block).
    EXPECT_TRUE(second->close());
    // The fixture deletes only `window`, so the second one has to go here, while the library and
    // the storage it uses still exist.
    delete second;
}

TEST_F(HistoryTest, TheOldestStepsGoBeyondTheByteBound)
{
    LibraryUndoStack& history = LibraryUndoStack::of(library, *storage);
    // One byte is less than a step takes, so each new step pushes out those before it. The newest
    // stays even though it is over the bound by itself.
    history.setMaxKeptBytes(1);
    for (int i = 0; i < 3; ++i) {
        select(0);
        pane()->findChild<QPushButton*>(QStringLiteral("duplicateButton"))->click();
    }
    EXPECT_EQ(library.count(), 8);
    EXPECT_EQ(history.count(), 1) << "only the newest step is kept";
    EXPECT_EQ(undoText(), QStringLiteral("Undo Duplicate Patch"));
    undo();
    // Three duplicates made eight patches of five. Only one step is left to undo, so it stops at
    // seven.
    EXPECT_EQ(library.count(), 7);
    EXPECT_FALSE(edit->undoAction()->isEnabled());
    history.setMaxKeptBytes(BoundedUndoStack::kMaxKeptBytes);
    // This limit counts steps and is separate from the bound on bytes.
    EXPECT_EQ(history.undoLimit(), 1000);
}

} // namespace

namespace {

TEST_F(HistoryTest, PatchFilesStillBeingReadArriveBeforeAChangeIsRecorded)
{
    // The contents by path as they were before the reading, to compare with what undo writes back.
    QMap<QString, QByteArray> files;
    for (const RavloPatch& p : library.patches()) {
        files.insert(patchFile(p), historyFileBytes(patchFile(p)));
    }
    // The library read again: records at once, blocks in the background.
    ASSERT_TRUE(storage->startLoading(library));
    ASSERT_TRUE(library.blocksPending());
    // No event is handled before the delete: the end of the reading cannot come in between.
    library.setSelection(library.patches().at(1).id);
    // The step has to hold the patch's blocks. Recorded while they were still missing, it would
    // bring back a patch without data, and its file could not be written again.
    library.setDeleteConfirm(true);
    pane()->deleteConfirmation()->press(QStringLiteral("Yes"));
    ASSERT_EQ(library.count(), 4);
    EXPECT_EQ(undoText(), QStringLiteral("Undo Delete Patch"));
    undo();
    ASSERT_EQ(library.count(), 5);
    for (const RavloPatch& p : library.patches()) {
        EXPECT_TRUE(p.patchData.has_value()) << p.name.toStdString();
        EXPECT_EQ(historyFileBytes(patchFile(p)), files.value(patchFile(p))) << p.name.toStdString();
    }
}

} // namespace

TEST_F(HistoryTest, ANewBankIsUnchangedUntilTouchedAndTheCloseQuestionNamesTheBank)
{
    library.restoreDefaultPatch(library.patches().at(1).id);
    contentPane()->newContent();
    ASSERT_EQ(window->ravloContent().ravloContentPatchList().size(), 99);
    EXPECT_FALSE(window->isWindowModified()) << "99 default patches hold nothing to lose";
    EXPECT_EQ(contentHistory().undoText(), QStringLiteral("New Bank")) << "and New can still be taken back";

    // A drop of another patch changes it.
    ContentListModel* slotModel = contentPane()->model();
    QAbstractItemModel* rows = pane()->listView()->model();
    std::unique_ptr<QMimeData> mime(rows->mimeData({rows->index(3, 0)}));
    // Row 3 is not the default patch, which is row 1, so the slot really changes; dropping the
    // default would put in what is already there.
    slotModel->dropMimeData(mime.get(), Qt::CopyAction, -1, 0, slotModel->index(2));
    ASSERT_TRUE(window->isWindowModified());
    QString asked;
    QString details;
    answerNextQuestion(QStringLiteral("Cancel"), &asked, &details);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(details, QStringLiteral("\u201cUntitled bank\u201d has changes that were not exported."));

    dialogs.openAnswer = writeBank(dir.filePath(QStringLiteral("live set.prst")), 6);
    contentPane()->importFile();
    std::unique_ptr<QMimeData> again(rows->mimeData({rows->index(3, 0)}));
    slotModel->dropMimeData(again.get(), Qt::CopyAction, -1, 0, slotModel->index(0));
    ASSERT_TRUE(window->isWindowModified());
    answerNextQuestion(QStringLiteral("Cancel"), &asked, &details);
    EXPECT_FALSE(window->close());
    // The bank is now named after the imported file, without its folder.
    EXPECT_EQ(details, QStringLiteral("\u201clive set.prst\u201d has changes that were not exported."));
    // With more than one bank the text starts with their number and lists the names in the order
    // given.
    EXPECT_EQ(UnsavedBanks::banksText({QStringLiteral("a.prst"), QStringLiteral("Untitled bank")}),
              QStringLiteral("2 banks have changes that were not exported: \u201ca.prst\u201d, "
                             "\u201cUntitled bank\u201d."));
}

TEST_F(HistoryTest, AResetThatChangesNothingIsNoStep)
{
    library.restoreDefaultPatch(library.patches().at(0).id);
    RavloContent& content = window->ravloContent();
    content.createNew(library.patches().at(0));
    // Counted after the bank was made, so the checks below do not depend on whether making it left
    // a step.
    const int steps = contentHistory().count();
    // The id of the slot, not of the patch in it. A slot that was filled again with an equal patch
    // could be told by a new id.
    const QUuid first = content.ravloContentPatchList().at(0).id;
    content.setSelections({first, content.ravloContentPatchList().at(1).id});
    contentPane()->reset();
    EXPECT_EQ(contentHistory().count(), steps) << "every selected slot already held the default patch";
    EXPECT_EQ(content.ravloContentPatchList().at(0).id, first) << "the slot was left alone";

    // One slot of the two holds another patch: one step, and only that slot changes.
    content.replace(content.ravloContentPatchList().at(1).id, library.patches().at(2));
    // Read only after the replacement, so that the selection names the slot as it is now.
    const QUuid second = content.ravloContentPatchList().at(1).id;
    content.setSelections({first, second});
    contentPane()->reset();
    // Exactly one more: the direct `replace` above leaves no step, and the reset of two slots
    // counts as one.
    EXPECT_EQ(contentHistory().count(), steps + 1);
    EXPECT_EQ(content.ravloContentPatchList().at(0).id, first);
    EXPECT_EQ(content.ravloContentPatchList().at(1).patch.id, library.patches().at(0).id);
}

// Alt+E with the focus in a bank: the menu bar takes the focus while the menu is open, and the
// entries must still name the bank's step, the one Return then takes back.
TEST_F(HistoryTest, TheEditMenuOpenedFromTheKeyboardNamesTheStepOfThePaneThatHadTheFocus)
{
    library.restoreDefaultPatch(library.patches().at(0).id);
    window->ravloContent().createNew(library.patches().at(1));
    window->ravloContent().setSelections({window->ravloContent().ravloContentPatchList().at(4).id});
    contentPane()->reset();
    select(2);
    // Gives the library a newer step with a different title, so the menu's text shows which of the
    // two histories it follows.
    pane()->setDefaultPatch(library.patches().at(2).id);
    ASSERT_EQ(libraryHistory().undoText(), QStringLiteral("Set Default Patch"));

    contentPane()->listView()->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(undoText(), QStringLiteral("Undo Reset Slots"));
    // Puts the focus where it is while the menu is open, without opening it, since an open menu
    // could hold up the test.
    window->menuBar()->setFocus(Qt::MenuBarFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(undoText(), QStringLiteral("Undo Reset Slots"));
    undo();
    // Slot 4 held patch 1 when the bank was made, and the reset had put patch 0 there.
    EXPECT_EQ(window->ravloContent().ravloContentPatchList().at(4).patch.id, library.patches().at(1).id);
    EXPECT_EQ(library.defaultPatch(), std::optional<PatchId>(library.patches().at(2).id))
        << "the library's step stays";
}

// A delete, its Undo and its Redo each say in the status bar what happened; a duplicate is selected
// and named there.
TEST_F(HistoryTest, DeleteUndoRedoAndDuplicateSayWhatTheyDid)
{
    const auto status = [this] { return window->statusBar()->currentMessage(); };
    library.setIsMultiSel(true);
    for (qsizetype i : {1, 3}) {
        library.setMultiSelection(library.patches().at(i).id, true);
    }
    library.setDeleteConfirm(true);
    pane()->deleteConfirmation()->press(QStringLiteral("Yes"));
    ASSERT_EQ(library.count(), 3);
    EXPECT_EQ(status(), QStringLiteral("Deleted 2 patches. Undo brings them back."));
    undo();
    EXPECT_EQ(status(), QStringLiteral("Undone: Delete 2 Patches. Redo makes it again."));
    redo();
    EXPECT_EQ(status(), QStringLiteral("Redone: Delete 2 Patches. Undo takes it back."));
    undo();

    // With several still selectable at once, the next delete would go by the marked rows and not
    // by the single selection.
    library.setIsMultiSel(false);
    select(0);
    library.setDeleteConfirm(true);
    pane()->deleteConfirmation()->press(QStringLiteral("Yes"));
    EXPECT_EQ(status(), QStringLiteral("Deleted 1 patch. Undo brings it back."));
    undo();

    select(1);
    const QString original = library.patches().at(1).name;
    pane()->duplicateSelected();
    ASSERT_EQ(library.count(), 6);
    // The copy is added at the end, so it is the last of the six patches.
    EXPECT_EQ(library.selection(), std::optional<PatchId>(library.patches().constLast().id))
        << "the copy is selected";
    // Only the beginning is compared, so the test does not depend on the name the copy is given.
    EXPECT_TRUE(status().startsWith(QStringLiteral("Duplicated \u201c%1\u201d as").arg(original)));
}

// A bank imported or exported in a window goes to the top of File ▸ Open Recent.
TEST_F(HistoryTest, ImportedAndExportedBanksComeFirstInOpenRecent)
{
    // The list is shared by the whole program, so it is pointed at this test's own store. That has
    // to be undone at the end, because the store is destroyed with the fixture.
    RecentBanks::setStore(&store);
    dialogs.openAnswer = writeBank(dir.filePath(QStringLiteral("in.prst")), 6);
    contentPane()->importFile();
    EXPECT_EQ(RecentBanks::instance().files(), QStringList{*dialogs.openAnswer});
    dialogs.saveAnswer = dir.filePath(QStringLiteral("out.prst"));
    ASSERT_TRUE(window->exportBank());
    // The newest comes first: the exported bank goes above the imported one, which stays in the
    // list.
    EXPECT_EQ(RecentBanks::instance().files(), (QStringList{*dialogs.saveAnswer, *dialogs.openAnswer}));
    RecentBanks::setStore(nullptr);
}
