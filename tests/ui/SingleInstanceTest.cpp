// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SingleInstance.h"

#include "AppProcessEnvironment.h"
#include "ContentTestSupport.h"
#include "LibraryTestSupport.h"
#include "ServingProcess.h"
#include "UnsavedLibraryWindowSupport.h"
#include "app/Ravlo_Library_ManagerApp.h"
#include "content/RavloContent.h"
#include "format/SPresetFile.h"
#include "storage/FolderRevealer.h"
#include "storage/backup/LibraryBackups.h"
#include "storage/owner/LibraryLock.h"
#include "support/LibraryFixture.h"
#include "support/SmallFileSystem.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/library/RavloLibraryView.h"
#include "ui/platform/ColorSchemes.h"
#include "ui/platform/WebPageOpener.h"
#include "ui/recovery/UnsavedLibraryStatus.h"
#include "ui/window/ContentView.h"
#include "ui/window/LibraryContentMainView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QProcess>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

namespace {

class NoWebPage : public WebPageOpener
{
public:
    bool openUrl(const QUrl&) override { return true; }
};

class NoFolderReveal : public FolderRevealer
{
public:
    bool revealFolder(const QString&) override { return true; }
};

// A bank of `count` patches no other bank of the test shares, and the ids of its patches.
QString writeDistinctBank(const QString& path, unsigned seed, int count, QSet<PatchId>& ids)
{
    PresetFileBuilder builder;
    for (int i = 0; i < count; ++i) {
        builder.add(
            PatchSpec::make(QStringLiteral("Sound %1").arg(seed + unsigned(i)), 48, 0, seed + unsigned(i)));
    }
    const QByteArray bytes = builder.build();
    const auto file = SPresetFile::fromData(bytes);
    for (qsizetype i = 0; file && i < file->patches.size(); ++i) {
        ids.insert(RavloPatch(file->patches[i], file->userIRs[i], file->headerDesc).id);
    }
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        return {};
    }
    return path;
}

QSet<PatchId> idsOf(const QList<RavloPatch>& patches)
{
    QSet<PatchId> ids;
    for (const RavloPatch& patch : patches) {
        if (!patch.empty) {
            ids.insert(patch.id);
        }
    }
    return ids;
}

// The running application in this process, as main() starts it: the lock and the socket first,
// then the windows. Other programs are real processes.
class RunningApp : public ::testing::Test
{
protected:
    RunningApp()
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        prefs.setLibraryDirectory(libraryDirectory());
        storage = std::make_unique<LibraryStorageManager>(prefs, LocalFileSystem::shared());
        storage->setSavePeriod(std::chrono::milliseconds(10));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    ~RunningApp() override
    {
        instance.reset();
        app.reset();
        storage->waitForPendingSaves();
        ColorSchemes::apply(std::nullopt);
        qunsetenv("XDG_RUNTIME_DIR");
    }

    QString libraryDirectory() const
    {
        return libraryPath.isEmpty() ? dir.filePath(QStringLiteral("lib")) : libraryPath;
    }
    // Another library folder for the test, before claim().
    void moveLibraryTo(const QString& path)
    {
        libraryPath = path;
        prefs.setLibraryDirectory(path);
        storage = std::make_unique<LibraryStorageManager>(prefs, LocalFileSystem::shared());
        storage->setSavePeriod(std::chrono::milliseconds(10));
    }
    // The application started again as a process with a bank file: it opens in a new window here.
    void secondStartHandsOver();

    // The second start finds the same library through the same preferences file.
    QProcessEnvironment secondStartEnvironment() const
    {
        const QString config = dir.filePath(QStringLiteral(".config/ravlo"));
        QDir().mkpath(config);
        QFile ini(config + QStringLiteral("/ravlo-library-manager.conf"));
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[General]\nlibraryDirectory=%1\n").arg(libraryDirectory()).toUtf8());
        return env;
    }

    SingleInstance::Start claim()
    {
        app = std::make_unique<Ravlo_Library_ManagerApp>(
            *storage, library, prefs, Ravlo_Library_ManagerApp::Platform{&dialogs, &web, &reveal});
        instance = std::make_unique<SingleInstance>(*app);
        return instance->claim({}, std::chrono::milliseconds(0));
    }

    Finished importWithTool(const QStringList& files)
    {
        return runServing(QStringLiteral(RAVLO_PRST_PATH),
                          QStringList{QStringLiteral("library"), QStringLiteral("import"),
                                      QStringLiteral("--library"), libraryDirectory(),
                                      QStringLiteral("--wait"), QStringLiteral("60")} +
                              files,
                          env);
    }

