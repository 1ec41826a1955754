// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The open library while other programs change its folder: another writer's save, a sync tool's
// replacement of the document, its conflict copies and copies of patch files, the lock file
// replaced. Real files, a real watch of the folder, no stand-in for the merge.
#include "storage/sync/LibrarySync.h"

#include "library/RavloLibrary.h"
#include "storage/backup/LibraryBackups.h"
#include "storage/owner/LibraryLock.h"
#include "storage/sync/FolderWatcher.h"
#include "support/FolderConsistency.h"
#include "support/LibraryFixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

bool renameOver(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

class LibrarySyncTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LibraryStorageManager& storage = h.start();
        storage.save(makeDocument(20));
        storage.setSavePeriod(10ms);
        storage.sync().watcher()->setQuietPeriod(30ms);
        ASSERT_TRUE(storage.startLoading(library));
        storage.finishLoading();
        ASSERT_EQ(library.count(), 20);
    }

    LibraryStorageManager& storage() { return *h.storage; }
    QString documentPath() const { return h.pathOf(LibraryStorageManager::kDocumentName); }

    // Another program's save over the folder: it reads the document, changes it, saves it.
    void otherProgramSaves(const std::function<void(LibraryDocument&)>& change)
    {
        LibraryStorageManager other(*h.prefs, otherFiles);
        std::optional<LibraryDocument> document = other.readDocument();
        ASSERT_TRUE(document.has_value());
        change(*document);
        other.save(*document);
        ASSERT_FALSE(other.writeError());
    }

    // A document made elsewhere, put in place as a sync tool does: its patch files first, then
    // the whole document under a temporary name renamed over the old one.
    void syncToolBrings(const LibraryDocument& document,
                        const QString& name = LibraryStorageManager::kDocumentName)
    {
        for (const RavloPatch& patch : document.patches) {
            const QString file = h.pathOf(LibraryStorageManager::patchFileName(patch.id, patch.name));
            if (patch.patchData && !QFile::exists(file)) {
                ASSERT_TRUE(otherFiles.writePatchFile(patch, file));
            }
        }
        const QString temporary = h.pathOf(QStringLiteral(".syncthing.tmp"));
        ASSERT_TRUE(writeBytes(temporary, document.toJsonText()));
        ASSERT_TRUE(renameOver(temporary, h.pathOf(name)));
    }

    LibraryDocument diskDocument() const { return documentOnDisk(h.directory).value_or(LibraryDocument{}); }

    bool allBlocksIn() const
    {
        return std::all_of(library.patches().begin(), library.patches().end(),
                           [](const RavloPatch& p) { return p.empty || p.patchData.has_value(); });
    }

    StorageHarness h;
    LocalFileSystem otherFiles;
    RavloLibrary library;
};

TEST_F(LibrarySyncTest, AnImportElsewhereShowsAtOnceAndAnEditAfterItKeepsIt)
{
    QSignalSpy tookIn(&storage().sync(), &LibrarySync::changesTakenIn);
    otherProgramSaves([](LibraryDocument& document) {
        for (unsigned k = 0; k < 15; ++k) {
            document.patches.append(makePatch(QStringLiteral("Imported %1").arg(k), 500 + k));
        }
    });
    ASSERT_TRUE(waitUntil([&] { return library.count() == 35 && allBlocksIn(); }, 10s))
        << library.count() << " patches in the open library";
    ASSERT_GE(tookIn.count(), 1);
    EXPECT_EQ(tookIn.last().at(0).value<LibraryMergeReport>().summary(),
              QStringLiteral("Took in changes made elsewhere: 15 added"));

    RavloPatch renamed = library.patches().at(3);
    renamed.name = QStringLiteral("Renamed here");
    library.setPatch(3, renamed);
    storage().delayedSave(library);
    storage().waitForPendingSaves();
    const LibraryDocument disk = diskDocument();
    ASSERT_EQ(disk.count(), 35) << "the save after the import keeps the imported records";
    EXPECT_EQ(disk.patches.at(3).name, QStringLiteral("Renamed here"));
    const FolderConsistency folder = FolderConsistency::of(h.directory);
    EXPECT_TRUE(folder.whole()) << folder.describe();
}

