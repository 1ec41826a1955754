// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ContentTestSupport.h"
#include "app/Ravlo_Library_ManagerApp.h"
#include "content/RavloContent.h"
#include "content/history/ContentStep.h"
#include "format/SPresetFile.h"
#include "library/RavloLibrary.h"
#include "storage/FolderRevealer.h"
#include "storage/LocalFileSystem.h"
#include "support/LibraryFixture.h"
#include "ui/history/ContentUndoStack.h"
#include "ui/history/UnsavedBanks.h"
#include "ui/menu/RavloLibraryManagerMenu.h"
#include "ui/platform/ColorSchemes.h"
#include "ui/platform/WebPageOpener.h"
#include "ui/window/ContentView.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs the application's own event loop in the test process, ends it with quitWithoutQuestions and
// then looks on disk for what was kept. Each case builds a fresh folder, a saved library of three
// patches and one window with a bank of three slots, then makes a library change and, in some
// cases, a bank change. While the loop runs, one timer notes and closes modal boxes and another
// ends a loop that hangs. The changes have to wait until the library is loaded, and the files are
// read only after the loop has returned.
class QuitTestNoWeb : public WebPageOpener
{
public:
    bool openUrl(const QUrl&) override { return true; }
};

class QuitTestNoReveal : public FolderRevealer
{
public:
    bool revealFolder(const QString&) override { return true; }
};

// Keeps the order of the slots, so a move shows as a different list even though the names are the
// same.
QStringList quitTestSlotNames(const RavloContent& content)
{
    QStringList names;
    for (const RavloContentPatch& slot : content.ravloContentPatchList()) {
        names << slot.patch.name;
    }
    return names;
}

struct QuitCase
{
    const char* what;
    bool bankChanged;
    // The session ends while File > Quit's own question is on screen.
    bool duringQuitQuestion;
};