    QTemporaryDir dir;
    QString libraryPath;
    QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    MemoryPreferencesStore store;
    LibraryManagerPreferences prefs{store};
    std::unique_ptr<LibraryStorageManager> storage;
    RavloLibrary library;
    ScriptedDialogs dialogs;
    NoWebPage web;
    NoFolderReveal reveal;
    std::unique_ptr<Ravlo_Library_ManagerApp> app;
    std::unique_ptr<SingleInstance> instance;
};

// Before, a patch the tool added while the window was open was dropped from the document by the
// window's next save.
TEST_F(RunningApp, ToolImportGoesThroughTheWindowAndIsOnDiskWhenTheCommandReturns)
{
    ASSERT_EQ(claim(), SingleInstance::Start::Owner);
    ASSERT_TRUE(instance->isListening());
    app->start({});
    QSet<PatchId> ids;
    const QString a = writeDistinctBank(dir.filePath(QStringLiteral("a.prst")), 100, 3, ids);
    const QString b = writeDistinctBank(dir.filePath(QStringLiteral("b.prst")), 200, 2, ids);
    const Finished first = importWithTool({a, b});
    ASSERT_TRUE(first.ok) << first.err.toStdString();
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(first.out, QByteArray("5 added, 0 already in the library\n"));
    EXPECT_EQ(idsOf(library.patches()), ids) << "the window's library has them";
    EXPECT_EQ(app->windows().constFirst()->mainView()->libraryPane()->filteredRavloPatchesCount(), 5)
        << "and its pane lists them";
    const auto onDisk = documentOnDisk(libraryDirectory());
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(idsOf(onDisk->patches), ids) << "saved before the tool returned";

    const Finished again = importWithTool({b});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(again.out, QByteArray("0 added, 2 already in the library\n"));

    // An edit in the window afterwards, then quitting, keeps every patch the tool brought.
    RavloPatch first0 = library.patches().at(0);
    first0.comment = QStringLiteral("edited in the window");
    library.setPatch(0, first0);
    storage->delayedSave(library);
    instance.reset();
    app.reset();
    storage->waitForPendingSaves();
    const auto afterQuit = documentOnDisk(libraryDirectory());
    ASSERT_TRUE(afterQuit);
    EXPECT_EQ(idsOf(afterQuit->patches), ids);
    LibraryLock next(libraryDirectory());
    EXPECT_EQ(next.tryLock(), LibraryLock::State::Held) << "the application let go of the library";
}

// Two imports handed over at once are done one after the other, and both land.
TEST_F(RunningApp, TwoToolImportsAtOnceWhileTheWindowRunsBothLand)
{
    ASSERT_EQ(claim(), SingleInstance::Start::Owner);
    app->start({});
    QSet<PatchId> ids;
    QStringList banks[2];
    for (int who = 0; who < 2; ++who) {
        for (int bank = 0; bank < 5; ++bank) {
            banks[who] << writeDistinctBank(dir.filePath(QStringLiteral("w%1-%2.prst").arg(who).arg(bank)),
                                            unsigned(1000 + who * 100 + bank * 10), 4, ids);
        }
    }
    QProcess runs[2];
    int finished = 0;
    QEventLoop loop;
    for (int who = 0; who < 2; ++who) {
        runs[who].setProcessEnvironment(env);
        QObject::connect(&runs[who], &QProcess::finished, &loop, [&] {
            if (++finished == 2) {
                loop.quit();
            }
        });
        runs[who].start(QStringLiteral(RAVLO_PRST_PATH),
                        QStringList{QStringLiteral("library"), QStringLiteral("import"),
                                    QStringLiteral("--library"), libraryDirectory(), QStringLiteral("--wait"),
                                    QStringLiteral("60")} +
                            banks[who]);
    }
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_EQ(finished, 2);
    for (QProcess& run : runs) {
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        EXPECT_EQ(run.readAllStandardOutput(), QByteArray("20 added, 0 already in the library\n"));
    }
    EXPECT_EQ(idsOf(library.patches()), ids);
    EXPECT_EQ(idsOf(documentOnDisk(libraryDirectory())->patches), ids);
}

