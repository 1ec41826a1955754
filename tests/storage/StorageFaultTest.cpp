// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/RavloLibrary.h"
#include "storage/LocalFileSystem.h"
#include "support/DiagnosticCapture.h"
#include "support/LibraryFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using Lines = std::vector<std::string>;

// The library before the save (saved whole) and the one the save writes: two new patches, a
// renamed one, an edited comment and another default patch.
struct TwoStates
{
    LibraryDocument before = makeDocument(4);
    LibraryDocument after;

    TwoStates()
    {
        before.defaultPatch = before.patches[0].id;
        after = before;
        after.patches[1].name = QStringLiteral("Renamed/One");
        after.patches[1].patchData->name = after.patches[1].name;
        after.patches[2].comment = QStringLiteral("edited");
        after.patches.append(makePatch(QStringLiteral("New A"), 501, true));
        after.patches.append(makePatch(QStringLiteral("New B"), 502));
        after.defaultPatch = after.patches[4].id;
    }
};

// Loads the directory with a sound file system and checks that every patch of its document comes
// back with its blocks.
void expectEveryPatchLoads(const QString& directory, const LibraryDocument& onDisk)
{
    MemoryPreferencesStore store({{LibraryManagerPreferences::kLibraryDirectoryKey, directory}});
    LibraryManagerPreferences prefs(store);
    FaultyFileSystem sound;
    LibraryStorageManager storage(prefs, sound);
    DiagnosticCapture capture;
    const auto loaded = storage.decodeLibrary();
    EXPECT_EQ(capture.lines(), Lines{"Loading library from directory"});
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->patches().size(), onDisk.patches.size());
    for (qsizetype i = 0; i < onDisk.patches.size(); ++i) {
        EXPECT_EQ(loaded->patches().at(i).id, onDisk.patches[i].id);
        EXPECT_TRUE(loaded->patches().at(i).patchData);
    }
}

LibraryDocument without(const LibraryDocument& document, const QList<PatchId>& ids)
{
    LibraryDocument out = document;
    out.patches.removeIf([&](const RavloPatch& patch) { return ids.contains(patch.id); });
    return out;
}

class FailingChange : public ::testing::TestWithParam<bool>
{};

// Fails the 1st, 2nd, ... change of a save in turn (once, or for good): the document on disk is the
// old one or the new one, whole (the new one leaves out a new patch whose file could not be
// written), and every patch it names loads.
TEST_P(FailingChange, TheDocumentIsOldOrNewAndEveryPatchOfItLoads)
{
    const bool forGood = GetParam();
    const TwoStates states;
    const QList<PatchId> newcomers{states.after.patches[4].id, states.after.patches[5].id};
    int failed = 0;
    for (int n = 1; n < 50; ++n) {
        SCOPED_TRACE("change " + std::to_string(n));
        StorageHarness h;
        LibraryStorageManager& storage = h.start();
        storage.save(states.before);
        ASSERT_FALSE(storage.writeError());

        h.fileSystem.failNthChange(n, forGood);
        storage.save(states.after);
        if (!storage.writeError()) {
            // n is past the last change of the save: nothing failed.
            EXPECT_EQ(documentOnDisk(h.directory), states.after);
            break;
        }
        ++failed;
        const auto onDisk = documentOnDisk(h.directory);
        ASSERT_TRUE(onDisk) << "the document is always whole";
        const bool old = *onDisk == states.before && onDisk->defaultPatch == states.before.defaultPatch;
        bool fresh = *onDisk == states.after;
        for (const PatchId id : newcomers) {
            fresh = fresh || *onDisk == without(states.after, {id});
        }
        fresh = fresh || *onDisk == without(states.after, newcomers);
        EXPECT_TRUE(old || fresh);
        expectEveryPatchLoads(h.directory, *onDisk);

        if (!forGood) {
            // The next save, with nothing failing, writes the whole new library.
            h.fileSystem.clearFaults();
            storage.save(states.after);
            EXPECT_EQ(documentOnDisk(h.directory), states.after);
            expectEveryPatchLoads(h.directory, states.after);
        }
    }
    // Two patch files, one rename and the document: every one of them failed once.
    EXPECT_GE(failed, 4);
}