// The application in this process with one window holding a bank read from a file, and a library
// change still waiting for its delayed save.
TEST(QuitWithoutQuestions, KeepsTheChangedBankAndThePendingLibrarySaveAndAsksNothing)
{
    const QuitCase cases[] = {{"bank changed", true, false},
                              {"bank as read", false, false},
                              {"bank changed, quit question open", true, true}};
    for (const QuitCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before everything that writes into it and so destroyed last: the folder goes
        // only after the application is gone.
        QTemporaryDir dir;
        MemoryPreferencesStore store;
        LibraryManagerPreferences prefs{store};
        const QString libraryDir = dir.filePath(QStringLiteral("lib"));
        prefs.setLibraryDirectory(libraryDir);
        LibraryStorageManager storage(prefs, LocalFileSystem::shared());
        {
            LibraryDocument document = makeDocument(3);
            // Puts three patches on disk before the save period is lengthened; the counts of 3 and
            // 4 below start from here.
            storage.save(document);
        }
        // Longer than a round can wait, 20 seconds for loading and 20 for the loop, so the fourth
        // patch can reach the disk only because the quit wrote it.
        storage.setSavePeriod(std::chrono::minutes(1));
        RavloLibrary library;
        ScriptedDialogs dialogs;
        QuitTestNoWeb web;
        QuitTestNoReveal reveal;
        // The application is given pointers to the dialogs and openers, so they are declared
        // before it and outlive it.
        Ravlo_Library_ManagerApp app(storage, library, prefs,
                                     Ravlo_Library_ManagerApp::Platform{&dialogs, &web, &reveal});
        const QString recovered = dir.filePath(QStringLiteral("recovered"));
        app.setRecoveryFolder(recovered);

        PresetFileBuilder builder;
        for (unsigned i = 0; i < 3; ++i) {
            builder.add(PatchSpec::make(QStringLiteral("Slot %1").arg(i), 48, 0, 900 + i));
        }
        const QString bank = dir.filePath(QStringLiteral("live set.prst"));
        ASSERT_TRUE(writeBytes(bank, builder.build()));
        app.start({bank});
        ContentView* window = app.windows().constFirst();
        const QDeadlineTimer loaded(20000);
        // Loading finishes through the event loop, so events are pumped in short slices until it
        // is done or the time is up.
        while (!window->libraryLoaded() && !loaded.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        ASSERT_TRUE(window->libraryLoaded());
        RavloContent& content = window->ravloContent();
        ASSERT_EQ(content.ravloContentPatchList().size(), 3);
        if (c.bankChanged) {
            // Moving slot 0 changes the order but not the number of slots, so a recovered file can
            // be told from the bank as it was read.
            ContentUndoStack::of(content).record(ContentStep::Kind::moveSlots,
                                                 [&content] { content.actionMove({0}, 3); });
            ASSERT_TRUE(window->isWindowModified());
        }
        ASSERT_EQ(window->isWindowModified(), c.bankChanged);
        const QStringList slotsAtQuit = quitTestSlotNames(content);
        // Turns null if the window is destroyed, so it can be tested after the loop without
        // touching freed memory.
        const QPointer<ContentView> closing(window);
        // Makes a fourth patch in memory only; the file must still hold three, or the check after
        // the quit would prove nothing.
        library.duplicateSelection(library.patches().at(0).id, storage);
        ASSERT_EQ(documentOnDisk(libraryDir)->patches.size(), 3) << "the duplicate is only waiting";

        // Any question would be a modal box: note it and close it, so the test cannot hang. In the
        // last case the user's own question is up when the session ends.
        QString asked;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&asked, &app, c] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) {
                return;
            }
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                // The first box is the user's own question. Its text is stored before the quit is
                // called, so a later tick takes the other path, and the box is left open because
                // the quit has to cope with it.
                if (c.duringQuitQuestion && asked.isEmpty()) {
                    asked = box->text();
                    app.quitWithoutQuestions();
                    return;
                }
                // Appends, so that a second question makes the text differ from the single one
                // expected.
                asked += box->text();
            }
            modal->close();
        });
        watch.start(20);
        if (c.duringQuitQuestion) {
            QAction* quit = app.menu().action(RavloLibraryManagerMenu::Command::quit);
            // Posted with no delay, so it runs once exec() has started; the watch timer keeps
            // ticking while the question is open.
            QTimer::singleShot(0, quit, &QAction::trigger);
        } else {
            QTimer::singleShot(0, &app, &Ravlo_Library_ManagerApp::quitWithoutQuestions);
        }
        // Gone with this round, so it never ends a later test's loop.
        QTimer giveUp;
        giveUp.setSingleShot(true);
        // Makes exec() return 1, so a quit that never comes fails the check for 0 instead of
        // hanging the run.
        QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        giveUp.start(20000);
        // The real loop, as the application runs it, so the quit ends it.
        EXPECT_EQ(QApplication::exec(), 0);
        watch.stop();
        // The appearance belongs to the whole process and would otherwise carry over into the next
        // round.
        ColorSchemes::apply(std::nullopt);

        EXPECT_EQ(asked, c.duringQuitQuestion ? UnsavedBanks::question() : QString())
            << "nothing was asked but the user's own question";
        ASSERT_TRUE(closing) << "windows go with the application, after every loop has ended";
        EXPECT_FALSE(closing->isWindowModified()) << "nothing left to ask about";
        EXPECT_EQ(documentOnDisk(libraryDir)->patches.size(), 4) << "the pending save was written";
        const QStringList kept = QDir(recovered).entryList(QDir::Files);
        // An unchanged bank is still whole in its own file, so no copy may be made and there is
        // nothing further to read.
        if (!c.bankChanged) {
            EXPECT_TRUE(kept.isEmpty());
            continue;
        }
        ASSERT_EQ(kept.size(), 1);
        // The recovered file keeps the bank's base name, followed by a space and a part that is
        // not checked here.
        EXPECT_TRUE(kept.constFirst().startsWith(QStringLiteral("live set ")));
        EXPECT_TRUE(kept.constFirst().endsWith(QStringLiteral(".prst")));
        const auto file = SPresetFile::fromData(fileBytes(QDir(recovered).filePath(kept.constFirst())));
        ASSERT_TRUE(file);
        QStringList names;
        for (qsizetype i = 0; i < file->patches.size(); ++i) {
            // patches and userIRs run in parallel: entry i of one belongs to entry i of the other.
            // The name is read through RavloPatch, so it compares directly with the names taken
            // from the slots.
            names << RavloPatch(file->patches[i], file->userIRs[i], file->headerDesc).name;
        }
        EXPECT_EQ(names, slotsAtQuit) << "the bank as it was changed, not as it was read";
        // Guards the check above: had the move changed nothing, the two lists would agree even for
        // a bank kept as it was read.
        EXPECT_NE(names, (QStringList{QStringLiteral("Slot 0"), QStringLiteral("Slot 1"),
                                      QStringLiteral("Slot 2")}));
    }
}

} // namespace