// An import the tool hands over is backed up first, as one the tool does itself.
TEST_F(RunningApp, EveryHandedOverImportIsBackedUpFirst)
{
    QSet<PatchId> ids;
    const QString a = writeDistinctBank(dir.filePath(QStringLiteral("a.prst")), 700, 2, ids);
    QSet<PatchId> afterB = ids;
    const QString b = writeDistinctBank(dir.filePath(QStringLiteral("b.prst")), 800, 2, afterB);
    const QString c = writeDistinctBank(dir.filePath(QStringLiteral("c.prst")), 900, 2, ids);
    ASSERT_EQ(importWithTool({a}).exitCode, 0);
    storage->setAutomaticBackups(true);
    ASSERT_EQ(claim(), SingleInstance::Start::Owner);
    app->start({});
    // The second import comes after the run's first write: it gets a backup of its own.
    for (const QString& bank : {b, c}) {
        const Finished handed = importWithTool({bank});
        ASSERT_TRUE(handed.ok) << handed.err.toStdString();
        EXPECT_EQ(handed.exitCode, 0) << handed.err.toStdString();
    }
    const auto backups = storage->backups().list();
    ASSERT_TRUE(backups);
    ASSERT_EQ(backups->size(), 2);
    const BackupCheck::Outcome checked = storage->backups().check(backups->constFirst().name);
    ASSERT_TRUE(checked.whole() && checked.contents->document);
    const auto held = LibraryDocument::read(*checked.contents->document);
    ASSERT_TRUE(held);
    EXPECT_EQ(backups->constFirst().reason, QStringLiteral("before importing c.prst"));
    EXPECT_EQ(idsOf(held->patches), afterB) << "the library as it was before the last import";
}

// A request that arrives before any window has read the library waits for the read, so the
// patches already in the directory stay.
TEST_F(RunningApp, AnImportBeforeTheLibraryIsReadKeepsWhatTheDirectoryHeld)
{
    RavloLibrary earlier;
    const QList<RavloPatch> saved = syntheticPatches(4, 9);
    for (const RavloPatch& patch : saved) {
        earlier.append(patch, false, false, -1, std::nullopt);
    }
    storage->save(earlier);
    ASSERT_FALSE(storage->writeError());
    ASSERT_EQ(claim(), SingleInstance::Start::Owner);
    QSet<PatchId> ids = idsOf(saved);
    const QString bank = writeDistinctBank(dir.filePath(QStringLiteral("bank.prst")), 300, 3, ids);
    const Finished done = importWithTool({bank});
    EXPECT_EQ(done.exitCode, 0) << done.err.toStdString();
    EXPECT_EQ(done.out, QByteArray("3 added, 0 already in the library\n"));
    ASSERT_EQ(app->windows().size(), 1) << "a window was opened for the import";
    EXPECT_TRUE(app->windows().constFirst()->libraryLoaded());
    EXPECT_EQ(idsOf(library.patches()), ids);
    EXPECT_EQ(idsOf(documentOnDisk(libraryDirectory())->patches), ids);

    // The handed-over import is one step of the library's history, taken back as a whole.
    LibraryUndoStack* history = LibraryUndoStack::find(library);
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(history->canUndo());
    history->undo();
    EXPECT_EQ(idsOf(library.patches()), idsOf(saved));
    EXPECT_FALSE(history->canUndo());
}

