// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppTestSupport.h"
#include "LibraryTestSupport.h"
#include "ServingProcess.h"
#include "app/Ravlo_Library_ManagerApp.h"
#include "app/SingleInstance.h"
#include "format/SPresetFile.h"
#include "library/collections/DocumentCollections.h"
#include "support/LibraryFixture.h"
#include "support/SmallFileSystem.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/platform/ColorSchemes.h"
#include "ui/window/ContentView.h"

#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A collection that does not exist and one without patches both give an empty list; a test that
// has to tell them apart asks findByName() for null.
QList<PatchId> membersOf(const PatchCollections& collections, const QString& name)
{
    const PatchCollection* found = collections.findByName(name);
    return found ? found->patches : QList<PatchId>{};
}

// The collections are parsed out of the saved document's extra data. A missing document or
// unreadable collections give an empty list, so a check that expects members fails.
QList<PatchId> membersOnDisk(const QString& directory, const QString& name)
{
    const auto document = documentOnDisk(directory);
    if (!document) {
        return {};
    }
    const auto collections = DocumentCollections::of(document->extra);
    return collections ? membersOf(*collections, name) : QList<PatchId>{};
}

// The running application in this process, holding a library of six patches; the tool is the real
// program, run as a process of its own.
class HandedOverCollections : public ::testing::Test
{
protected:
    // The runtime directory is set twice on purpose. env was copied from the system environment
    // when the members were initialised, before this body runs, so qputenv() reaches this process
    // but not the copy handed to the tool. Both have to name the same directory. HOME and the
    // configuration directory point into the temporary folder to keep the tool away from the
    // user's own files.
    HandedOverCollections()
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    // quit() comes first, while the storage, the library and the temporary directories that the
    // application works with still exist.
    ~HandedOverCollections() override
    {
        quit();
        ColorSchemes::apply(std::nullopt);
        qunsetenv("XDG_RUNTIME_DIR");
    }

    // Saves the six patches in `directory` (with `collections`), then starts the application on
    // it: with its first window, or (`withWindow` false) listening only, as before its window opens.
    void startOn(const QString& directory, const PatchCollections& collections = {}, bool withWindow = true)
    {
        libraryDirectory = directory;
        prefs.setLibraryDirectory(directory);
        storage = std::make_unique<LibraryStorageManager>(prefs, LocalFileSystem::shared());
        storage->setSavePeriod(std::chrono::milliseconds(10));
        // The same arguments give the same patches, which lets a test work out an id with
        // syntheticPatches(6, 31) before this method has filled ids.
        const QList<RavloPatch> patches = syntheticPatches(6, 31);
        for (const RavloPatch& patch : patches) {
            ids.append(patch.id);
        }
        // This separate library exists just to write the folder. The fixture's own library stays
        // empty until the application reads that folder, so patches found in it later have come
        // from disk. The first patch is saved as the default one, which the bank test relies on.
        RavloLibrary earlier(patches, ids.first());
        earlier.setCollections(collections);
        storage->save(earlier);
        ASSERT_FALSE(storage->writeError());
        app = std::make_unique<Ravlo_Library_ManagerApp>(
            *storage, library, prefs, Ravlo_Library_ManagerApp::Platform{&dialogs, &web, &reveal});
        instance = std::make_unique<SingleInstance>(*app);
        // The claim is made before the early return below, so the tool finds an application to
        // talk to even when no window is open.
        ASSERT_EQ(instance->claim({}, std::chrono::milliseconds(0)), SingleInstance::Start::Owner);
        if (!withWindow) {
            return;
        }
        app->start({});
        // The window reads the library in the background, so the event loop runs until it is
        // loaded, for 20 seconds at most.
        ASSERT_TRUE(QTest::qWaitFor([&] { return app->windows().constFirst()->libraryLoaded(); }, 20000));
        ASSERT_EQ(library.patches().size(), 6);
    }
    // The instance refers to the application and goes before it; the storage stays, so that saves
    // still under way can finish. It may be called twice, as by a test and then the destructor,
    // because resetting an empty pointer does nothing. The storage is null when a test was skipped
    // before startOn().
    void quit()
    {
        instance.reset();
        app.reset();
        if (storage) {
            storage->waitForPendingSaves();
        }
    }

    // Puts the arguments between the library command and the folder: tool({"collections"}) runs
    // "library collections --library" followed by the directory of the last startOn().
    Finished tool(const QStringList& arguments)
    {
        return runServing(QStringLiteral(RAVLO_PRST_PATH),
                          QStringList{QStringLiteral("library")} + arguments +
                              QStringList{QStringLiteral("--library"), libraryDirectory},
                          env);
    }
    // Patches are passed as decimal ids in the given order, repeats included: "add", "Gig" and {7,
    // 9, 7} become "collection add Gig 7 9 7".
    Finished change(const char* action, const QString& name, const QList<PatchId>& patches)
    {
        QStringList arguments{QStringLiteral("collection"), QString::fromUtf8(action), name};
        for (PatchId patch : patches) {
            arguments.append(QString::number(patch));
        }
        return tool(arguments);
    }

