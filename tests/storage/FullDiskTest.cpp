// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/RavloLibrary.h"
#include "storage/LibraryDirectoryAccess.h"
#include "storage/LocalFileSystem.h"
#include "support/DiagnosticCapture.h"
#include "support/LibraryFixture.h"
#include "support/SmallFileSystem.h"

#include <QDir>
#include <QMap>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

LibraryStorageManager& startOn(StorageHarness& h, std::unique_ptr<LibraryStorageManager>& storage,
                               const QString& directory)
{
    h.store.setValue(LibraryManagerPreferences::kLibraryDirectoryKey, directory);
    h.prefs = std::make_unique<LibraryManagerPreferences>(h.store);
    storage = std::make_unique<LibraryStorageManager>(*h.prefs, LocalFileSystem::shared());
    return *storage;
}

// What one save on the full disk does to the library saved before it.
struct FullDiskCase
{
    const char* what;
    int savedBefore; // patches saved while there was room (0: the directory is empty)
    std::function<void(LibraryStorageManager&, RavloLibrary&)> change;
};

void addPatches(RavloLibrary& library, int count, unsigned seed)
{
    for (int i = 0; i < count; ++i) {
        library.append(makePatch(QStringLiteral("Added %1").arg(i), seed + unsigned(i), i % 3 == 0), false,
                       false, -1, std::nullopt);
    }
}

const FullDiskCase kFullDiskCases[] = {
    {"a first save into an empty library", 0,
     [](LibraryStorageManager& storage, RavloLibrary& library) {
         addPatches(library, 6, 900);
         storage.save(library);
     }},
    {"new patches added to a saved library", 4,
     [](LibraryStorageManager& storage, RavloLibrary& library) {
         addPatches(library, 12, 700);
         storage.save(library);
     }},
    {"comments edited: only the document changes", 4,
     [](LibraryStorageManager& storage, RavloLibrary& library) {
         for (qsizetype i = 0; i < library.patches().size(); ++i) {
             RavloPatch patch = library.patches().at(i);
             patch.comment = QString(400, QLatin1Char('c'));
             library.setPatch(i, patch);
         }
         storage.save(library);
     }},
    {"a Duplicate, saved after the delay", 4,
     [](LibraryStorageManager& storage, RavloLibrary& library) {
         library.duplicateSelection(library.patches().at(1).id, storage);
         storage.waitForPendingSaves();
     }},
};

void PrintTo(const FullDiskCase& c, std::ostream* out)
{
    *out << c.what;
}

class FullDisk : public ::testing::TestWithParam<FullDiskCase>
{};

// On a real file system filled to the last byte, a save fails as a whole and says so: the previous
// document and patch files stay exactly as they were (no 0-byte or cut file, no temporary file left
// behind), writeError is raised, and once there is room again the next save writes everything.
TEST_P(FullDisk, AFailedSaveLeavesThePreviousLibraryExactlyAsItWas)
{
    const FullDiskCase& c = GetParam();
    SCOPED_TRACE(c.what);
    SmallFileSystem disk(256);
    if (!disk.mounted()) {
        GTEST_SKIP() << "no privilege to mount a small file system; FullDiskByFileSize covers the fault";
    }
    StorageHarness h;
    std::unique_ptr<LibraryStorageManager> owned;
    const QString directory = disk.root() + QStringLiteral("/lib");
    LibraryStorageManager& storage = startOn(h, owned, directory);
    storage.setSavePeriod(std::chrono::milliseconds(5));
    ASSERT_FALSE(storage.writeError());

    RavloLibrary library;
    if (c.savedBefore > 0) {
        library.setPatches(makeDocument(c.savedBefore).patches);
        storage.save(library);
        ASSERT_FALSE(storage.writeError());
    }
    const auto before = contentsOf(directory);
    ASSERT_TRUE(disk.fill());

    DiagnosticCapture capture;
    c.change(storage, library);
    EXPECT_TRUE(storage.writeError()) << "a save that could not be written is no success";
    EXPECT_EQ(storage.writeFailureReason(), QStringLiteral("No space left on device"));
    EXPECT_EQ(storage.writeErrorDetail(), directory + QStringLiteral(": No space left on device"))
        << "the pane's alert says why";
    EXPECT_EQ(contentsOf(directory), before);
    bool toldFailure = false;
    for (const std::string& line : capture.lines()) {
        toldFailure = toldFailure || line == "cannot encode library" || line.rfind("Error: ", 0) == 0;
    }
    EXPECT_TRUE(toldFailure) << "the diagnostic lines name the failure";

    disk.makeRoom();
    storage.setWriteError(false);
    storage.save(library);
    EXPECT_FALSE(storage.writeError());
    const auto onDisk = documentOnDisk(directory);
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(*onDisk, library.document());
    LibraryStorageManager reader(*h.prefs, LocalFileSystem::shared());
    const auto loaded = reader.decodeLibrary();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->patches().size(), library.patches().size());
    for (const RavloPatch& patch : loaded->patches()) {
        EXPECT_TRUE(patch.patchData) << patch.name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FullDisk, ::testing::ValuesIn(kFullDiskCases),
                         [](const auto& info) { return std::to_string(info.index); });

// The same fault without the privilege to mount: in a child process whose files may not grow past a
// few bytes (SIGXFSZ ignored, so each write fails with EFBIG), a save of new patches fails whole.
TEST(FullDiskByFileSize, AWriteRefusedForItsSizeFailsTheSaveAndKeepsTheOldLibrary)
{
    StorageHarness h;
    LibraryStorageManager& storage = h.start();
    RavloLibrary library;
    library.setPatches(makeDocument(3).patches);
    storage.save(library);
    ASSERT_FALSE(storage.writeError());
    const auto before = contentsOf(h.directory);
    addPatches(library, 5, 300);
    const LibraryDocument grown = library.document();

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The directory's own disk work, without the storage's worker thread: a child of a process
        // with threads starts none of its own.
        Diagnostics::setSink([](std::string_view) {});
        LibraryDirectoryAccess access(LocalFileSystem::shared(), h.directory);
        StorageOutcome outcome;
        access.save(grown, outcome);
        ::_exit(!outcome.writeError ? 0 : outcome.reason == QStringLiteral("File too large") ? 1 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died of a signal: " << WTERMSIG(status);
    EXPECT_NE(WEXITSTATUS(status), 0) << "the child's save reported success";
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the child's save did not give the system's reason";
    EXPECT_EQ(contentsOf(h.directory), before);
}

} // namespace