// A folder import handed over to the running application answers as the tool's own run does: the
// same summary, the same refused files, the same exit status, and the same patches land.
TEST_F(RunningApp, AFolderImportHandedOverAnswersAsARunOfTheToolAlone)
{
    ASSERT_EQ(claim(), SingleInstance::Start::Owner);
    app->start({});
    const QString alone = dir.filePath(QStringLiteral("lib-alone"));
    const auto importFolder = [&](const QString& library, const QString& folder) {
        return runServing(QStringLiteral(RAVLO_PRST_PATH),
                          {QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"),
                           library, QStringLiteral("--wait"), QStringLiteral("60"), folder},
                          env);
    };
    const auto put = [&](const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    };
    QSet<PatchId> ids;
    const QString a = writeDistinctBank(dir.filePath(QStringLiteral("a.prst")), 600, 3, ids);
    const QString b = writeDistinctBank(dir.filePath(QStringLiteral("b.prst")), 650, 2, ids);
    QFile aFile(a);
    ASSERT_TRUE(aFile.open(QIODevice::ReadOnly));
    const QByteArray aBytes = aFile.readAll();
    QFile bFile(b);
    ASSERT_TRUE(bFile.open(QIODevice::ReadOnly));
    const QByteArray bBytes = bFile.readAll();

    struct Case
    {
        const char* what;
        const char* folder;
        QList<std::pair<const char*, QByteArray>> files;
        int exitCode;
    };
    const Case cases[] = {
        {"nested, a damaged file, a bank twice",
         "nested",
         {{"top.prst", aBytes},
          {"sub/b.PRST", bBytes},
          {"sub/deeper/damaged.prst", QByteArray("not a bank at all")},
          {"sub/deeper/copy-of-top.prst", aBytes}},
         1},
        {"everything already there", "again", {{"x/a.prst", aBytes}, {"y/b.prst", bBytes}}, 0},
        {"nothing to read", "empty", {{"notes.txt", QByteArray("words")}}, 0},
        {"only files without patches", "hollow", {{"empty.prst", QByteArray()}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = dir.filePath(QString::fromLatin1(c.folder));
        for (const auto& [name, bytes] : c.files) {
            ASSERT_TRUE(put(folder + QLatin1Char('/') + QLatin1String(name), bytes));
        }
        const Finished here = importFolder(alone, folder);
        const Finished handed = importFolder(libraryDirectory(), folder);
        ASSERT_TRUE(here.ok && handed.ok) << handed.err.toStdString();
        EXPECT_EQ(here.exitCode, c.exitCode) << here.err.toStdString();
        EXPECT_TRUE(here.out.contains("files read") || here.out.contains("file read"))
            << "the folder summary: " << here.out.toStdString();
        EXPECT_EQ(toolLinesOf(here.err).size(), c.exitCode) << "one line for the refused file";
        EXPECT_EQ(handed.out, here.out);
        EXPECT_EQ(toolLinesOf(handed.err), toolLinesOf(here.err));
        EXPECT_EQ(handed.exitCode, here.exitCode);
    }
    EXPECT_EQ(idsOf(library.patches()), ids);
    const auto onDisk = documentOnDisk(alone);
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(idsOf(onDisk->patches), ids) << "the run alone took the same patches";
    EXPECT_EQ(idsOf(documentOnDisk(libraryDirectory())->patches), ids);
}

// Before, the window started empty on a document cut short and a handed-over import then replaced
// the 40 records with its own. The window now refuses the hand-over with the tool's own words, and
// the folder stays as it was.
TEST_F(RunningApp, AnImportHandedOverOntoAnUnreadableDocumentIsRefusedAsTheToolRefusesIt)
{
    RavloLibrary earlier;
    earlier.setPatches(syntheticPatches(40, 3));
    storage->save(earlier);
    const QString document = libraryDirectory() + QStringLiteral("/ravlolibrary.json");
    const QByteArray cut = fileBytes(document).left(4000);
    ASSERT_TRUE(writeBytes(document, cut));
    QSet<PatchId> ids;
    const QString bank = writeDistinctBank(dir.filePath(QStringLiteral("bank.prst")), 600, 3, ids);
    storage = std::make_unique<LibraryStorageManager>(prefs, LocalFileSystem::shared());
    ASSERT_EQ(claim(), SingleInstance::Start::Owner);
    app->start({});
    ASSERT_TRUE(QTest::qWaitFor([&] { return storage->documentHeld(); }, 10000));
    const QStringList filesBefore = entriesOf(libraryDirectory());

    const Finished handed = importWithTool({bank});
    ASSERT_TRUE(handed.ok);
    EXPECT_EQ(handed.exitCode, 1);
    const QByteArray refusal = "ravlo-prst library: the library document of " + libraryDirectory().toUtf8() +
                               " cannot be read; nothing imported";
    EXPECT_EQ(toolLinesOf(handed.err), QList<QByteArray>{refusal}) << handed.err.toStdString();
    EXPECT_EQ(fileBytes(document), cut);
    EXPECT_EQ(entriesOf(libraryDirectory()), filesBefore) << "beside the kept copy, nothing was written";
    EXPECT_TRUE(filesBefore.contains(QStringLiteral("ravlolibrary.unreadable.json")));
    EXPECT_TRUE(library.patches().isEmpty() || idsOf(library.patches()).intersect(ids).isEmpty())
        << "nothing was imported into the window either";

    instance.reset();
    app.reset();
    const Finished alone = importWithTool({bank});
    EXPECT_EQ(alone.exitCode, 1);
    EXPECT_EQ(toolLinesOf(alone.err), QList<QByteArray>{refusal}) << "the same words as the tool alone";
}

// Before, a hand-over whose save hit a full disk said only "could not be saved completely", and
// once the disk had room every later hand-over was still reported as failed; and the window kept
// the patches of the import the tool called failed, which a later save then wrote behind the
// tool's back. Now each answer is the result of its own save, with the system's reason, and a
// failed one leaves nothing of the import in the window.
TEST_F(RunningApp, AHandedOverImportAnswersWithTheResultOfItsOwnSave)
{
    SmallFileSystem disk(512);
    if (!disk.mounted()) {
        GTEST_SKIP() << "no privilege to mount a small file system";
    }
    moveLibraryTo(disk.root() + QStringLiteral("/lib"));
    storage->setRetryWait(std::chrono::milliseconds(100));
    ASSERT_EQ(claim(), SingleInstance::Start::Owner);
    app->start({});
    QSet<PatchId> first;
    const QString a = writeDistinctBank(dir.filePath(QStringLiteral("a.prst")), 100, 3, first);
    ASSERT_EQ(importWithTool({a}).exitCode, 0);

    QSet<PatchId> more = first;
    const QString b = writeDistinctBank(dir.filePath(QStringLiteral("b.prst")), 200, 20, more);
    ASSERT_TRUE(disk.fill());
    const Finished full = importWithTool({b});
    EXPECT_EQ(full.exitCode, 1);
    const QByteArray told = "ravlo-prst library: the library could not be saved in " +
                            libraryDirectory().toUtf8() +
                            ": No space left on device; nothing imported (the application took the patches "
                            "out of its window again)";
    EXPECT_EQ(toolLinesOf(full.err), QList<QByteArray>{told}) << full.err.toStdString();
    EXPECT_TRUE(full.out.isEmpty()) << full.out.toStdString();
    EXPECT_EQ(idsOf(documentOnDisk(libraryDirectory())->patches), first);
    EXPECT_EQ(idsOf(library.patches()), first)
        << "the window holds none of the import the tool called failed";
    QSet<PatchId> files;
    for (const QString& name : entriesOf(libraryDirectory())) {
        if (const auto id = LibraryStorageManager::patchIdOfFileName(name)) {
            files.insert(*id);
        }
    }
    EXPECT_EQ(files, first) << "no patch file of the failed import is left";
    // The import was all there was to save: once taken back, the window says "Not saved" no more.
    const auto notSaved = [this] {
        const QLabel* label = notSavedLabel(*app->windows().constFirst());
        return label ? label->text() : QString();
    };
    EXPECT_FALSE(storage->unsaved());
    EXPECT_EQ(notSaved(), QString());

    // A change of the user's own made on the full disk stays unsaved through a failed hand-over.
    const RavloPatch mine = makePatch(QStringLiteral("Mine"), 950);
    library.append(mine, false, false, -1, std::nullopt);
    storage->delayedSave(library);
    ASSERT_TRUE(QTest::qWaitFor([&] { return storage->unsaved(); }, 10000));
    EXPECT_EQ(importWithTool({b}).exitCode, 1);
    EXPECT_TRUE(storage->unsaved());
    EXPECT_EQ(notSaved(), UnsavedLibraryStatus::text(QStringLiteral("No space left on device")));
    QSet<PatchId> firstAndMine = first;
    firstAndMine.insert(mine.id);
    more.insert(mine.id);

    disk.makeRoom();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !storage->unsaved(); }, 20000)) << "tried again on its own";
    EXPECT_EQ(idsOf(documentOnDisk(libraryDirectory())->patches), firstAndMine)
        << "no later save wrote the import";
    EXPECT_EQ(notSaved(), QString());
    const Finished again = importWithTool({b});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(again.out, QByteArray("20 added, 0 already in the library\n"));
    EXPECT_EQ(idsOf(documentOnDisk(libraryDirectory())->patches), more);
    QSet<PatchId> last = more;
    const QString c = writeDistinctBank(dir.filePath(QStringLiteral("c.prst")), 300, 2, last);
    const Finished later = importWithTool({c});
    EXPECT_EQ(later.exitCode, 0) << later.err.toStdString();
    EXPECT_EQ(later.out, QByteArray("2 added, 0 already in the library\n"));
    EXPECT_EQ(idsOf(documentOnDisk(libraryDirectory())->patches), last);
    // What the window still has to write goes while it holds the lock.
    storage->waitForPendingSaves();
}

