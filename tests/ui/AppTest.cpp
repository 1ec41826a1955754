// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppProcessEnvironment.h"
#include "AppTestSupport.h"
#include "ContentTestSupport.h"
#include "LibraryTestSupport.h"
#include "app/Ravlo_Library_ManagerApp.h"
#include "content/RavloContent.h"
#include "storage/FolderRevealer.h"
#include "testapp/TestReport.h"
#include "ui/content/RavloContentView.h"
#include "ui/menu/RavloLibraryManagerMenu.h"
#include "ui/platform/ColorSchemes.h"
#include "ui/platform/FlagAlert.h"
#include "ui/platform/WebPageOpener.h"
#include "ui/window/ContentView.h"
#include "ui/window/FocusedContent.h"
#include "ui/window/LibraryContentMainView.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenuBar>
#include <QProcess>
#include <QSplitter>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

// Runs the whole application inside the test process, over a temporary library folder, and checks
// its windows, menus, colours, saving and test report; the last test starts the real executable
// instead. Library and bank files are written to disk first, the application is started on them,
// and events are processed until its windows have shown and read the folder. All windows share the
// fixture's one library, while each has a bank content of its own. A library written later reaches
// memory only when another window opens, so the order of writing and opening decides what a test
// sees.
class AppTest : public AppFixture
{
protected:
    Ravlo_Library_ManagerApp& start(const QStringList& files = {}) { return startApp(files); }

    // Writes a library of `count` patches into the library directory, as an earlier run left it.
    void writeLibrary(int count)
    {
        // A separate library object is filled and saved, so the shared one in memory stays as it
        // is until a window reads the folder.
        RavloLibrary saved;
        for (const RavloPatch& p : syntheticPatches(count, 7)) {
            saved.append(p, false, false, -1, std::nullopt);
        }
        storage->save(saved);
        storage->waitForPendingSaves();
        // A fatal assertion needs a function returning void, and it leaves only this helper: the
        // calling test goes on after a failure here.
        ASSERT_FALSE(storage->writeError());
    }

    QString bank(const QString& name, int count) { return writeBank(dir.filePath(name), count); }
};

TEST_F(AppTest, FirstStartShowsOneWindowWithAnEmptyContentAndTheEmptyLibrary)
{
    start();
    ASSERT_EQ(app->windows().size(), 1);
    ContentView* window = app->windows().constFirst();
    EXPECT_TRUE(window->isVisible());
    // The title marks a changed bank with Qt's placeholder; a new window shows it without.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Untitled bank[*] \u2014 Ravlo Library Manager"));
    EXPECT_FALSE(window->isWindowModified());
    // The native window exists once the widget has been shown; the next line dereferences it.
    ASSERT_TRUE(window->windowHandle());
    EXPECT_EQ(window->windowHandle()->title(), QStringLiteral("Untitled bank \u2014 Ravlo Library Manager"));
    EXPECT_TRUE(window->libraryLoaded());
    EXPECT_TRUE(window->ravloContent().ravloContentPatchList().isEmpty());
    EXPECT_EQ(window->ravloContent().limit(), 99);
    // An empty library still holds one placeholder entry: count() is 0, yet patches() has a first
    // element, marked empty. Code that walks patches() has to expect it.
    EXPECT_EQ(library.count(), 0);
    EXPECT_TRUE(library.patches().constFirst().empty);
    RavloContentView* pane = window->mainView()->contentPane();
    for (auto which : {RavloContentView::Alert::openError, RavloContentView::Alert::saveError,
                       RavloContentView::Alert::selectDefault, RavloContentView::Alert::mixVersions,
                       RavloContentView::Alert::confirmExport}) {
        // A box exists only once its alert has been raised, so null means that nothing was
        // reported during the start.
        EXPECT_EQ(pane->alert(which)->box(), nullptr);
    }
    // A library folder without a library in it is a normal first start, not a read error.
    EXPECT_FALSE(storage->readError());
    // The content column starts at its ideal width (or the width its buttons need on one line)
    // beside the library.
    const QList<int> sizes = window->mainView()->splitter()->sizes();
    ASSERT_EQ(sizes.size(), 2);
    // The lower bound is the ideal width; the upper one is the larger of that and the pane's size
    // hint, plus 8 pixels of tolerance. With an ideal of 400 and a hint of 430, widths from 400 to
    // 438 pass.
    EXPECT_GE(sizes[0], LibraryContentMainView::kContentIdealWidth);
    EXPECT_LE(sizes[0], qMax(LibraryContentMainView::kContentIdealWidth, pane->sizeHint().width()) + 8);
    EXPECT_GT(sizes[1], sizes[0]);
    EXPECT_EQ(window->menuBar()->actions().size(), 5);
}

