// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading a library while its thread stays free: the records come at once, the patch files on
// reading threads. A file system whose patch-file reads wait at a gate holds the load in the
// middle for as long as a test needs, without any timing.
#include "library/RavloLibrary.h"
#include "support/DiagnosticCapture.h"
#include "support/GatedFileSystem.h"
#include "support/LibraryFixture.h"
#include "support/MemoryPreferencesStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class BackgroundLoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        directory = temporary.path() + QStringLiteral("/library");
        store.setValue(LibraryManagerPreferences::kLibraryDirectoryKey, directory);
        prefs = std::make_unique<LibraryManagerPreferences>(store);
        storage = std::make_unique<LibraryStorageManager>(*prefs, fileSystem);
        storage->setSavePeriod(std::chrono::milliseconds(5));
    }
    void TearDown() override
    {
        fileSystem.open();
        storage.reset();
    }
    QString fileOf(const RavloPatch& patch) const
    {
        return directory + QLatin1Char('/') + LibraryStorageManager::patchFileName(patch.id, patch.name);
    }
    // Processes events until the condition holds (a generous bound for slow sanitizer builds).
    template <typename Condition> static bool settleUntil(Condition condition)
    {
        return QTest::qWaitFor(condition, 60000);
    }

    QTemporaryDir temporary;
    QString directory;
    MemoryPreferencesStore store;
    std::unique_ptr<LibraryManagerPreferences> prefs;
    GatedFileSystem fileSystem;
    std::unique_ptr<LibraryStorageManager> storage;
};

TEST_F(BackgroundLoad, RecordsComeAtOnceAndBlocksWhenTheFilesAreRead)
{
    LibraryDocument document = makeDocument(300);
    document.patches[7].comment = QStringLiteral("kept");
    storage->save(document);
    ASSERT_TRUE(QFile::remove(fileOf(document.patches[5])));

    fileSystem.close();
    RavloLibrary library;
    QSignalSpy loadedSpy(storage.get(), &LibraryStorageManager::libraryLoaded);
    ASSERT_TRUE(storage->startLoading(library));
    ASSERT_TRUE(fileSystem.waitForBlockedReader());
    EXPECT_TRUE(storage->loading());
    EXPECT_EQ(storage->loadTotal(), 300);
    EXPECT_LT(storage->loadDone(), 300);
    ASSERT_EQ(library.count(), 300) << "every record is there before any file is read";
    EXPECT_EQ(library.patches().at(7), document.patches[7]);
    EXPECT_FALSE(library.patches().at(7).patchData);
    EXPECT_TRUE(library.blocksPending());
    EXPECT_EQ(library.order().size(), 300);

    fileSystem.open();
    ASSERT_TRUE(settleUntil([&] { return !storage->loading(); }));
    EXPECT_EQ(loadedSpy.count(), 1);
    EXPECT_FALSE(library.blocksPending());
    for (qsizetype i = 0; i < 300; ++i) {
        EXPECT_EQ(library.patches().at(i).patchData.has_value(), i != 5) << i;
    }
    EXPECT_EQ(library.patches().at(0).patchData->data, document.patches[0].patchData->data);
    ASSERT_EQ(storage->unreadablePatches().size(), 1);
    EXPECT_EQ(storage->unreadablePatches().constFirst().id, document.patches[5].id);
    EXPECT_EQ(storage->unreadablePatches().constFirst().kind, PatchFileProblem::Kind::missing);
}

TEST_F(BackgroundLoad, ACommandThatNeedsBlocksWaitsForThem)
{
    const LibraryDocument document = makeDocument(200);
    storage->save(document);
    fileSystem.close();
    RavloLibrary library;
    ASSERT_TRUE(storage->startLoading(library));
    ASSERT_TRUE(fileSystem.waitForBlockedReader());
    // The reading threads finish, but the blocks reach the library only through its own thread,
    // which has not run its events: the query itself must wait for them.
    fileSystem.open();
    const MultiSelections similar = library.findSimilarPatches(document.patches[3].id);
    EXPECT_FALSE(storage->loading());
    ASSERT_TRUE(library.patches().at(3).patchData);
    EXPECT_TRUE(similar.multiSelections.value(document.patches[3].id));
    EXPECT_FALSE(similar.multiSelections.value(document.patches[4].id));
}