// Before, a hand-over whose backup could not be made went on. It now stops, as the tool alone does;
// --no-backup goes on.
TEST_F(RunningApp, AHandedOverImportWhoseBackupFailsStopsUnlessToldToGoOn)
{
    storage->setAutomaticBackups(true);
    ASSERT_EQ(claim(), SingleInstance::Start::Owner);
    app->start({});
    QSet<PatchId> ids;
    const QString a = writeDistinctBank(dir.filePath(QStringLiteral("a.prst")), 100, 2, ids);
    ASSERT_EQ(importWithTool({a}).exitCode, 0);
    // A file where the backups' folder belongs (the import's save made it for the merge base).
    storage->flush();
    ASSERT_TRUE(QDir(libraryDirectory() + QStringLiteral("/Backups")).removeRecursively());
    ASSERT_TRUE(writeBytes(libraryDirectory() + QStringLiteral("/Backups"), "not a folder"));
    QSet<PatchId> more = ids;
    const QString b = writeDistinctBank(dir.filePath(QStringLiteral("b.prst")), 200, 2, more);

    const Finished refused = importWithTool({b});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(toolLinesOf(refused.err),
              QList<QByteArray>{"ravlo-prst library: the library could not be backed up before the import: " +
                                libraryDirectory().toUtf8() +
                                "/Backups is not a folder; nothing imported (--no-backup imports without a "
                                "backup)"})
        << refused.err.toStdString();
    EXPECT_EQ(idsOf(library.patches()), ids);
    EXPECT_EQ(idsOf(documentOnDisk(libraryDirectory())->patches), ids);

    const Finished without = runServing(
        QStringLiteral(RAVLO_PRST_PATH),
        {QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--no-backup"),
         QStringLiteral("--library"), libraryDirectory(), QStringLiteral("--wait"), QStringLiteral("60"), b},
        env);
    EXPECT_EQ(without.exitCode, 0) << without.err.toStdString();
    EXPECT_EQ(idsOf(documentOnDisk(libraryDirectory())->patches), more);
}