// With no time for the watch to look (the save comes first), the save itself merges.
TEST_F(LibrarySyncTest, ADocumentReplacedUnderTheWindowIsMergedByTheNextSaveNotDropped)
{
    RavloPatch mine = library.patches().at(1);
    mine.comment = QStringLiteral("commented here");
    library.setPatch(1, mine);

    LibraryDocument theirs = diskDocument();
    theirs.patches[2].comment = QStringLiteral("commented elsewhere");
    theirs.patches[2].touch();
    theirs.patches.append(makePatch(QStringLiteral("From elsewhere"), 900));
    syncToolBrings(theirs);

    storage().save(library);
    EXPECT_FALSE(storage().writeError());
    const LibraryDocument disk = diskDocument();
    ASSERT_EQ(disk.count(), 21);
    EXPECT_EQ(disk.patches.at(1).comment, QStringLiteral("commented here"));
    EXPECT_EQ(disk.patches.at(2).comment, QStringLiteral("commented elsewhere"));
    EXPECT_EQ(disk.patches.at(20).name, QStringLiteral("From elsewhere"));
    EXPECT_EQ(library.count(), 21) << "the window shows what the save merged";
    const FolderConsistency folder = FolderConsistency::of(h.directory);
    EXPECT_TRUE(folder.whole()) << folder.describe();
}

// The document changes between the save's look and its write: the write swaps it out, keeps it,
// and merges it straight after, so the next save holds both.
TEST_F(LibrarySyncTest, ADocumentSwappedOutByASaveIsMergedAfterIt)
{
    RavloPatch mine = library.patches().at(4);
    mine.comment = QStringLiteral("mine");
    library.setPatch(4, mine);
    const int writes = h.fileSystem.documentWritesStarted();
    h.fileSystem.holdDocumentWrites(true);
    storage().delayedSave(library);
    ASSERT_TRUE(waitUntil([&] { return h.fileSystem.documentWritesStarted() > writes; }, 10s));

    LibraryDocument theirs = diskDocument();
    theirs.patches.append(makePatch(QStringLiteral("Arrived during the save"), 901));
    syncToolBrings(theirs);
    h.fileSystem.holdDocumentWrites(false);

    ASSERT_TRUE(waitUntil([&] { return library.count() == 21; }, 10s));
    storage().waitForPendingSaves();
    const LibraryDocument disk = diskDocument();
    ASSERT_EQ(disk.count(), 21);
    EXPECT_EQ(disk.patches.at(4).comment, QStringLiteral("mine"));
    for (const QString& name : entriesOf(h.directory)) {
        EXPECT_FALSE(name.contains(QLatin1String("conflict")))
            << "merged and moved away: " << name.toStdString();
    }
    EXPECT_FALSE(
        QDir(h.pathOf(LibraryBackups::kFolderName + QLatin1Char('/') + LibrarySync::kConflictCopiesFolder))
            .isEmpty());
}

TEST_F(LibrarySyncTest, AConflictCopyIsMergedAndMovedIntoBackups)
{
    LibraryDocument theirs = diskDocument();
    theirs.patches[0].name = QStringLiteral("Renamed on the laptop");
    theirs.patches[0].touch();
    theirs.patches.append(makePatch(QStringLiteral("Only on the laptop"), 902));
    const QString copy = QStringLiteral("ravlolibrary.sync-conflict-20270103-101112-ABCDEF7.json");
    syncToolBrings(theirs, copy);

    ASSERT_TRUE(waitUntil([&] { return library.count() == 21 && allBlocksIn(); }, 10s));
    EXPECT_EQ(library.patches().at(0).name, QStringLiteral("Renamed on the laptop"));
    EXPECT_FALSE(QFile::exists(h.pathOf(copy))) << "never left to be ignored";
    const QString kept = h.pathOf(LibraryBackups::kFolderName + QLatin1Char('/') +
                                  LibrarySync::kConflictCopiesFolder + QLatin1Char('/') + copy);
    EXPECT_TRUE(QFile::exists(kept)) << "never deleted";
    storage().waitForPendingSaves();
    EXPECT_EQ(diskDocument().count(), 21);
    const FolderConsistency folder = FolderConsistency::of(h.directory);
    EXPECT_TRUE(folder.whole()) << folder.describe();
}

