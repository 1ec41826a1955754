// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One library folder on two machines kept in step by two real Syncthing instances (on 127.0.0.1
// only). On each side the library is open in a storage as the window uses it, or changed by the
// command-line tool. Afterwards every record of both sides is on both, with its file, and no file
// is left without a record.
#include "SyncthingPair.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "storage/owner/LibraryLock.h"
#include "storage/sync/FolderWatcher.h"
#include "storage/sync/LibrarySync.h"
#include "support/FolderConsistency.h"
#include "support/LibraryFixture.h"
#include "support/MemoryPreferencesStore.h"
#include "support/PresetFileBuilder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Long enough for two rescans and a transfer on a busy machine, short enough to fail in bounded time.
constexpr auto kSyncLimit = 90s;

// The library of one machine, open as the window has it.
struct Machine
{
    // Each member is built from earlier ones: the preferences from the store, the storage from the
    // preferences and the file system. Members are destroyed in reverse, so the storage goes
    // before what it was built from.
    MemoryPreferencesStore store;
    std::unique_ptr<LibraryManagerPreferences> prefs;
    LocalFileSystem files;
    std::unique_ptr<LibraryStorageManager> storage;
    RavloLibrary library;

    explicit Machine(const QString& directory)
    {
        // The folder must be in the store before the preferences and the storage are made, as
        // nothing later in the constructor tells them which library to open.
        store.setValue(LibraryManagerPreferences::kLibraryDirectoryKey, directory);
        prefs = std::make_unique<LibraryManagerPreferences>(store);
        storage = std::make_unique<LibraryStorageManager>(*prefs, files);
        // Both periods are set before loading starts, so that the tests work with 50 ms and 100 ms
        // from the first change on.
        storage->setSavePeriod(50ms);
        storage->sync().watcher()->setQuietPeriod(100ms);
        // Loading is started and finished here, so a new Machine already holds the patches on
        // disk. A test may count them at once, without running the event loop.
        storage->startLoading(library);
        storage->finishLoading();
    }
    // The body of a destructor runs before any member goes, so the last saves end while the
    // library and the storage still exist.
    ~Machine() { storage->waitForPendingSaves(); }

    // Patch k is named "prefix k" and made from seed + k: "Laptop", 20, 100 gives "Laptop 0" to
    // "Laptop 19" from seeds 100 to 119. The tests keep the seed ranges of their batches apart.
    void add(const QString& prefix, int count, unsigned seed)
    {
        for (int k = 0; k < count; ++k) {
            library.append(makePatch(QStringLiteral("%1 %2").arg(prefix).arg(k), seed + unsigned(k)), false,
                           false, -1, std::nullopt);
        }
        // One save after the loop covers the whole batch.
        storage->save(library);
    }
    // Changes one patch and returns once its save is done, so a test can rely on the order of two
    // edits. A missing id is a test failure but leaves just this function, not the calling test.
    void edit(PatchId id, const std::function<void(RavloPatch&)>& change)
    {
        // Looked up by id at the time of the edit, since a merge from the other side may have
        // moved the patch.
        const std::optional<qsizetype> at = library.indexOf(id);
        ASSERT_TRUE(at.has_value());
        RavloPatch patch = library.patches().at(*at);
        change(patch);
        library.setPatch(*at, patch);
        storage->delayedSave(library);
        storage->waitForPendingSaves();
    }
};

// SetUp gives each test a fresh temporary folder and a connected pair of instances. A test then
// changes side 0 or 1 through a Machine or the tool, and waits in converged() before it looks at
// the result.
class SyncthingLibrary : public ::testing::Test
{
protected:
    void SetUp() override
    {
#if defined(__SANITIZE_THREAD__)
        // A skip in SetUp also keeps the test body from running, so no body meets a null `pair`.
        GTEST_SKIP() << "child processes cannot be started under ThreadSanitizer";
#endif
        if (!SyncthingPair::available()) {
            GTEST_SKIP() << "syncthing is not installed (scripts/install-deps installs it)";
        }
        pair = std::make_unique<SyncthingPair>(temporary.path());
        QString error;
        // A fatal failure here stops the test before its body, which may therefore take the
        // connection for granted.
        ASSERT_TRUE(pair->start(error)) << error.toStdString();
    }

    QString folder(int side) const
    {
        return pair->folder(side);
    }