// The application started again, as a file manager does with a bank: the running one opens it in
// a new window and the second process ends at once with status 0.
void RunningApp::secondStartHandsOver()
{
    app->start({});
    ASSERT_EQ(app->windows().size(), 1);
    const QString bank = writeBank(dir.filePath(QStringLiteral("bank.prst")), 3);
    const QProcessEnvironment second = secondStartEnvironment();
    // Named relative to where it was started: the running one has another working directory.
    const Finished started =
        runServing(QStringLiteral(RAVLO_APP_BINARY), {QFileInfo(bank).fileName()}, second, dir.path());
    ASSERT_TRUE(started.ok) << started.err.toStdString();
    EXPECT_EQ(started.exitCode, 0) << started.err.toStdString();
    ASSERT_EQ(app->windows().size(), 2) << started.err.toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), app->windows().constLast())
        << "the window of the bank comes to the front, not the one that was there";
    const RavloContent& content = app->windows().constLast()->ravloContent();
    ASSERT_EQ(content.ravloContentPatchList().size(), 3);
    EXPECT_EQ(content.ravloContentPatchList().constFirst().patch.name, QStringLiteral("Patch 1"));
}

TEST_F(RunningApp, ASecondStartHandsItsFilesToTheRunningOne)
{
    ASSERT_EQ(claim(), SingleInstance::Start::Owner);
    secondStartHandsOver();
}

// Before, one start naming a thousand files opened a thousand windows (2.8 GB, 31 s).
TEST_F(RunningApp, AStartWithManyFilesOpensAFewWindowsAndSaysWhatItLeft)
{
    ASSERT_EQ(claim(), SingleInstance::Start::Owner);
    app->start({});
    const QString bank = writeBank(dir.filePath(QStringLiteral("bank.prst")), 1);
    constexpr int kFiles = SingleInstance::kMaxWindowsPerHandOver + 9;
    const QStringList files(kFiles, bank);
    const Finished started = runServing(QStringLiteral(RAVLO_APP_BINARY), files, secondStartEnvironment());
    ASSERT_TRUE(started.ok) << started.err.toStdString();
    EXPECT_EQ(started.exitCode, 1);
    EXPECT_EQ(started.err,
              QByteArray("ravlo-library-manager: 9 files were not opened: the running application "
                         "opens at most 16 windows for one start (it opened the first 16)\n"));
    EXPECT_EQ(app->windows().size(), 1 + SingleInstance::kMaxWindowsPerHandOver);
}