    // Members are destroyed in reverse order, so the instance and the application at the end go
    // before the storage, library and dialogs they refer to, and the temporary directories go
    // last. Keep that order when adding a member.
    QTemporaryDir dir;
    QTemporaryDir runtime;
    QString libraryDirectory;
    QList<PatchId> ids;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    MemoryPreferencesStore store;
    LibraryManagerPreferences prefs{store};
    std::unique_ptr<LibraryStorageManager> storage;
    RavloLibrary library;
    ScriptedDialogs dialogs;
    NoWebPageOpener web;
    NoFolderRevealer reveal;
    std::unique_ptr<Ravlo_Library_ManagerApp> app;
    std::unique_ptr<SingleInstance> instance;
};

// Before, every collection change of the tool was refused while the window held the library.
// Now the window makes it, as one step its Undo takes back, and it is on disk when the tool returns.
TEST_F(HandedOverCollections, AChangeIsMadeInTheWindowAsOneStepAndSavedBeforeTheToolReturns)
{
    startOn(dir.filePath(QStringLiteral("lib")));
    const QString gig = QStringLiteral("Gig");
    // One patch is given twice; a collection may hold it more than once, so the tool counts 3
    // although there are 2 different patches.
    const Finished added = change("add", gig, {ids[3], ids[1], ids[3]});
    ASSERT_TRUE(added.ok) << added.err.toStdString();
    EXPECT_EQ(added.exitCode, 0) << added.err.toStdString();
    EXPECT_EQ(added.out, QByteArray("Added 3 patches to Gig (3 now)\n"));
    const QList<PatchId> made{ids[3], ids[1], ids[3]};
    EXPECT_EQ(membersOf(library.collections(), gig), made) << "in the window's library";
    // There is deliberately no waitForPendingSaves() before this check: waiting here would hide a
    // tool that returns before the save is done.
    EXPECT_EQ(membersOnDisk(libraryDirectory, gig), made) << "saved before the tool returned";
    EXPECT_EQ(app->windows().constFirst()->statusBar()->currentMessage(),
              QStringLiteral("ravlo-prst added 3 patches to “Gig”; Undo takes it back"))
        << "the window says what came from the terminal";

    // The name is given in lower case: it finds the collection all the same, and the answer uses
    // the name as stored.
    const Finished removed = change("remove", QStringLiteral("gig"), {ids[3]});
    EXPECT_EQ(removed.exitCode, 0) << removed.err.toStdString();
    EXPECT_EQ(removed.out, QByteArray("Removed 1 patch from Gig (2 now)\n"));
    // Removing a patch named once takes out one occurrence, the last: {3, 1, 3} becomes {3, 1},
    // not {1}.
    const QList<PatchId> left{ids[3], ids[1]};
    EXPECT_EQ(membersOf(library.collections(), gig), left);
    EXPECT_EQ(membersOnDisk(libraryDirectory, gig), left);

    LibraryUndoStack* history = LibraryUndoStack::find(library);
    ASSERT_TRUE(history);
    ASSERT_EQ(history->count(), 2) << "one step per change";
    history->undo();
    EXPECT_EQ(membersOf(library.collections(), gig), made);
    history->undo();
    EXPECT_EQ(library.collections().findByName(gig), nullptr) << "the first change had made it";
    history->redo();
    EXPECT_EQ(membersOf(library.collections(), gig), made);
    // Undo and Redo were called in the window and not through the tool, so nothing has waited for
    // their saves yet.
    storage->waitForPendingSaves();
    EXPECT_EQ(membersOnDisk(libraryDirectory, gig), made) << "what Undo and Redo did is saved";
}

// A change that arrives before the window has read the library waits for it: it is made in the
// library as the folder holds it, whose collections stay.
TEST_F(HandedOverCollections, AChangeBeforeTheLibraryIsReadIsMadeInTheLibraryTheFolderHolds)
{
    PatchCollections saved;
    quint64 song = 0;
    saved.add(QStringLiteral("Song"), 1, &song);
    // ids is still empty at this point, as startOn() fills it; the same arguments to
    // syntheticPatches() give the patch that will be ids[5].
    saved.insertPatches(song, {syntheticPatches(6, 31).at(5).id}, -1, 1);
    startOn(dir.filePath(QStringLiteral("lib")), saved, false);
    ASSERT_TRUE(app->windows().isEmpty());

    const Finished added = change("add", QStringLiteral("Gig"), {ids[2]});
    EXPECT_EQ(added.exitCode, 0) << added.err.toStdString();
    EXPECT_EQ(added.out, QByteArray("Added 1 patch to Gig (1 now)\n"));
    ASSERT_EQ(app->windows().size(), 1) << "a window was opened for the change";
    EXPECT_TRUE(app->windows().constFirst()->libraryLoaded());
    EXPECT_EQ(membersOnDisk(libraryDirectory, QStringLiteral("Gig")), QList<PatchId>{ids[2]});
    // Had the change been made in the library while it was still empty, saving it would have
    // dropped this collection.
    EXPECT_EQ(membersOnDisk(libraryDirectory, QStringLiteral("Song")), QList<PatchId>{ids[5]})
        << "the collection the folder held is kept";
    EXPECT_EQ(library.patches().size(), 6);
}

