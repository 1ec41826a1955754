// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/RavloLibrary.h"
#include "storage/LocalFileSystem.h"
#include "support/DiagnosticCapture.h"
#include "support/LibraryFixture.h"
#include "support/SmallFileSystem.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QMap>
#include <QSet>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The ids the patch files of the folder carry.
QSet<PatchId> idsOfPatchFiles(const QString& directory)
{
    QSet<PatchId> ids;
    for (const QString& name : entriesOf(directory)) {
        if (const auto id = LibraryStorageManager::patchIdOfFileName(name)) {
            ids.insert(*id);
        }
    }
    return ids;
}

QSet<PatchId> idsOfRecords(const QList<RavloPatch>& patches)
{
    QSet<PatchId> ids;
    for (const RavloPatch& patch : patches) {
        ids.insert(patch.id);
    }
    return ids;
}

// Takes every free inode of the file system with empty files, then gives `free` of them back.
bool leaveInodes(const QString& root, int free)
{
    QStringList made;
    for (int i = 0; i < 100000; ++i) {
        const QString path = root + QStringLiteral("/inode-%1").arg(i);
        const int fd =
            ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno != ENOSPC) {
                return false;
            }
            break;
        }
        ::close(fd);
        made << path;
    }
    for (int i = 0; i < free && !made.isEmpty(); ++i) {
        ::unlink(QFile::encodeName(made.takeLast()).constData());
    }
    return true;
}

void removeInodeFillers(const QString& root)
{
    for (const QString& name : QDir(root).entryList({QStringLiteral("inode-*")}, QDir::Files)) {
        QFile::remove(root + QLatin1Char('/') + name);
    }
}

struct Owned
{
    MemoryPreferencesStore store;
    std::unique_ptr<LibraryManagerPreferences> prefs;
    std::unique_ptr<LibraryStorageManager> storage;

    explicit Owned(const QString& directory)
    {
        store.setValue(LibraryManagerPreferences::kLibraryDirectoryKey, directory);
        prefs = std::make_unique<LibraryManagerPreferences>(store);
        storage = std::make_unique<LibraryStorageManager>(*prefs, LocalFileSystem::shared());
    }
};