// A lock file that cannot be used (here a directory in its place) leaves both starts without the
// lock: the second still finds the first rather than taking its socket's name.
TEST_F(RunningApp, WithoutAUsableLockFileASecondStartStillHandsOver)
{
    ASSERT_TRUE(QDir().mkpath(libraryDirectory() + QLatin1Char('/') + LibraryLock::kFileName));
    ASSERT_EQ(claim(), SingleInstance::Start::Unlocked);
    EXPECT_TRUE(instance->errorString().contains(LibraryLock::kFileName));
    ASSERT_TRUE(instance->isListening());
    secondStartHandsOver();
}

// The real application as a process, the tool beside it: the import lands on disk while the
// window runs; killing the application keeps the patches and frees the library.
TEST(SingleInstanceProcess, ToolImportIntoARunningApplicationThenAKill)
{
    QTemporaryDir home;
    QProcessEnvironment env = appProcessEnvironment(home);
    const QString directory = home.filePath(QStringLiteral("Documents/RavloLibrary"));
    QSet<PatchId> ids;
    const QString bank = writeDistinctBank(home.filePath(QStringLiteral("bank.prst")), 500, 4, ids);

    QProcess app;
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(RAVLO_APP_BINARY), QStringList{});
    ASSERT_TRUE(app.waitForStarted(10000));
    const auto tool = [&] {
        QProcess run;
        run.setProcessEnvironment(env);
        run.start(QStringLiteral(RAVLO_PRST_PATH), {QStringLiteral("library"), QStringLiteral("import"),
                                                    QStringLiteral("--wait"), QStringLiteral("60"), bank});
        Finished finished;
        finished.ok = run.waitForFinished(120000);
        finished.exitCode = run.exitCode();
        finished.out = run.readAllStandardOutput();
        finished.err = run.readAllStandardError();
        return finished;
    };
    // The tool waits until the starting application listens, then hands over.
    const Finished handed = tool();
    ASSERT_TRUE(handed.ok);
    EXPECT_EQ(handed.exitCode, 0) << handed.err.toStdString();
    EXPECT_EQ(handed.out, QByteArray("4 added, 0 already in the library\n"));
    EXPECT_EQ(app.state(), QProcess::Running);
    const auto onDisk = documentOnDisk(directory);
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(idsOf(onDisk->patches), ids);

    ::kill(static_cast<pid_t>(app.processId()), SIGKILL);
    ASSERT_TRUE(app.waitForFinished(10000));
    const Finished alone = tool();
    EXPECT_EQ(alone.exitCode, 0) << alone.err.toStdString();
    EXPECT_EQ(alone.out, QByteArray("0 added, 4 already in the library\n"))
        << "the patches stayed after the kill";
    EXPECT_EQ(idsOf(documentOnDisk(directory)->patches), ids);
}

// Before, `--wait 5` waited 120 s for a window that was stopped (SIGSTOP). Now every wait ends
// within --wait, and one that ends after the files went out says so with an exit status of its own.
TEST(SingleInstanceProcess, AStoppedApplicationDoesNotHoldTheToolBeyondItsWait)
{
    QTemporaryDir home;
    QProcessEnvironment env = appProcessEnvironment(home);
    const QString directory = home.filePath(QStringLiteral("Documents/RavloLibrary"));
    QSet<PatchId> ids;
    const QString first = writeDistinctBank(home.filePath(QStringLiteral("first.prst")), 900, 2, ids);
    QSet<PatchId> stoppedIds;
    const QString stopped =
        writeDistinctBank(home.filePath(QStringLiteral("stopped.prst")), 950, 3, stoppedIds);
    const auto tool = [&](const QString& bank, const QString& wait) {
        QProcess run;
        run.setProcessEnvironment(env);
        QElapsedTimer took;
        took.start();
        run.start(QStringLiteral(RAVLO_PRST_PATH), {QStringLiteral("library"), QStringLiteral("import"),
                                                    QStringLiteral("--wait"), wait, bank});
        Finished finished;
        finished.ok = run.waitForFinished(60000);
        finished.exitCode = run.exitCode();
        finished.out = run.readAllStandardOutput();
        finished.err = run.readAllStandardError();
        return std::make_pair(finished, took.elapsed());
    };

    QProcess app;
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(RAVLO_APP_BINARY), QStringList{});
    ASSERT_TRUE(app.waitForStarted(10000));
    // Once it holds the library and listens, an import is handed to it.
    QElapsedTimer starting;
    starting.start();
    const auto listening = [&] {
        LibraryLock probe(directory);
        return probe.tryLock() == LibraryLock::State::Busy &&
               !QDir(home.path()).entryList({QStringLiteral("ravlo-library-*")}, QDir::System).isEmpty();
    };
    while (!listening() && starting.elapsed() < 30000) {
        QThread::msleep(20);
    }
    ASSERT_TRUE(listening());
    const auto [handed, handedTook] = tool(first, QStringLiteral("60"));
    ASSERT_EQ(handed.exitCode, 0) << handed.err.toStdString();
    const auto pid = static_cast<pid_t>(app.processId());
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);

    const auto [unknown, took] = tool(stopped, QStringLiteral("1.5"));
    ::kill(pid, SIGCONT);
    ASSERT_TRUE(unknown.ok);
    EXPECT_EQ(unknown.exitCode, 3) << unknown.err.toStdString();
    EXPECT_TRUE(unknown.err.startsWith("ravlo-prst library: handed over, result unknown"))
        << unknown.err.toStdString();
    EXPECT_TRUE(unknown.out.isEmpty());
    EXPECT_LT(took, 1500 + 1500) << "the wait was not bounded by --wait";

    // Running again, the application serves the next import; the request the stopped one never
    // read was given up by its sender, and is not carried out behind its back.
    const auto [after, afterTook] = tool(first, QStringLiteral("60"));
    EXPECT_EQ(after.exitCode, 0) << after.err.toStdString();
    EXPECT_EQ(after.out, QByteArray("0 added, 2 already in the library\n"));
    const auto onDisk = documentOnDisk(directory);
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(idsOf(onDisk->patches), ids);
    app.terminate();
    ASSERT_TRUE(app.waitForFinished(20000));
}