TEST_F(BackgroundLoad, EditsDuringTheLoadAreKeptAndTheSaveWaitsForAWholeLibrary)
{
    const LibraryDocument document = makeDocument(120);
    storage->save(document);
    const QByteArray before = fileBytes(directory + QStringLiteral("/ravlolibrary.json"));
    fileSystem.close();
    RavloLibrary library;
    ASSERT_TRUE(storage->startLoading(library));
    ASSERT_TRUE(fileSystem.waitForBlockedReader());

    // The user edits a record, deletes another and adds a new patch while the files are read.
    RavloPatch edited = library.patches().at(10);
    edited.comment = QStringLiteral("typed while loading");
    library.setPatch(10, edited);
    const PatchId deleted = library.patches().at(20).id;
    library.setPatches([&] {
        QList<RavloPatch> kept = library.patches();
        kept.removeAt(20);
        return kept;
    }());
    const RavloPatch added = makePatch(QStringLiteral("New one"), 9999);
    library.append(added, false, false, -1, std::nullopt);
    QSignalSpy saved(storage.get(), &LibraryStorageManager::delayedSaveFinished);
    storage->delayedSave(library);
    // Twenty save periods pass: nothing is written while the load runs.
    QTest::qWait(100);
    EXPECT_EQ(saved.count(), 0);
    EXPECT_TRUE(storage->waitingToSave());
    EXPECT_EQ(fileBytes(directory + QStringLiteral("/ravlolibrary.json")), before);

    fileSystem.open();
    ASSERT_TRUE(settleUntil([&] { return saved.count() > 0; }));
    const auto onDisk = documentOnDisk(directory);
    ASSERT_TRUE(onDisk);
    ASSERT_EQ(onDisk->patches.size(), 120);
    EXPECT_EQ(onDisk->patches.at(10).comment, edited.comment);
    EXPECT_EQ(onDisk->patches.constLast().id, added.id);
    for (const RavloPatch& patch : onDisk->patches) {
        EXPECT_NE(patch.id, deleted);
    }
    // Every patch still in the library got its blocks, the edited one included.
    for (const RavloPatch& patch : library.patches()) {
        EXPECT_TRUE(patch.patchData) << patch.name.toStdString();
    }
    EXPECT_EQ(library.patches().at(10).comment, edited.comment);
    EXPECT_TRUE(storage->unreadablePatches().isEmpty());
}

TEST_F(BackgroundLoad, AStorageDestroyedInTheMiddleOfALoadStopsItAndKeepsEveryRecord)
{
    const LibraryDocument document = makeDocument(90);
    storage->save(document);
    fileSystem.close();
    {
        RavloLibrary library;
        ASSERT_TRUE(storage->startLoading(library));
        ASSERT_TRUE(fileSystem.waitForBlockedReader());
        storage->delayedSave(library);
        fileSystem.open();
        storage.reset();
        EXPECT_FALSE(library.blocksPending());
    }
    const auto onDisk = documentOnDisk(directory);
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->patches, document.patches);
}

TEST_F(BackgroundLoad, NothingToLoadLeavesTheLibraryAsItWas)
{
    RavloLibrary library;
    DiagnosticCapture capture;
    EXPECT_FALSE(storage->startLoading(library));
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"Loading library from directory", "New library"}));
    EXPECT_FALSE(storage->loading());
    EXPECT_EQ(library.count(), 0);
    EXPECT_FALSE(library.blocksPending());
}

} // namespace
