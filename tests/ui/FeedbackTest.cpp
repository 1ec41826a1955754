// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppTestSupport.h"
#include "ContentTestSupport.h"
#include "LibraryTestSupport.h"
#include "app/Ravlo_Library_ManagerApp.h"
#include "library/LibraryViewFilter.h"
#include "storage/FolderRevealer.h"
#include "ui/content/RavloContentView.h"
#include "ui/detail/RavloPatchDetailView.h"
#include "ui/library/LibraryListModel.h"
#include "ui/library/RavloLibraryView.h"
#include "ui/menu/RavloLibraryManagerMenu.h"
#include "ui/platform/ColorSchemes.h"
#include "ui/platform/FlagAlert.h"
#include "ui/platform/WebPageOpener.h"
#include "ui/window/ContentView.h"
#include "ui/window/FocusedContent.h"
#include "ui/window/LibraryContentMainView.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStatusBar>
#include <QWindow>
#include <gtest/gtest.h>

// Runs the real application and checks what a user is told and shown: alert texts, window titles,
// status bar messages, list scrolling and uncut labels. A test first prepares files or a stored
// library, then calls start(), and afterwards drives the app through menu actions, button clicks
// or error flags on the storage. The helpers look windows up by index, so they need a started app
// and an index below the window count. A test that exports sets the save dialog's answer before
// triggering the command, because the result is checked straight after the trigger.
class FeedbackTest : public AppFixture
{
protected:
    void start(const QStringList& files = {}) { startApp(files); }

    RavloContentView* contentPane(int window) const
    {
        return app->windows().at(window)->mainView()->contentPane();
    }
    QString status(int window) const { return app->windows().at(window)->statusBar()->currentMessage(); }
};

TEST_F(FeedbackTest, TwoBadFilesOnTheCommandLineEachSayWhichFileAndWhy)
{
    // This path is only named and not created, which gives the "does not exist" case; readme.txt
    // below does exist but holds no preset data.
    const QString missing = dir.filePath(QStringLiteral("missing.prst"));
    const QString text = dir.filePath(QStringLiteral("readme.txt"));
    {
        // The inner scope destroys the QFile, which flushes and closes it, so the text is on disk
        // before the app opens it.
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("hello, this is no bank");
    }
    start({missing, text});
    // One window opens per file, in command line order: window 0 belongs to missing.prst and
    // window 1 to readme.txt. This is an ASSERT because the loop below indexes both.
    ASSERT_EQ(app->windows().size(), 2);
    // The informative text is the full path, a line break, then the reason, so two alerts on
    // screen can be told apart.
    const QString expected[] = {missing + QStringLiteral("\nThe file does not exist."),
                                text + QStringLiteral("\nIt is not a Ravlo preset file.")};
    for (int w = 0; w < 2; ++w) {
        QMessageBox* box = contentPane(w)->alert(RavloContentView::Alert::openError)->box();
        ASSERT_NE(box, nullptr) << w;
        EXPECT_EQ(box->text(), QStringLiteral("Could not import file")) << "the alert's own text stays";
        EXPECT_EQ(box->informativeText(), expected[w]);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Ravlo Library Manager"))
            << "not the message, cut short";
        // A failed import leaves the window with an untitled bank; the rejected file's name must
        // not reach the title.
        EXPECT_EQ(app->windows()[w]->windowHandle()->title(),
                  QStringLiteral("Untitled bank \u2014 Ravlo Library Manager"));
    }
}

TEST_F(FeedbackTest, TheTitleNamesTheBankOfThatWindowAndTheStatusBarConfirmsExports)
{
    const QString bank = writeBank(dir.filePath(QStringLiteral("bank.prst")), 99);
    start({bank});
    // The second window gets no file, so its title and status bar serve as the control for what
    // happens in window 0.
    app->openWindow();
    ASSERT_EQ(app->windows().size(), 2);
    EXPECT_EQ(app->windows()[0]->windowHandle()->title(),
              QStringLiteral("bank.prst \u2014 Ravlo Library Manager"));
    EXPECT_EQ(app->windows()[1]->windowHandle()->title(),
              QStringLiteral("Untitled bank \u2014 Ravlo Library Manager"));
    EXPECT_EQ(status(0), QStringLiteral("Imported 99 patches from bank.prst"));

    // The menu command carries no window of its own and acts on the focused one, so window 0 has
    // to be active before the export is triggered.
    app->focused().activate(app->windows()[0]);
    dialogs.saveAnswer = dir.filePath(QStringLiteral("live set.prst"));
    app->menu().action(RavloLibraryManagerMenu::Command::exportFile)->trigger();
    EXPECT_EQ(status(0), QStringLiteral("Exported 99 patches to live set.prst"));
    // After the export the bank goes by the file it was saved to, so the title changes from
    // bank.prst to live set.prst.
    EXPECT_EQ(app->windows()[0]->windowHandle()->title(),
              QStringLiteral("live set.prst \u2014 Ravlo Library Manager"));
    EXPECT_TRUE(status(1).isEmpty()) << "the other window heard nothing";
}