// A second start of the application while the first is stopped (SIGSTOP, Ctrl+Z in its terminal)
// must not hang: the files go out, the wait for the answer is bounded, and the second start ends
// with "handed over, result unknown" and status 3 instead of waiting for ever. Once running again,
// the first still serves the next request.
TEST(SingleInstanceProcess, ASecondStartWhileTheFirstIsStoppedEndsWithinItsBound)
{
    QTemporaryDir home;
    const QProcessEnvironment env = appProcessEnvironment(home);
    const QString directory = home.filePath(QStringLiteral("Documents/RavloLibrary"));
    QSet<PatchId> ids;
    const QString bank = writeDistinctBank(home.filePath(QStringLiteral("bank.prst")), 970, 2, ids);

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(RAVLO_APP_BINARY), QStringList{});
    ASSERT_TRUE(first.waitForStarted(10000));
    const auto listening = [&] {
        LibraryLock probe(directory);
        return probe.tryLock() == LibraryLock::State::Busy &&
               !QDir(home.path()).entryList({QStringLiteral("ravlo-library-*")}, QDir::System).isEmpty();
    };
    QDeadlineTimer starting(30000);
    while (!listening() && !starting.hasExpired()) {
        QThread::msleep(20);
    }
    ASSERT_TRUE(listening());
    const auto pid = static_cast<pid_t>(first.processId());
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);

    QProcess second;
    second.setProcessEnvironment(env);
    QElapsedTimer took;
    took.start();
    second.start(QStringLiteral(RAVLO_APP_BINARY), {bank});
    ASSERT_TRUE(second.waitForStarted(10000));
    // The bound: the 5 s a start waits for the holder, then the reply timeout; well past both, the
    // second start would be hanging.
    const auto bound = std::chrono::milliseconds(5000) + SingleInstance::kWindowsReplyTimeout;
    const bool ended = second.waitForFinished(int((bound + std::chrono::seconds(30)).count()));
    const qint64 elapsed = took.elapsed();
    if (!ended) {
        second.kill();
        second.waitForFinished(5000);
    }
    ::kill(pid, SIGCONT);
    ASSERT_TRUE(ended) << "the second start hung with the first stopped";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 3) << second.readAllStandardError().toStdString();
    EXPECT_TRUE(second.readAllStandardError().contains("handed over, result unknown"));
    EXPECT_GE(elapsed, SingleInstance::kWindowsReplyTimeout.count())
        << "it gave up before the running one had its time to answer";

    // The first, running again, answers the next request.
    const Finished next = runServing(QStringLiteral(RAVLO_PRST_PATH),
                                     {QStringLiteral("library"), QStringLiteral("import"),
                                      QStringLiteral("--wait"), QStringLiteral("60"), bank},
                                     env);
    EXPECT_EQ(next.exitCode, 0) << next.err.toStdString();
    EXPECT_EQ(next.out, QByteArray("2 added, 0 already in the library\n"));
    first.terminate();
    ASSERT_TRUE(first.waitForFinished(20000));
}

} // namespace