// A failure at any step of the batch of new patch files (writing one, the barrier, giving one its
// name, syncing the names) keeps every new patch out of the document that save writes, leaves no
// temporary file behind, and raises writeError; the next save writes them all.
TEST(StorageFaults, AFailedStepOfTheBatchKeepsItsPatchesOutOfTheDocument)
{
    using Kind = FaultyFileSystem::Kind;
    const TwoStates states;
    const QList<PatchId> newcomers{states.after.patches[4].id, states.after.patches[5].id};
    const Kind steps[] = {Kind::writePatchFile, Kind::batchSync, Kind::placeFile, Kind::syncDirectory};
    for (const Kind step : steps) {
        SCOPED_TRACE("step " + std::to_string(static_cast<int>(step)));
        StorageHarness h;
        LibraryStorageManager& storage = h.start();
        storage.save(states.before);
        ASSERT_FALSE(storage.writeError());

        h.fileSystem.failKind(step);
        storage.save(states.after);
        EXPECT_TRUE(storage.writeError());
        EXPECT_EQ(documentOnDisk(h.directory), without(states.after, newcomers));
        for (const QString& name : entriesOf(h.directory)) {
            EXPECT_FALSE(name.endsWith(QStringLiteral(".tmp"))) << "left behind: " << name.toStdString();
        }
        expectEveryPatchLoads(h.directory, without(states.after, newcomers));

        h.fileSystem.clearFaults();
        storage.save(states.after);
        EXPECT_EQ(documentOnDisk(h.directory), states.after);
        expectEveryPatchLoads(h.directory, states.after);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, FailingChange, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ForGood" : "Once"; });

TEST(StorageFaults, AReadOnlyDirectoryKeepsTheOldLibrary)
{
    const TwoStates states;
    StorageHarness h;
    LibraryStorageManager& storage = h.start();
    storage.save(states.before);
    h.fileSystem.setReadOnly(true);
    const QString renamed = h.pathOf(
        LibraryStorageManager::patchFileName(states.before.patches[1].id, states.before.patches[1].name));
    DiagnosticCapture capture;
    storage.save(states.after);
    EXPECT_EQ(capture.lines(),
              (Lines{"Saving in progress...",
                     "Error renaming item " + QUrl::fromLocalFile(renamed).toString().toStdString(),
                     "cannot encode library", "Error: 0 patches stored out of 6"}));
    EXPECT_TRUE(storage.writeError());
    EXPECT_EQ(documentOnDisk(h.directory), states.before);
    expectEveryPatchLoads(h.directory, states.before);
}

// The same on a directory the system really refuses to write (not possible for a privileged user,
// who writes anywhere: then the test is skipped and the one above covers the behaviour).
TEST(StorageFaults, ARealReadOnlyDirectoryRaisesWriteError)
{
    const TwoStates states;
    StorageHarness h;
    LibraryStorageManager& storage = h.start();
    storage.save(states.before);
    ASSERT_TRUE(QFile::setPermissions(h.directory, QFile::ReadOwner | QFile::ExeOwner));
    const bool privileged = ::access(QFile::encodeName(h.directory).constData(), W_OK) == 0;
    if (privileged) {
        QFile::setPermissions(h.directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "a privileged user can write into a read-only directory";
    }
    storage.save(states.after);
    EXPECT_TRUE(storage.writeError());
    EXPECT_EQ(documentOnDisk(h.directory), states.before);
    QFile::setPermissions(h.directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    expectEveryPatchLoads(h.directory, states.before);
}

// A directory no user may write, not even a privileged one: the real writes fail and say so.
TEST(StorageFaults, ADirectoryTheSystemRefusesToWriteRaisesWriteError)
{
    if (!QFileInfo(QStringLiteral("/proc/self/fdinfo")).isDir()) {
        GTEST_SKIP() << "no /proc file system";
    }
    MemoryPreferencesStore store(
        {{LibraryManagerPreferences::kLibraryDirectoryKey, QStringLiteral("/proc/self/fdinfo")}});
    LibraryManagerPreferences prefs(store);
    LibraryStorageManager storage(prefs, LocalFileSystem::shared());
    ASSERT_FALSE(storage.writeError()) << "the directory exists";
    DiagnosticCapture capture;
    storage.save(makeDocument(2));
    EXPECT_EQ(capture.lines(), (Lines{"Saving in progress...", "File write error", "File write error",
                                      "cannot encode library", "Error: 0 patches stored out of 2"}));
    EXPECT_TRUE(storage.writeError());
}

} // namespace
