// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/RecoveredBanks.h"

#include "AppTestSupport.h"
#include "content/RavloContent.h"
#include "content/history/ContentStep.h"
#include "support/LibraryFixture.h"
#include "testapp/SessionCommit.h"
#include "ui/history/ContentUndoStack.h"
#include "ui/window/ContentView.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <QTimer>

namespace {

// Follows unsaved banks over three starts of the application: one that is ended without questions,
// one that must bring the banks back, and one that must not bring them back again. The fixture's
// folder and preferences store outlive each application object, so they carry the state from one
// start to the next. Each start has to wait for the library before windows are inspected, and the
// application is destroyed before the next one is created. Banks are compared by their slot names,
// which include the bank's own name.
QStringList recoveredSlotNames(const RavloContent& content)
{
    QStringList names;
    for (const RavloContentPatch& slot : content.ravloContentPatchList()) {
        names << slot.patch.name;
    }
    return names;
}

class RecoveredBanksTest : public AppFixture
{
protected:
    RecoveredBanksTest()
    {
        // Seeds the library before any application starts, so each start has something to load.
        LibraryDocument document = makeDocument(3);
        storage->save(document);
    }

    // Writes a bank of three slots to the fixture's folder and returns its path. The name goes
    // into the slot names, so a reopened bank can be told from its neighbours.
    QString bank(const QString& name)
    {
        PresetFileBuilder builder;
        for (unsigned i = 0; i < 3; ++i) {
            // Gives the slots three consecutive numbers between 700 and 999 derived from the name:
            // a hash remainder of 7 gives 700 + 21 + i, that is 721, 722 and 723.
            builder.add(PatchSpec::make(QStringLiteral("%1 slot %2").arg(name).arg(i), 48, 0,
                                        700 + unsigned(qHash(name) % 100) * 3 + i));
        }
        const QString path = dir.filePath(name + QStringLiteral(".prst"));
        EXPECT_TRUE(writeBytes(path, builder.build()));
        return path;
    }