// A refused change says what the tool alone says, with the same exit status, and changes nothing
// in the window or on disk.
TEST_F(HandedOverCollections, ARefusedChangeSaysWhatTheToolAloneSays)
{
    startOn(dir.filePath(QStringLiteral("lib")));
    // This accepted change leaves Gig with one member and the history with one step, the state the
    // refusals must not alter.
    ASSERT_EQ(change("add", QStringLiteral("Gig"), {ids[0]}).exitCode, 0);
    const PatchId stranger = 4242;
    struct Case
    {
        const char* action;
        QString name;
        QList<PatchId> patches;
        QByteArray told;
    };
    // The first case mixes a known patch with an unknown one, and the whole change is refused, so
    // ids[1] is not added either. The last puts an escape character in the name and expects it
    // spelled out as \x1b, so that it does not act on the terminal.
    const Case cases[] = {
        {"add",
         QStringLiteral("Gig"),
         {ids[1], stranger},
         "ravlo-prst library: no patch 4242 in the library; nothing changed"},
        {"remove",
         QStringLiteral("Gig"),
         {ids[2]},
         "ravlo-prst library: patch " + QByteArray::number(ids[2]) + " is not in Gig; nothing changed"},
        {"remove",
         QStringLiteral("Nope\x1b[2J"),
         {ids[0]},
         "ravlo-prst library: no collection named Nope\\x1b[2J"},
    };
    // The document is compared as bytes, so a changed time stamp or a new order would show as well
    // as a changed member.
    const QByteArray documentBefore = fileBytes(libraryDirectory + QStringLiteral("/ravlolibrary.json"));
    const PatchCollections collectionsBefore = library.collections();
    QList<QList<QByteArray>> handedOver;
    for (const Case& c : cases) {
        const Finished run = change(c.action, c.name, c.patches);
        EXPECT_EQ(run.exitCode, 1) << c.told.toStdString();
        EXPECT_EQ(toolLinesOf(run.err), QList<QByteArray>{c.told}) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        handedOver.append(toolLinesOf(run.err));
    }
    EXPECT_EQ(library.collections(), collectionsBefore);
    EXPECT_EQ(LibraryUndoStack::find(library)->count(), 1) << "no step for a refusal";
    EXPECT_EQ(fileBytes(libraryDirectory + QStringLiteral("/ravlolibrary.json")), documentBefore);

    // With the application gone the tool works on the folder itself. The refusals changed nothing,
    // so the second round starts from the same state and its messages can be compared with the
    // first.
    quit();
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i) {
        const Finished alone = change(cases[i].action, cases[i].name, cases[i].patches);
        EXPECT_EQ(alone.exitCode, 1);
        EXPECT_EQ(toolLinesOf(alone.err), handedOver[i]) << "the same words as the tool alone";
    }
}

