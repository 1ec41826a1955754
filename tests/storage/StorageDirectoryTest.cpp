// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/FolderRevealer.h"
#include "support/DiagnosticCapture.h"
#include "support/LibraryFixture.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using Kind = FaultyFileSystem::Kind;
using Lines = std::vector<std::string>;

// Covers what LibraryStorageManager does with the library directory when it starts: creating it,
// testing that it can be written, and recording it in the preferences. The harness supplies a
// preferences store and a file system that counts calls and can be told to fail, so a test sets
// its faults first and then calls start(). Results are read from writeError, the store, the
// captured diagnostic lines and the disk. The last test instead checks that showing the folder is
// passed on to a revealer.
TEST(StorageDirectory, FirstStartCreatesTheDirectoryWithItsParentsAndRecordsIt)
{
    StorageHarness h(QStringLiteral("deep/er/library"));
    // Made before start() so that lines printed during startup are captured.
    DiagnosticCapture capture;
    LibraryStorageManager& storage = h.start();
    EXPECT_TRUE(QFileInfo(h.directory).isDir());
    EXPECT_TRUE(entriesOf(h.directory).isEmpty()) << "the write test leaves nothing behind";
    // The write test is one file written and then removed, so each count is exactly 1; a directory
    // that already exists skips it.
    EXPECT_EQ(h.fileSystem.calls(Kind::writeFile), 1) << "the write test ran";
    EXPECT_EQ(h.fileSystem.calls(Kind::removeFile), 1);
    EXPECT_FALSE(storage.writeError());
    EXPECT_EQ(storage.libDirectory(), h.directory);
    EXPECT_EQ(h.store.value(QStringLiteral("libraryDirectory")).toString(), h.directory);
    EXPECT_EQ(capture.lines(), Lines{});
}

TEST(StorageDirectory, AnExistingDirectoryIsNotWriteTested)
{
    StorageHarness h;
    ASSERT_TRUE(QDir().mkpath(h.directory));
    // Any attempted write would now fail and raise the flag, so the checks catch an unwanted write
    // test in two ways.
    h.fileSystem.setReadOnly(true);
    LibraryStorageManager& storage = h.start();
    EXPECT_EQ(h.fileSystem.changes(), 0);
    EXPECT_FALSE(storage.writeError());
}

TEST(StorageDirectory, ThePathOfAPlainFileCannotBeTheLibrary)
{
    StorageHarness h;
    ASSERT_TRUE(writeBytes(h.directory, "not a directory"));
    // The harness may have written to the store already, so the later check compares with this
    // count instead of zero.
    const int storeWrites = h.store.writes();
    DiagnosticCapture capture;
    LibraryStorageManager& storage = h.start();
    EXPECT_EQ(capture.lines(), Lines{"Cannot create library directory"});
    EXPECT_TRUE(storage.writeError());
    EXPECT_EQ(h.store.writes(), storeWrites) << "the preference is not rewritten";
    EXPECT_EQ(fileBytes(h.directory), QByteArray("not a directory"));

    // The storage runs on: loading finds nothing and later saves try again (and fail again).
    EXPECT_EQ(storage.decodeLibrary(), nullptr);
    // Clears the flag from startup, so that the next check can only pass if save() raises it
    // again.
    storage.setWriteError(false);
    storage.save(makeDocument(1));
    EXPECT_TRUE(storage.writeError());
}

TEST(StorageDirectory, AFailedWriteTestRaisesTheFlagWithoutALine)
{
    // Failing to remove the test file counts as much as failing to write it, and in both cases the
    // directory is not recorded.
    for (const Kind failing : {Kind::writeFile, Kind::removeFile}) {
        StorageHarness h;
        h.fileSystem.failKind(failing);
        const int storeWrites = h.store.writes();
        DiagnosticCapture capture;
        LibraryStorageManager& storage = h.start();
        EXPECT_TRUE(storage.writeError());
        EXPECT_EQ(capture.lines(), Lines{});
        EXPECT_EQ(h.store.writes(), storeWrites);
    }
}

TEST(StorageDirectory, TheDefaultDirectoryLeavesNoKeyInTheStore)
{
    const QString directory = LibraryManagerPreferences::defaultLibraryDirectory();
    // Remembered so that the cleanup at the end deletes the directory only if this test created
    // it.
    const bool existed = QFileInfo(directory).isDir();
    // The store starts with the key set to the default path, so its absence later shows that
    // startup removed it.
    MemoryPreferencesStore store(
        {{QStringLiteral("libraryDirectory"), LibraryManagerPreferences::defaultLibraryDirectory()}});
    LibraryManagerPreferences prefs(store);
    FaultyFileSystem fileSystem;
    // Under test mode the default directory is in the test area, never the user's documents.
    {
        LibraryStorageManager storage(prefs, fileSystem);
        EXPECT_FALSE(storage.writeError());
    }
    EXPECT_FALSE(store.contains(QStringLiteral("libraryDirectory")));
    EXPECT_TRUE(QFileInfo(directory).isDir());
    if (!existed) {
        QDir(directory).removeRecursively();
    }
}

// Test double that opens nothing: it notes each requested directory and reports success.
class RecordingRevealer final : public FolderRevealer
{
public:
    bool revealFolder(const QString& directory) override
    {
        shown.append(directory);
        return true;
    }
    QStringList shown;
};

TEST(StorageDirectory, ShowingTheFolderRevealsTheLibraryDirectory)
{
    StorageHarness h;
    LibraryStorageManager& storage = h.start();
    EXPECT_FALSE(storage.openLibraryInFinder()) << "no revealer yet";
    RecordingRevealer revealer;
    storage.setFolderRevealer(&revealer);
    EXPECT_TRUE(storage.openLibraryInFinder());
    // Comparing the whole list also proves that the earlier call without a revealer was not queued
    // and that the folder was shown once.
    EXPECT_EQ(revealer.shown, QStringList{h.directory});
}

} // namespace