TEST_F(AppTest, EveryNewWindowReadsTheLibraryAgainAndHasAContentOfItsOwn)
{
    writeLibrary(3);
    start();
    EXPECT_EQ(library.count(), 3) << "the library read from disk replaces the empty one";

    app->windows().constFirst()->ravloContent().openPresetFile(bank(QStringLiteral("a.prst"), 4));
    writeLibrary(5); // changed outside this window since
    // Goes through the menu action rather than openWindow(), so the wiring of the command is
    // tested too.
    app->menu().action(RavloLibraryManagerMenu::Command::newWindow)->trigger();
    settle();
    ASSERT_EQ(app->windows().size(), 2);
    ContentView* second = app->windows()[1];
    EXPECT_TRUE(second->libraryLoaded());
    EXPECT_EQ(library.count(), 5) << "the second window read the directory again";
    EXPECT_TRUE(second->ravloContent().ravloContentPatchList().isEmpty());
    // Reading the library again must not touch the bank already open in the first window.
    EXPECT_EQ(app->windows()[0]->ravloContent().ravloContentPatchList().size(), 4);
    EXPECT_NE(&second->ravloContent(), &app->windows()[0]->ravloContent());
}

TEST_F(AppTest, EachFileOnTheCommandLineOpensInAWindowOfItsOwn)
{
    const QString notPreset = dir.filePath(QStringLiteral("readme.txt"));
    {
        // The inner block closes the file, and so flushes it, before the application opens it.
        QFile f(notPreset);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("hello");
    }
    // Windows come in the order of the files. The text file still gets its window, which stays
    // empty and carries the error.
    start({bank(QStringLiteral("a.prst"), 3), bank(QStringLiteral("b.prst"), 5), notPreset});
    ASSERT_EQ(app->windows().size(), 3);
    EXPECT_EQ(app->windows()[0]->ravloContent().ravloContentPatchList().size(), 3);
    EXPECT_EQ(app->windows()[1]->ravloContent().ravloContentPatchList().size(), 5);
    RavloContentView* third = app->windows()[2]->mainView()->contentPane();
    EXPECT_TRUE(app->windows()[2]->ravloContent().ravloContentPatchList().isEmpty());
    ASSERT_NE(third->alert(RavloContentView::Alert::openError)->box(), nullptr);
    EXPECT_EQ(third->alert(RavloContentView::Alert::openError)->box()->text(),
              QStringLiteral("Could not import file"));
    // The error belongs to the window that was given the bad file; the others show none.
    EXPECT_EQ(app->windows()[0]->mainView()->contentPane()->alert(RavloContentView::Alert::openError)->box(),
              nullptr);
}

TEST_F(AppTest, MenusActOnTheLastActivatedWindowAndOnNothingOnceAllAreClosed)
{
    start();
    ContentView* first = app->windows().constFirst();
    ContentView* second = app->openWindow();
    settle();
    EXPECT_EQ(app->focused().content(), &second->ravloContent());
    // Activates the window by a direct call, so the test does not depend on the window system
    // handing over the focus.
    app->focused().activate(first);
    EXPECT_EQ(app->focused().content(), &first->ravloContent());

    QAction* newFile = app->menu().action(RavloLibraryManagerMenu::Command::newFile);
    EXPECT_TRUE(newFile->isEnabled());
    first->close();
    settle();
    // Runs the deletions that are still waiting, which processEvents() outside an event loop can
    // leave pending, so the checks below see the state after the closed window is gone. Its
    // pointer must not be used from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app->windows().size(), 1);
    EXPECT_EQ(app->focused().content(), &second->ravloContent()) << "the window still open";
    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(app->windows().isEmpty());
    EXPECT_EQ(app->focused().content(), nullptr);
    // The action outlives the windows, so it can still be asked after the last one has closed. New
    // file and export need a content to act on and go grey; import stays available without a
    // window.
    EXPECT_FALSE(newFile->isEnabled());
    EXPECT_FALSE(app->menu().action(RavloLibraryManagerMenu::Command::exportFile)->isEnabled());
    EXPECT_TRUE(app->menu().action(RavloLibraryManagerMenu::Command::importFile)->isEnabled());
}