// Reading needs no hand-over: the listings and the bank read what the window last saved.
TEST_F(HandedOverCollections, TheListingsAndTheBankReadALibraryTheWindowHolds)
{
    startOn(dir.filePath(QStringLiteral("lib")));
    ASSERT_EQ(change("add", QStringLiteral("Set"), {ids[4], ids[2], ids[4]}).exitCode, 0);
    // The state to compare with is taken after the saves have settled; a late one would look like
    // something a reader had written.
    storage->waitForPendingSaves();
    const QStringList entriesBefore = entriesOf(libraryDirectory);
    const QByteArray documentBefore = fileBytes(libraryDirectory + QStringLiteral("/ravlolibrary.json"));

    const Finished listed = tool({QStringLiteral("collections")});
    EXPECT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    // The listing counts occurrences, so 3 stands for two different patches, one of them twice.
    EXPECT_TRUE(listed.out.contains("  3  Set\n")) << listed.out.toStdString();

    const Finished rows =
        tool({QStringLiteral("list"), QStringLiteral("--collection"), QStringLiteral("set")});
    EXPECT_EQ(rows.exitCode, 0) << rows.err.toStdString();
    const QList<QByteArray> lines = rows.out.split('\n');
    ASSERT_GE(lines.size(), 3) << rows.out.toStdString();
    // The space after the id keeps a longer number that begins with the same digits from matching.
    EXPECT_TRUE(lines[0].startsWith(QByteArray::number(ids[4]) + ' ') &&
                lines[1].startsWith(QByteArray::number(ids[2]) + ' ') &&
                lines[2].startsWith(QByteArray::number(ids[4]) + ' '))
        << rows.out.toStdString();

    // The bank is written beside the library folder and not into it, so it does not disturb the
    // comparison of the folder's entries.
    const QString out = dir.filePath(QStringLiteral("set.prst"));
    const Finished bank =
        tool({QStringLiteral("bank"), QStringLiteral("--collection"), QStringLiteral("Set"), out});
    EXPECT_EQ(bank.exitCode, 0) << bank.err.toStdString();
    const auto file = SPresetFile::fromData(fileBytes(out));
    ASSERT_TRUE(file);
    // The id is had by building a patch from the slot, its user IR and the file's header, and can
    // then be compared with those of the library.
    const auto idAt = [&](int slot) {
        return RavloPatch(file->patches[slot], file->userIRs[slot], file->headerDesc).id;
    };
    EXPECT_EQ(idAt(0), ids[4]);
    EXPECT_EQ(idAt(1), ids[2]);
    EXPECT_EQ(idAt(2), ids[4]);
    // The collection fills slots 0 to 2, and slot 3 is the first to get the default patch, which
    // startOn() set to ids[0].
    EXPECT_EQ(idAt(3), ids[0]) << "the default patch after the collection";
    EXPECT_EQ(LibraryUndoStack::find(library)->count(), 1) << "reading changed nothing in the window";
    EXPECT_EQ(entriesOf(libraryDirectory), entriesBefore) << "the readers wrote nothing into the folder";
    EXPECT_EQ(fileBytes(libraryDirectory + QStringLiteral("/ravlolibrary.json")), documentBefore);
}

// The answer is the result of the window's own save: on a full disk the tool hears the reason and
// fails, and the change is taken back out of the window, so nothing reaches the disk behind the
// command's back; Redo makes it again.
TEST_F(HandedOverCollections, AChangeTheWindowCannotSaveIsReportedWithTheReasonAndTakenBack)
{
    // The file system has to be mounted, which not every account may do; without it the test is
    // skipped before startOn(), and quit() then finds no storage.
    SmallFileSystem disk(512);
    if (!disk.mounted()) {
        GTEST_SKIP() << "no privilege to mount a small file system";
    }
    startOn(disk.root() + QStringLiteral("/lib"));
    // A short wait between attempts keeps the test from idling once there is room again.
    storage->setRetryWait(std::chrono::milliseconds(100));
    ASSERT_EQ(change("add", QStringLiteral("Gig"), {ids[0]}).exitCode, 0);
    ASSERT_TRUE(disk.fill());
    const Finished full = change("add", QStringLiteral("Gig"), {ids[1]});
    EXPECT_EQ(full.exitCode, 1);
    const QByteArray told = "ravlo-prst library: the library could not be saved in " +
                            libraryDirectory.toUtf8() +
                            ": No space left on device; nothing changed (the application took the change "
                            "back out of its window)";
    EXPECT_EQ(toolLinesOf(full.err), QList<QByteArray>{told}) << full.err.toStdString();
    const QList<PatchId> first{ids[0]};
    // The document saved by the first change has to survive the failed write whole.
    EXPECT_EQ(membersOnDisk(libraryDirectory, QStringLiteral("Gig")), first);
    EXPECT_EQ(membersOf(library.collections(), QStringLiteral("Gig")), first) << "taken back in the window";
    LibraryUndoStack* history = LibraryUndoStack::find(library);
    ASSERT_TRUE(history);
    EXPECT_TRUE(history->canRedo()) << "Redo makes it again";
    EXPECT_FALSE(storage->unsaved()) << "the change taken back was all there was to save";

    disk.makeRoom();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !storage->unsaved(); }, 20000)) << "tried again on its own";
    EXPECT_EQ(membersOnDisk(libraryDirectory, QStringLiteral("Gig")), first)
        << "the failed change never landed";
    // The same command succeeds once there is room, so the failure has left neither the window nor
    // the folder in a state that blocks further changes.
    const Finished later = change("add", QStringLiteral("Gig"), {ids[1]});
    EXPECT_EQ(later.exitCode, 0) << later.err.toStdString();
    const QList<PatchId> both{ids[0], ids[1]};
    EXPECT_EQ(membersOnDisk(libraryDirectory, QStringLiteral("Gig")), both);
    // The small file system is a local of this test and goes before the fixture's destructor runs,
    // so the saves have to be finished here.
    storage->waitForPendingSaves();
}

} // namespace