TEST_F(FeedbackTest, DuplicateAndExportOnePatchConfirmInTheStatusBarAndTheCopyComesIntoView)
{
    {
        RavloLibrary saved;
        for (const RavloPatch& p : syntheticPatches(120, 3)) {
            saved.append(p, false, false, -1, std::nullopt);
        }
        storage->save(saved);
        // Saving may still be pending when save() returns; waiting here makes sure start() finds
        // the 120 patches.
        storage->waitForPendingSaves();
    }
    start();
    ContentView* window = app->windows().constFirst();
    window->resize(1100, 600);
    // Lets the resize and layout take effect, so that the visibility checks below use the list's
    // real geometry.
    QCoreApplication::processEvents();
    ASSERT_EQ(library.count(), 120);
    library.setSelection(library.patches()[0].id);

    for (int round = 0; round < 2; ++round) {
        // Read before duplicating, because the command moves the selection to the copy. The second
        // round therefore duplicates the first round's copy, not patch 0.
        const QString original = library.getPatchFromId(library.selection()).patch->name;
        // Once through the pane's button, once through the menu entry.
        if (round == 0) {
            window->findChild<QPushButton*>(QStringLiteral("duplicateButton"))->click();
        } else {
            app->menu().action(RavloLibraryManagerMenu::Command::duplicatePatch)->trigger();
        }
        // 120 patches plus one copy per finished round: 121 in round 0, 122 in round 1.
        ASSERT_EQ(library.count(), 121 + round);
        const RavloPatch& copy = library.patches().constLast();
        EXPECT_EQ(window->statusBar()->currentMessage(),
                  QStringLiteral("Duplicated \u201c%1\u201d as \u201c%2\u201d").arg(original, copy.name));
        QListView* list = window->findChild<QListView*>(QStringLiteral("libraryList"));
        auto* model = qobject_cast<LibraryListModel*>(list->model());
        const std::optional<int> row = model->rowOf(copy.id);
        ASSERT_TRUE(row.has_value());
        // Both rectangles are in viewport coordinates, and a row scrolled out of sight lies
        // outside the viewport's. A partly visible row is enough to pass.
        EXPECT_TRUE(list->viewport()->rect().intersects(list->visualRect(model->index(*row))))
            << "the new copy is in view, at the end of a long library";
        EXPECT_EQ(library.selection(), std::optional<PatchId>(copy.id)) << "and selected";
    }
    // The last patch is the second copy, which is still selected and so is the one that the
    // single-patch export writes.
    const QString copyName = library.patches().constLast().name;

    dialogs.saveAnswer = dir.filePath(QStringLiteral("one.prst"));
    app->menu().action(RavloLibraryManagerMenu::Command::exportOnePatch)->trigger();
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QStringLiteral("Exported \u201c%1\u201d to one.prst").arg(copyName));
    EXPECT_FALSE(storage->writeError());
}

TEST_F(FeedbackTest, LibraryAlertsNameTheLibraryFolderOrTheFileTheyConcern)
{
    start();
    RavloLibraryView* pane = app->windows().constFirst()->mainView()->libraryPane();
    const QString folder =
        QStringLiteral("Library folder: ") + QDir::toNativeSeparators(storage->libDirectory());
    // The flag is raised directly on the storage, so the alert is tested without needing a folder
    // that really fails.
    storage->setReadError(true);
    ASSERT_NE(pane->readErrorAlert()->box(), nullptr);
    EXPECT_EQ(pane->readErrorAlert()->box()->text(),
              QStringLiteral("Could not access to library directory."));
    EXPECT_EQ(pane->readErrorAlert()->box()->informativeText(), folder);
    storage->setReadError(false);

    // No detail has been set at this point, so the alert falls back to naming the library folder.
    storage->setWriteError(true);
    ASSERT_NE(pane->writeErrorAlert()->box(), nullptr);
    EXPECT_EQ(pane->writeErrorAlert()->box()->informativeText(), folder);
    storage->setWriteError(false);

    // The detail is in place before the flag goes up again, and its file and reason then replace
    // the folder line.
    storage->setWriteErrorDetail(QStringLiteral("/x/one.prst\nThe disk is full."));
    storage->setWriteError(true);
    ASSERT_NE(pane->writeErrorAlert()->box(), nullptr);
    EXPECT_EQ(pane->writeErrorAlert()->box()->text(),
              QStringLiteral("Could not save one or more library files"));
    EXPECT_EQ(pane->writeErrorAlert()->box()->informativeText(),
              QStringLiteral("/x/one.prst\nThe disk is full."));
}