TEST_F(AppTest, TheColourSchemeReachesEveryOpenWindowAtOnce)
{
    store.setValue(QStringLiteral("colorScheme"), 1);
    // A preferences object created after the value is stored must pick it up: 1 stands for the
    // dark scheme.
    LibraryManagerPreferences darkPrefs(store);
    EXPECT_EQ(darkPrefs.colorScheme(), PrefColors::prefdark);

    start();
    ContentView* first = app->windows().constFirst();
    ContentView* second = app->openWindow();
    // Remembered before any scheme is set, since the system colour differs between machines and
    // the last check has to find it again.
    const QColor systemWindow = first->palette().color(QPalette::Window);
    prefs.setColorScheme(PrefColors::prefdark);
    settle();
    EXPECT_TRUE(ColorSchemes::isDark());
    for (ContentView* w : {first, second}) {
        EXPECT_EQ(w->palette().color(QPalette::Window), ColorSchemes::darkPalette().color(QPalette::Window));
    }
    prefs.setColorScheme(PrefColors::preflight);
    settle();
    EXPECT_EQ(second->palette().color(QPalette::Window),
              ColorSchemes::lightPalette().color(QPalette::Window));
    prefs.setColorScheme(PrefColors::prefsystem);
    settle();
    EXPECT_EQ(first->palette().color(QPalette::Window), systemWindow);
}

TEST_F(AppTest, PendingSavesAreWrittenBeforeTheApplicationGoesAway)
{
    writeLibrary(2);
    start();
    ASSERT_EQ(library.count(), 2);
    // With a period of one hour the delayed save cannot run by itself during the test, so only
    // flush() can have written the new name.
    storage->setSavePeriod(std::chrono::hours(1)); // a save that would come far too late
    RavloPatch renamed = library.patches()[0];
    renamed.name = QStringLiteral("Renamed");
    library.setPatch(0, renamed);
    storage->delayedSave(library);
    app->flush();
    QFile document(storage->libDirectory() + QStringLiteral("/ravlolibrary.json"));
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    // The quotes are part of the search, so only a complete JSON string matches, not a longer name
    // that contains the word.
    EXPECT_TRUE(document.readAll().contains("\"Renamed\""));
}

TEST_F(AppTest, TheTestReportListsEveryWindowsSlots)
{
    start({bank(QStringLiteral("a.prst"), 2), bank(QStringLiteral("b.prst"), 4)});
    const QString report = dir.filePath(QStringLiteral("report.txt"));
    ASSERT_TRUE(writeTestReport(report, app->windows()));
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each line holds the window's index, the slot's position and the patch name. Positions run
    // three to a group, so the fourth patch is (4 - 1) / 3 + 1 = 2 and (4 - 1) % 3 + 1 = 1,
    // written "2.1".
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("0 1.1 Patch 1\n"
                                                                "0 1.2 Patch 2\n"
                                                                "1 1.1 Patch 1\n"
                                                                "1 1.2 Patch 2\n"
                                                                "1 1.3 Patch 3\n"
                                                                "1 2.1 Patch 4\n"));
    // Missing parent folders are not created; the failure comes back as false.
    EXPECT_FALSE(writeTestReport(dir.filePath(QStringLiteral("no/such/dir/report.txt")), app->windows()));
}

// The executable itself, as a file manager starts it: one window per file, and the test report.
TEST(AppProcessTest, TheApplicationReportsEveryWindowsSlotsAndQuits)
{
    QTemporaryDir home;
    const QString a = writeBank(home.filePath(QStringLiteral("a.prst")), 2);
    // The blank in the name checks that a path with spaces arrives as one argument; QProcess
    // passes the list on without a shell.
    const QString b = writeBank(home.filePath(QStringLiteral("b b.prst")), 3);
    const QString report = home.filePath(QStringLiteral("report.txt"));
    QProcessEnvironment env = appProcessEnvironment(home);
    env.insert(QStringLiteral("RAVLO_TEST_REPORT"), report);
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(RAVLO_APP_WITH_TEST_HOOKS), {a, b});
    // False also comes back when the program could not be started at all. If the test ends here,
    // the QProcess destructor kills a process that is still running.
    ASSERT_TRUE(app.waitForFinished(60000)) << "the application did not quit by itself";
    // A crash shows in the exit status; the exit code means something only after a normal exit.
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("0 1.1 Patch 1\n"
                                                                "0 1.2 Patch 2\n"
                                                                "1 1.1 Patch 1\n"
                                                                "1 1.2 Patch 2\n"
                                                                "1 1.3 Patch 3\n"));
    // The first start made the library directory in the documents folder of that HOME, not elsewhere.
    EXPECT_TRUE(QFileInfo(home.filePath(QStringLiteral("Documents/RavloLibrary"))).isDir());
}