// Runs the event loop until `done` or the deadline.
bool spinUntil(const std::function<bool()>& done, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

class FailedSave : public ::testing::TestWithParam<bool>
{};

// Before, a save that ran out of room after some new patch files were in place left them there, named
// by no record (1 to 38 per failure), and the next backup counted them. At every amount of room left,
// in bytes and in inodes, a save now leaves no patch file that the document does not name; an import's
// all-or-nothing save leaves the folder exactly as it was or holds everything.
TEST_P(FailedSave, AtEveryAmountOfRoomNoPatchFileIsLeftThatNoRecordNames)
{
    const bool whole = GetParam();
    SmallFileSystem disk(1024, 400);
    if (!disk.mounted()) {
        GTEST_SKIP() << "no privilege to mount a small file system";
    }
    int failed = 0;
    int failuresWithNewFilesKept = 0;
    for (const bool inodes : {false, true}) {
        bool landed = false;
        for (int room = 0; room < 80 && !landed; ++room) {
            SCOPED_TRACE((inodes ? "inodes left: " : "pages left: ") + std::to_string(room));
            const QString directory = disk.root() + QStringLiteral("/lib-%1-%2").arg(inodes).arg(room);
            Owned owned(directory);
            LibraryStorageManager& storage = *owned.storage;
            RavloLibrary library;
            library.setPatches(makeDocument(40).patches);
            storage.save(library);
            ASSERT_FALSE(storage.writeError());
            const auto before = contentsOf(directory);
            for (const RavloPatch& patch : makeDocument(38, 4000).patches) {
                library.append(patch, false, false, -1, std::nullopt);
            }

            if (inodes) {
                ASSERT_TRUE(leaveInodes(disk.root(), room));
            } else {
                ASSERT_TRUE(disk.fill());
                ASSERT_TRUE(disk.leaveFree(qint64(room) * 4096));
            }
            storage.setWholeSaves(whole);
            storage.save(library);
            landed = !storage.writeError();
            disk.makeRoom();
            removeInodeFillers(disk.root());

            const auto onDisk = documentOnDisk(directory);
            ASSERT_TRUE(onDisk);
            EXPECT_EQ(idsOfPatchFiles(directory), idsOfRecords(onDisk->patches))
                << "every patch file is named by the document, every record has its file";
            if (!landed) {
                ++failed;
                failuresWithNewFilesKept += idsOfPatchFiles(directory).size() > 40 ? 1 : 0;
                EXPECT_FALSE(storage.writeFailureReason().isEmpty()) << "the system's reason is kept";
            }
            if (whole && !landed) {
                EXPECT_EQ(contentsOf(directory), before) << "a failed import changes no file";
            }
            if (landed) {
                EXPECT_EQ(*onDisk, library.document());
            }
            owned.storage.reset();
            QDir(directory).removeRecursively();
        }
        EXPECT_TRUE(landed) << "with room enough the save lands";
    }
    EXPECT_GT(failed, 10) << "the room left reached every step of the save";
    if (whole) {
        EXPECT_EQ(failuresWithNewFilesKept, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, FailedSave, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AllOrNothing" : "AsMuchAsFits"; });

// Before, once a save had failed nothing tried again: space came back and the changes stayed in
// memory only. Now the storage tries again on its own, waiting longer after each failure, and at
// once when the folder changes.
TEST(FailedSaveRetry, AFailedSaveIsTriedAgainUntilItLandsWithTheSystemsReasonMeanwhile)
{
    SmallFileSystem disk(512);
    if (!disk.mounted()) {
        GTEST_SKIP() << "no privilege to mount a small file system";
    }
    for (const bool byFolderChange : {false, true}) {
        SCOPED_TRACE(byFolderChange ? "the folder changes" : "the timer");
        const QString directory = disk.root() + QStringLiteral("/lib-%1").arg(byFolderChange);
        Owned owned(directory);
        LibraryStorageManager& storage = *owned.storage;
        storage.setSavePeriod(std::chrono::milliseconds(5));
        // The timer waits too long to count when the folder change is to bring the retry.
        storage.setRetryWait(byFolderChange ? std::chrono::milliseconds(600000)
                                            : std::chrono::milliseconds(40));
        RavloLibrary library;
        library.setPatches(makeDocument(10).patches);
        storage.save(library);
        ASSERT_FALSE(storage.unsaved());

        ASSERT_TRUE(disk.fill());
        for (const RavloPatch& patch : makeDocument(5, 300).patches) {
            library.append(patch, false, false, -1, std::nullopt);
        }
        DiagnosticCapture capture;
        storage.delayedSave(library);
        ASSERT_TRUE(spinUntil([&] { return storage.unsaved(); }, 10000));
        EXPECT_EQ(storage.unsavedReason(), QStringLiteral("No space left on device"));
        if (!byFolderChange) {
            // Tries at 40, 80, 160, 320 ms ... after each failure: a handful in a second and a half,
            // not one per save period.
            spinUntil([] { return false; }, 1500);
            int tries = 0;
            for (const std::string& line : capture.lines()) {
                tries += line == "Trying again to save library..." ? 1 : 0;
            }
            EXPECT_GE(tries, 2);
            EXPECT_LE(tries, 7);
            EXPECT_TRUE(storage.unsaved());
        }
        disk.makeRoom();
        if (byFolderChange) {
            spinUntil([] { return false; }, 1200); // past the quiet time after the failed save
            EXPECT_TRUE(storage.unsaved()) << "nothing tried yet: the folder has not changed";
            ASSERT_TRUE(writeBytes(directory + QStringLiteral("/notes.txt"), "a file the user adds"));
        }
        ASSERT_TRUE(spinUntil([&] { return !storage.unsaved(); }, 10000));
        EXPECT_EQ(documentOnDisk(directory), library.document());
        EXPECT_EQ(storage.unsavedReason(), QString());
    }
}

} // namespace