    // `ravlo-prst library import` of a bank of new patches on one side.
    void toolImports(int side, const QString& prefix, int count, unsigned seed)
    {
        // Needs no Machine on that side: the tool works on the folder itself. Names and seeds
        // count up as in Machine::add, and the patches have no impulse response.
        PresetFileBuilder bank;
        for (int k = 0; k < count; ++k) {
            bank.add(PatchSpec::make(QStringLiteral("%1 %2").arg(prefix).arg(k), 64, 0, seed + unsigned(k)));
        }
        // The bank lies in the temporary root, beside the two synced folders and not in them, so
        // Syncthing does not carry it.
        const QString path = temporary.filePath(prefix + QStringLiteral(".prst"));
        ASSERT_TRUE(writeBytes(path, bank.build()));
        QProcess tool;
        // With the channels merged, the failure message below also has what the tool wrote to
        // standard error.
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(QStringLiteral(RAVLO_PRST_PATH),
                   {QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"),
                    folder(side), QStringLiteral("--no-backup"), path});
        // This wait blocks without running the event loop, so a library open in the test reacts to
        // the import in a later waitUntil.
        ASSERT_TRUE(tool.waitForFinished(60000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAll().toStdString();
    }

    // Both folders hold the same records, each with its file and no file without a record, and
    // `extra` holds; the event loop runs meanwhile, so open libraries follow their folders.
    bool converged(const std::function<bool(const FolderConsistency&, const FolderConsistency&)>& extra = {})
    {
        // Reads both folders anew on each call. Below, it must first come true within 90 s; then a
        // wait on a condition that never holds just runs the event loop for 3 s, its false being
        // the expected result; then the check must hold once more.
        const auto check = [&] {
            const FolderConsistency a = FolderConsistency::of(folder(0));
            const FolderConsistency b = FolderConsistency::of(folder(1));
            return a.whole() && b.whole() && a.records == b.records && (!extra || extra(a, b));
        };
        // Settled: still true a little later, after anything a watch or a sync tool does next.
        return waitUntil(check, kSyncLimit) && waitUntil([] { return false; }, 3s) == false && check();
    }

    // Streamed into assertions, so it runs when one fails and shows the folders as they are at
    // that moment.
    std::string state() const
    {
        return "side 0: " + FolderConsistency::of(folder(0)).describe() +
               "; side 1: " + FolderConsistency::of(folder(1)).describe();
    }

    // Declared before `pair`, so it is destroyed after it: both instances are stopped before their
    // folders are removed.
    QTemporaryDir temporary;
    std::unique_ptr<SyncthingPair> pair;
};

// Reads the document on disk, not an open library. No readable document gives an empty set, and
// patches of the same name count once.
QSet<QString> namesIn(const QString& directory)
{
    QSet<QString> names;
    if (const std::optional<LibraryDocument> document = documentOnDisk(directory)) {
        for (const RavloPatch& patch : document->patches) {
            names.insert(patch.name);
        }
    }
    return names;
}

TEST_F(SyncthingLibrary, AWindowOpenWhileTheOtherSideImportsShowsTheImportAndKeepsItAfterAnEdit)
{
    // Side 1 has no open library in this test, so what changes there comes from the tool or from
    // Syncthing.
    Machine laptop(folder(0));
    laptop.add(QStringLiteral("Laptop"), 20, 100);
    ASSERT_TRUE(converged()) << state();
    EXPECT_TRUE(QFile::exists(folder(0) + QStringLiteral("/.stignore")))
        << "written into the Syncthing folder";

    toolImports(1, QStringLiteral("Studio"), 15, 500);
    // The 20 patches of the laptop and the 15 imported ones make 35. They must show up in the open
    // library itself, with no reload by the test.
    ASSERT_TRUE(waitUntil([&] { return laptop.library.count() == 35; }, kSyncLimit))
        << laptop.library.count() << " in the open library; " << state();

    // This save comes from a library that took in the import while open; had it missed those
    // records, writing it could drop them. The count must stay 35.
    laptop.edit(laptop.library.patches().at(0).id,
                [](RavloPatch& p) { p.name = QStringLiteral("Renamed on the laptop"); });
    ASSERT_TRUE(converged([](const FolderConsistency& a, const FolderConsistency&) {
        return a.records.size() == 35;
    })) << state();
    EXPECT_TRUE(namesIn(folder(1)).contains(QStringLiteral("Renamed on the laptop")));
    // The import counted from 0, so "Studio 14" is the last of its 15 patches.
    EXPECT_TRUE(namesIn(folder(0)).contains(QStringLiteral("Studio 14")));
    EXPECT_FALSE(QFile::exists(folder(1) + QLatin1Char('/') + LibraryLock::kFileName) &&
                 QFile::exists(folder(0) + QLatin1Char('/') + LibraryLock::kFileName) &&
                 fileBytes(folder(1) + QLatin1Char('/') + LibraryLock::kFileName) == "synced")
        << "the lock file stays on its machine";
}

TEST_F(SyncthingLibrary, BothOpenRenamesOfDifferentPatchesInTheSameSecondBothArrive)
{
    Machine laptop(folder(0));
    laptop.add(QStringLiteral("Patch"), 20, 100);
    ASSERT_TRUE(converged()) << state();
    // Opened after the folders converged, so its constructor already loads the 20 patches that the
    // next line expects.
    Machine studio(folder(1));
    ASSERT_EQ(studio.library.count(), 20);

    const PatchId first = laptop.library.patches().at(0).id;
    const PatchId second = laptop.library.patches().at(1).id;
    // Nothing waits for the other side between these two edits, so each side may save without
    // having seen the other's rename.
    laptop.edit(first, [](RavloPatch& p) { p.name = QStringLiteral("First, renamed on the laptop"); });
    studio.edit(second, [](RavloPatch& p) { p.name = QStringLiteral("Second, renamed in the studio"); });
    // Both sides had 20 records before the renames too, so this shows that none was lost or
    // doubled. The wait on the names below shows that both renames arrived.
    ASSERT_TRUE(converged([](const FolderConsistency& a, const FolderConsistency& b) {
        return a.records.size() == 20 && b.records.size() == 20;
    })) << state();
    ASSERT_TRUE(waitUntil(
        [&] {
            const QSet<QString> a = namesIn(folder(0));
            return a == namesIn(folder(1)) && a.contains(QStringLiteral("First, renamed on the laptop")) &&
                   a.contains(QStringLiteral("Second, renamed in the studio"));
        },
        kSyncLimit))
        << state();
    // The open libraries must have followed as well, not just the files. Patches are found by id
    // because their positions may differ.
    EXPECT_EQ(laptop.library.patches().at(*laptop.library.indexOf(second)).name,
              QStringLiteral("Second, renamed in the studio"));
    EXPECT_EQ(studio.library.patches().at(*studio.library.indexOf(first)).name,
              QStringLiteral("First, renamed on the laptop"));
}

TEST_F(SyncthingLibrary, ImportsOnBothSidesWhileOfflineAllArriveOnBoth)
{
    Machine laptop(folder(0));
    laptop.add(QStringLiteral("Shared"), 10, 100);
    ASSERT_TRUE(converged()) << state();

    // Both sides are paused from the same 10 shared patches, so each adds its own without seeing
    // the other's.
    ASSERT_TRUE(pair->setPaused(0, true));
    ASSERT_TRUE(pair->setPaused(1, true));
    laptop.add(QStringLiteral("Laptop"), 15, 300);
    toolImports(1, QStringLiteral("Studio"), 15, 600);
    ASSERT_TRUE(pair->setPaused(0, false));
    ASSERT_TRUE(pair->setPaused(1, false));

    // 10 shared patches, 15 from the laptop and 15 from the studio make 40.
    ASSERT_TRUE(converged([](const FolderConsistency& a, const FolderConsistency&) {
        return a.records.size() == 40;
    })) << state();
    EXPECT_EQ(laptop.library.count(), 40);
    // Syncthing keeps the losing version of a file changed on both sides as a copy with
    // "sync-conflict" in its name. No such copy may remain on either side.
    for (const QString& side : {folder(0), folder(1)}) {
        for (const QString& name : entriesOf(side)) {
            EXPECT_FALSE(name.contains(QLatin1String("conflict")))
                << "merged, not left behind: " << name.toStdString();
        }
    }
}

TEST_F(SyncthingLibrary, AnOfflineDeleteAgainstALaterEditKeepsTheEditedPatchWithItsFileOnBoth)
{
    Machine laptop(folder(0));
    laptop.add(QStringLiteral("Patch"), 20, 100);
    ASSERT_TRUE(converged()) << state();
    Machine studio(folder(1));
    // The ids are taken while both sides agree, since the deletion below shifts the positions on
    // the laptop.
    const PatchId renamedOnBoth = laptop.library.patches().at(0).id;
    const PatchId deletedThenEdited = laptop.library.patches().at(1).id;

    ASSERT_TRUE(pair->setPaused(0, true));
    ASSERT_TRUE(pair->setPaused(1, true));
    // The studio does not learn of this deletion while paused, so it can still find and edit the
    // patch.
    laptop.library.deletePatch(deletedThenEdited, *laptop.storage);
    laptop.edit(renamedOnBoth, [](RavloPatch& p) { p.name = QStringLiteral("Renamed on the laptop"); });
    // More than a second, so the two changes differ even in times cut to whole seconds: 10.95 s
    // and 12.05 s become 10 and 12.
    std::this_thread::sleep_for(1100ms); // the studio's changes are the later ones
    studio.edit(deletedThenEdited, [](RavloPatch& p) { p.comment = QStringLiteral("kept in the studio"); });
    studio.edit(renamedOnBoth, [](RavloPatch& p) { p.name = QStringLiteral("Renamed in the studio"); });
    ASSERT_TRUE(pair->setPaused(0, false));
    ASSERT_TRUE(pair->setPaused(1, false));

    ASSERT_TRUE(converged([&](const FolderConsistency& a, const FolderConsistency& b) {
        return a.records.contains(deletedThenEdited) && b.records.contains(deletedThenEdited);
    })) << state();
    // The texts start empty, so a patch missing from a document fails the comparisons below.
    for (int side = 0; side < 2; ++side) {
        const std::optional<LibraryDocument> document = documentOnDisk(folder(side));
        ASSERT_TRUE(document.has_value());
        QString comment;
        QString name;
        for (const RavloPatch& patch : document->patches) {
            if (patch.id == deletedThenEdited) {
                comment = patch.comment;
            }
            if (patch.id == renamedOnBoth) {
                name = patch.name;
            }
        }
        EXPECT_EQ(comment, QStringLiteral("kept in the studio")) << "side " << side;
        EXPECT_EQ(name, QStringLiteral("Renamed in the studio")) << "side " << side;
    }
}

TEST_F(SyncthingLibrary, AReplacedLockFileIsLockedAgainSoTheToolCannotWriteBesideTheWindow)
{
    Machine laptop(folder(0));
    laptop.add(QStringLiteral("Patch"), 20, 100);
    LibraryLock lock(folder(0));
    ASSERT_EQ(lock.tryLock(), LibraryLock::State::Held);
    // The storage's sync is given the lock the test holds, so that it can take it again when the
    // file at the path is replaced.
    laptop.storage->sync().setLock(&lock);
    ASSERT_TRUE(converged()) << state();

    // As a sync tool that carried the lock file did before the folder had its exclusions.
    ASSERT_TRUE(QFile::remove(lock.lockFilePath()));
    // The new file has the same path but is another file, so a lock held on the removed one would
    // not keep the tool out. The wait runs the event loop until the lock is on the file now at the
    // path.
    ASSERT_TRUE(writeBytes(lock.lockFilePath(), QByteArray()));
    ASSERT_TRUE(waitUntil([&] { return lock.stillAtPath(); }, 10s));

    // Run by hand because toolImports() expects success, while here the import has to be refused
    // after its short wait for the lock.
    QProcess tool;
    PresetFileBuilder bank;
    bank.add(PatchSpec::make(QStringLiteral("Tool"), 64, 0, 900));
    const QString path = temporary.filePath(QStringLiteral("tool.prst"));
    ASSERT_TRUE(writeBytes(path, bank.build()));
    tool.start(QStringLiteral(RAVLO_PRST_PATH),
               {QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"), folder(0),
                QStringLiteral("--wait"), QStringLiteral("1"), path});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_NE(tool.exitCode(), 0) << "the window holds the new lock file";
    // The window must still be able to save with the lock taken anew. The count stays 20; the
    // tool's patch would have made it 21.
    laptop.edit(laptop.library.patches().at(2).id,
                [](RavloPatch& p) { p.comment = QStringLiteral("after"); });
    ASSERT_TRUE(converged([](const FolderConsistency& a, const FolderConsistency&) {
        return a.records.size() == 20;
    })) << state();
}

} // namespace