    // Until every window has read the library and the patch files are in: the moment the
    // library's own "Library loaded" line is shown.
    void waitForTheLibrary()
    {
        const QDeadlineTimer deadline(20000);
        // Both conditions are needed: the windows may have read the library while the storage is
        // still loading patch files, and the status line checked later appears after that.
        const auto loaded = [this] {
            for (ContentView* window : app->windows()) {
                if (!window->libraryLoaded()) {
                    return false;
                }
            }
            return !storage->loading();
        };
        while (!loaded() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        ASSERT_TRUE(loaded());
        settle();
    }

    // The session ends as a logout ends it, in the application's own loop.
    void quitWithoutQuestions()
    {
        // Queued so that it runs inside exec(); called directly, it would come before the loop it
        // is meant to end.
        QTimer::singleShot(0, app.get(), &Ravlo_Library_ManagerApp::quitWithoutQuestions);
        QTimer giveUp;
        giveUp.setSingleShot(true);
        // Ends a stuck loop with code 1, which the check on exec() reports as a failure.
        QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        giveUp.start(20000);
        ASSERT_EQ(QApplication::exec(), 0);
    }
};

// Banks kept when the application had to quit without asking open again at the next start, one
// window each after any file named, and each of those windows says so in its status bar once
// the library has loaded; the start after that opens them no more.
TEST_F(RecoveredBanksTest, KeptBanksComeBackAtTheNextStartAndAreAnnounced)
{
    struct Case
    {
        const char* what;
        int changed;   // windows whose bank changed before the quit
        int unchanged; // windows whose bank did not
        // With a file named, that file takes the first window and the recovered banks follow it.
        bool fileNamedAtNextStart;
        bool keptFilesRemovedSince;
        // Recovered windows expected at the second start: the number of changed banks, or 0 once
        // their files are gone.
        int recovered;
        const char* notice;
    };
    const Case cases[] = {
        {"one changed of two", 1, 1, false, false, 1, "Recovered 1 unsaved bank from the last session"},
        {"two changed", 2, 0, false, false, 2, "Recovered 2 unsaved banks from the last session"},
        {"two changed, a file named at the next start", 2, 0, true, false, 2,
         "Recovered 2 unsaved banks from the last session"},
        {"the kept file removed since", 1, 0, false, true, 0, ""},
    };
    // The rounds share one temporary folder, so the number goes into file and folder names, such
    // as "set1-0" and "recovered1", to keep them apart.
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++round;
        QStringList banks;
        for (int i = 0; i < c.changed + c.unchanged; ++i) {
            banks << bank(QStringLiteral("set%1-%2").arg(round).arg(i));
        }
        startApp(banks);
        const QString recoveryFolder = dir.filePath(QStringLiteral("recovered%1").arg(round));
        // Each round gets its own recovery folder, so the file counts below aren't mixed with
        // banks kept in earlier rounds.
        app->setRecoveryFolder(recoveryFolder);
        waitForTheLibrary();
        QList<QStringList> changedSlots;
        // The changed banks are the first windows: with one changed of two, window 0 is altered
        // and window 1 stays as read.
        for (int i = 0; i < c.changed; ++i) {
            RavloContent& content = app->windows().at(i)->ravloContent();
            ContentUndoStack::of(content).record(ContentStep::Kind::moveSlots,
                                                 [&content] { content.actionMove({0}, 3); });
            ASSERT_TRUE(app->windows().at(i)->isWindowModified());
            // Taken after the move, so the reopened banks are measured against the changed order
            // and not the one in the original files.
            changedSlots << recoveredSlotNames(content);
        }
        quitWithoutQuestions();
        // Destroys the first application before its traces on disk are read and the next one is
        // started.
        app.reset();
        const QStringList kept = QDir(recoveryFolder).entryList(QDir::Files, QDir::Name);
        ASSERT_EQ(kept.size(), c.changed);
        if (c.keptFilesRemovedSince) {
            // Happens between the two starts, so the next one must open no recovered bank and
            // still leave nothing pending in the store.
            ASSERT_TRUE(QDir(recoveryFolder).removeRecursively());
        }

        // Written in each round but passed to the application just where the case asks for it.
        const QString named = bank(QStringLiteral("named%1").arg(round));
        startApp(c.fileNamedAtNextStart ? QStringList{named} : QStringList{});
        waitForTheLibrary();
        const QList<ContentView*> windows = app->windows();
        const int firstRecovered = c.fileNamedAtNextStart ? 1 : 0;
        // Two recovered banks after a named file make 1 + 2 = 3 windows. With nothing to open the
        // sum is 0, and the application still shows one empty window.
        ASSERT_EQ(windows.size(), std::max(1, firstRecovered + c.recovered));
        if (c.fileNamedAtNextStart) {
            EXPECT_EQ(windows.at(0)->ravloContent().fileName(), named);
            // The notice belongs to the recovered windows, not to a file the user opened.
            EXPECT_NE(windows.at(0)->statusBar()->currentMessage(), QString::fromUtf8(c.notice));
        }
        QList<QStringList> reopenedSlots;
        for (int i = firstRecovered; i < firstRecovered + c.recovered; ++i) {
            ContentView* window = windows.at(i);
            // Both sides are made absolute, so the comparison doesn't depend on how each path was
            // written.
            EXPECT_EQ(QFileInfo(window->ravloContent().fileName()).absolutePath(),
                      QFileInfo(recoveryFolder).absoluteFilePath());
            EXPECT_EQ(window->statusBar()->currentMessage(), QString::fromUtf8(c.notice))
                << "shown after the library's own line";
            reopenedSlots << recoveredSlotNames(window->ravloContent());
        }
        if (c.recovered > 0) {
            // Sorted on both sides because the order in which recovered windows open isn't part of
            // what is tested; the order of slots within each bank still is.
            std::sort(changedSlots.begin(), changedSlots.end());
            std::sort(reopenedSlots.begin(), reopenedSlots.end());
            EXPECT_EQ(reopenedSlots, changedSlots) << "each bank as it was changed";
        } else if (!c.fileNamedAtNextStart) {
            // With the kept file gone, the single window must be empty and must not announce a
            // recovery.
            EXPECT_TRUE(windows.at(0)->ravloContent().ravloContentPatchList().isEmpty());
            EXPECT_EQ(windows.at(0)->statusBar()->currentMessage().startsWith(QStringLiteral("Recovered")),
                      false);
        }
        // Checked while the second application is still running: the pending entry must be gone
        // after loading, not merely after a clean exit.
        EXPECT_FALSE(store.contains(RecoveredBanks::kPendingKey)) << "nothing waits any more";
        app.reset();

        // The start after that: one empty window, the kept files still in their folder.
        startApp();
        waitForTheLibrary();
        ASSERT_EQ(app->windows().size(), 1);
        EXPECT_TRUE(app->windows().at(0)->ravloContent().ravloContentPatchList().isEmpty());
        // Reopening a bank doesn't delete its file: two changed banks still leave two files here,
        // and the case that removed the folder finds none.
        EXPECT_EQ(QDir(recoveryFolder).entryList(QDir::Files).size(),
                  c.keptFilesRemovedSince ? 0 : c.changed);
        // Leaves no application behind when the next round calls startApp().
        app.reset();
    }
}

// Before, the session manager's request to keep the data at a logout kept the library's changes
// only: a changed bank was lost when the session then ended the application without a signal
// (SIGKILL). The request, as Qt's platform plugin delivers it, now keeps every changed bank too
// while the windows keep their changes (the logout may be cancelled); a later request replaces the
// files; a run killed after it brings them back at the next start, and a run that goes on and
// quits once the windows' questions are answered leaves nothing to bring back.
TEST_F(RecoveredBanksTest, TheSessionManagersRequestKeepsChangedBanksTooAndALaterQuitDropsThem)
{
    const QString recoveryFolder = dir.filePath(QStringLiteral("recovered-session"));
    const auto change = [this](int window) {
        RavloContent& content = app->windows().at(window)->ravloContent();
        ContentUndoStack::of(content).record(ContentStep::Kind::moveSlots,
                                             [&content] { content.actionMove({0}, 3); });
        return recoveredSlotNames(content);
    };
    const auto keptFiles = [&] { return QDir(recoveryFolder).entryList(QDir::Files, QDir::Name); };

    startApp({bank(QStringLiteral("session-a")), bank(QStringLiteral("session-b"))});
    app->setRecoveryFolder(recoveryFolder);
    waitForTheLibrary();
    QList<QStringList> changedSlots{change(0)};
    if (!commitSessionData()) {
        GTEST_SKIP() << "this Qt has no session management";
    }
    ASSERT_EQ(keptFiles().size(), 1);
    EXPECT_TRUE(app->windows().at(0)->isWindowModified()) << "the session may go on: the change stays";
    const QString firstKept = app->keptBanks().value(0);

    changedSlots << change(1);
    ASSERT_TRUE(commitSessionData());
    ASSERT_EQ(keptFiles().size(), 2) << "one file a changed bank, the earlier request's replaced";
    EXPECT_FALSE(app->keptBanks().contains(firstKept));
    // Killed now, as a session manager may end a program that is slow to go: nothing more runs.
    app.reset();

    startApp();
    waitForTheLibrary();
    ASSERT_EQ(app->windows().size(), 2);
    QList<QStringList> reopenedSlots;
    for (ContentView* window : app->windows()) {
        EXPECT_EQ(window->statusBar()->currentMessage(), RecoveredBanks::noticeText(2));
        reopenedSlots << recoveredSlotNames(window->ravloContent());
    }
    std::sort(changedSlots.begin(), changedSlots.end());
    std::sort(reopenedSlots.begin(), reopenedSlots.end());
    EXPECT_EQ(reopenedSlots, changedSlots) << "each bank as it was when the session asked";
    app.reset();
    ASSERT_TRUE(QDir(recoveryFolder).removeRecursively());

    // A logout that is cancelled: the user goes on, answers the windows' questions and quits.
    startApp({bank(QStringLiteral("session-c"))});
    app->setRecoveryFolder(recoveryFolder);
    waitForTheLibrary();
    change(0);
    ASSERT_TRUE(commitSessionData());
    ASSERT_EQ(keptFiles().size(), 1);
    ASSERT_TRUE(store.contains(RecoveredBanks::kPendingKey));
    app->windows().at(0)->discardChanges();
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    ASSERT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(keptFiles().isEmpty());
    EXPECT_FALSE(store.contains(RecoveredBanks::kPendingKey));
    app.reset();
    startApp();
    waitForTheLibrary();
    EXPECT_EQ(app->windows().size(), 1) << "no bank comes back";
}

} // namespace