TEST_F(FeedbackTest, FindSimilarBringsTheMatchesIntoViewAndShowCheckedOnlyListsThemTogether)
{
    {
        RavloLibrary saved;
        for (const RavloPatch& p : syntheticPatches(120, 8)) {
            saved.append(p, false, false, -1, std::nullopt);
        }
        storage->save(saved);
        storage->waitForPendingSaves();
    }
    start();
    ContentView* window = app->windows().constFirst();
    window->resize(1100, 600);
    QCoreApplication::processEvents();
    // The same sound under another name, at the very end.
    library.setSelection(library.patches()[110].id);
    // The copy of patch 110 is appended at index 120, which gives exactly one pair with the same
    // sound, ten rows apart.
    window->findChild<QPushButton*>(QStringLiteral("duplicateButton"))->click();
    ASSERT_EQ(library.count(), 121);
    library.setSelection(library.patches()[120].id);
    QListView* list = window->findChild<QListView*>(QStringLiteral("libraryList"));
    auto* model = qobject_cast<LibraryListModel*>(list->model());
    // Starting from the top puts row 110 out of sight, so the later check passes only if the
    // command itself scrolls to it.
    list->scrollToTop();

    app->menu().action(RavloLibraryManagerMenu::Command::findSimilar)->trigger();
    ASSERT_TRUE(library.isMultiSel());
    // The patch that was searched from counts as a match too: 110 and 120 are both checked.
    ASSERT_EQ(library.multiSelections().count(true), 2);
    const QModelIndex first = model->index(110);
    // With nothing filtered out, model rows equal library indexes, so row 110 is patch 110.
    ASSERT_TRUE(library.multiSelections().isChecked(model->idAt(110)));
    EXPECT_TRUE(list->viewport()->rect().intersects(list->visualRect(first))) << "the first match is in view";

    QAction* checkedOnly = app->menu().action(RavloLibraryManagerMenu::Command::showCheckedOnly);
    checkedOnly->trigger();
    ASSERT_TRUE(checkedOnly->isChecked());
    // The filtered rows are renumbered without gaps: library indexes 110 and 120 become rows 0 and
    // 1, in library order.
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->idAt(0), library.patches()[110].id);
    EXPECT_EQ(model->idAt(1), library.patches()[120].id);
    EXPECT_EQ(window->mainView()->libraryPane()->filter().filterPatch.name, QString())
        << "the filter's rules stay";
    library.setMultiSelection(library.patches()[120].id, false);
    EXPECT_EQ(model->rowCount(), 1) << "an unchecked row leaves the view";
    // The action is a toggle, so a second trigger turns it off and brings back the 120 stored
    // patches and the copy.
    checkedOnly->trigger();
    EXPECT_EQ(model->rowCount(), 121);
}

TEST_F(FeedbackTest, AtTheSmallestWindowSizeNoTitleOrIdOfTheDetailPaneIsCut)
{
    {
        RavloLibrary saved;
        for (const RavloPatch& p : syntheticPatches(3, 12)) {
            saved.append(p, false, false, -1, std::nullopt);
        }
        storage->save(saved);
        storage->waitForPendingSaves();
    }
    start();
    ContentView* window = app->windows().constFirst();
    // A selected patch gives the detail pane the texts whose widths are measured below.
    library.setSelection(library.patches()[0].id);
    window->resize(200, 200); // the least the window allows
    // Handling one layout request can post others for nested widgets, so a single pass may stop
    // halfway; several passes let the sizes settle before they are measured.
    const auto settleSmall = [] {
        for (int i = 0; i < 8; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    };
    settleSmall();
    // So short that the detail pane folds away: its toggle shows it in the list's place.
    if (auto* toggle = window->findChild<QAbstractButton*>(QStringLiteral("detailToggle"));
        toggle && toggle->isVisible()) {
        // The click changes what is shown, so the layout must settle again before the pane's
        // visibility and widths are checked.
        toggle->click();
        settleSmall();
    }
    RavloPatchDetailView* detail = window->mainView()->libraryPane()->detailView();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->isVisible());
    for (const RavloPatchDetailView::Flag& flag : RavloPatchDetailView::flags()) {
        // Each flag button is found by an object name made of "flag" and its title, so the two
        // must stay in step.
        auto* button = detail->findChild<QPushButton*>(QStringLiteral("flag") + flag.title);
        ASSERT_NE(button, nullptr);
        // The title is measured in the button's own font; a narrower button would cut it.
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(flag.title))
            << flag.title.toStdString();
    }
    for (const char* name : {"idText", "versionText", "sizesText", "tailBitText"}) {
        auto* label = detail->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr);
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
    }
    auto* ravloName = detail->findChild<QLabel*>(QStringLiteral("ravloName"));
    ASSERT_NE(ravloName, nullptr);
    EXPECT_GE(ravloName->width(), ravloName->fontMetrics().horizontalAdvance(ravloName->text()));
}