TEST_F(LibrarySyncTest, OfAPatchFileAndItsCopyTheOneThatMatchesItsIdStays)
{
    const RavloPatch patch = library.patches().at(5);
    const QString name = LibraryStorageManager::patchFileName(patch.id, patch.name);
    const QByteArray good = fileBytes(h.pathOf(name));
    QByteArray damaged = good;
    damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x5A);
    const struct
    {
        const char* what;
        QByteArray original;
        QByteArray copy;
        QString copyName;
    } cases[] = {
        {"the copy damaged", good, damaged,
         QString(name).replace(QStringLiteral(".prst"),
                               QStringLiteral(".sync-conflict-20270103-101112-ABCDEF7.prst"))},
        {"the original damaged", damaged, good,
         QString(name).replace(QStringLiteral(".prst"),
                               QStringLiteral(" (conflicted copy 2027-01-03 101112).prst"))},
    };
    const QString backups =
        h.pathOf(LibraryBackups::kFolderName + QLatin1Char('/') + LibrarySync::kConflictCopiesFolder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeBytes(h.pathOf(name), c.original));
        ASSERT_TRUE(writeBytes(h.pathOf(c.copyName), c.copy));
        ASSERT_TRUE(waitUntil([&] { return !QFile::exists(h.pathOf(c.copyName)); }, 10s));
        EXPECT_EQ(fileBytes(h.pathOf(name)), good) << "the file that matches its id keeps the name";
        bool damagedKept = false;
        for (const QString& entry : entriesOf(backups)) {
            damagedKept = damagedKept || fileBytes(backups + QLatin1Char('/') + entry) == damaged;
        }
        EXPECT_TRUE(damagedKept) << "the other is kept in Backups";
    }
}

// A file that came without its record (a sync tool brought it first, or the record was lost) is
// adopted once the folder has been quiet, never at once.
TEST_F(LibrarySyncTest, APatchFileWithoutARecordIsAdoptedAfterAQuietPeriod)
{
    storage().sync().setOrphanQuiet(300ms);
    const RavloPatch orphan = makePatch(QStringLiteral("Came alone"), 903);
    ASSERT_TRUE(otherFiles.writePatchFile(
        orphan, h.pathOf(LibraryStorageManager::patchFileName(orphan.id, orphan.name))));
    ASSERT_TRUE(waitUntil([&] { return library.count() == 21; }, 10s));
    const std::optional<qsizetype> at = library.indexOf(orphan.id);
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(library.patches().at(*at).name, QStringLiteral("Came alone"));
    EXPECT_FALSE(SyncMembers::isSet(library.patches().at(*at).modified))
        << "a real record arriving later wins";
    storage().waitForPendingSaves();
    EXPECT_EQ(diskDocument().count(), 21);
    const FolderConsistency folder = FolderConsistency::of(h.directory);
    EXPECT_TRUE(folder.whole()) << folder.describe();
}

TEST_F(LibrarySyncTest, TheLockFollowsItsFileAndWritingStopsWhileAnotherProgramHoldsTheNewOne)
{
    LibraryLock lock(h.directory);
    ASSERT_EQ(lock.tryLock(), LibraryLock::State::Held);
    storage().sync().setLock(&lock);

    ASSERT_TRUE(QFile::remove(lock.lockFilePath()));
    ASSERT_TRUE(writeBytes(lock.lockFilePath(), "made again by a sync tool"));
    ASSERT_TRUE(waitUntil([&] { return lock.stillAtPath(); }, 10s))
        << "the watch saw the new file and locked it";
    {
        LibraryLock tool(h.directory);
        EXPECT_EQ(tool.tryLock(), LibraryLock::State::Busy) << "the next program waits for the window";
    }

    // Replaced again, and this time another program locks the new file first.
    ASSERT_TRUE(QFile::remove(lock.lockFilePath()));
    LibraryLock tool(h.directory);
    ASSERT_EQ(tool.tryLock(), LibraryLock::State::Held);
    const QByteArray before = fileBytes(documentPath());
    RavloPatch mine = library.patches().at(0);
    mine.comment = QStringLiteral("not written while the other program holds the lock");
    library.setPatch(0, mine);
    storage().save(library);
    EXPECT_TRUE(storage().sync().lockLost());
    EXPECT_TRUE(storage().writeError());
    EXPECT_EQ(fileBytes(documentPath()), before) << "nothing written beside the other program";

    tool.unlock();
    storage().setWriteError(false);
    storage().save(library);
    EXPECT_FALSE(storage().sync().lockLost()) << "taken again once the other program let go";
    EXPECT_FALSE(storage().writeError());
    EXPECT_EQ(diskDocument().patches.at(0).comment, mine.comment);
}

} // namespace
