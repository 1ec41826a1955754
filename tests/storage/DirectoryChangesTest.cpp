// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/InotifyDirectoryWatch.h"
#include "support/LibraryFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Kind = FaultyFileSystem::Kind;
using Change = DirectoryWatch::Change;

// Opening for writing creates the file, or empties an existing one; it is closed when the QFile
// goes out of scope.
bool createEmptyFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// Keeps the order and reduces each change to its name and whether it was added, so a test can
// compare the whole sequence at once.
std::vector<std::pair<QString, bool>> plain(const QList<Change>& changes)
{
    std::vector<std::pair<QString, bool>> result;
    for (const Change& change : changes) {
        result.emplace_back(change.name, change.added);
    }
    return result;
}

class DirectoryChanges : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        // The watch starts on an empty directory before the test body runs, so it sees every
        // change the test makes.
        watch = InotifyDirectoryWatch::create(temporary.path());
        if (!watch) {
            // A skip in SetUp keeps the test body from running, which is why the tests use watch
            // without a null check.
            GTEST_SKIP() << "the system cannot follow this directory's changes";
        }
    }
    QString pathOf(const QString& name) const { return temporary.path() + QLatin1Char('/') + name; }

    QTemporaryDir temporary;
    // Declared after the directory so that it is destroyed first, while the directory still
    // exists.
    std::unique_ptr<DirectoryWatch> watch;
};

TEST_F(DirectoryChanges, TellsEveryEntryAddedAndRemovedInOrder)
{
    ASSERT_TRUE(createEmptyFile(pathOf(QStringLiteral("a"))));
    // A rename is told as two changes, the old name removed and then the new one added. The new
    // name has a space and a non-ASCII letter, which must come through unchanged.
    ASSERT_TRUE(QFile::rename(pathOf(QStringLiteral("a")), pathOf(QStringLiteral(u"b ü"))));
    ASSERT_TRUE(QDir(temporary.path()).mkdir(QStringLiteral("c")));
    ASSERT_TRUE(QFile::remove(pathOf(QStringLiteral(u"b ü"))));
    // Below the top level is not the directory's own entries.
    ASSERT_TRUE(createEmptyFile(pathOf(QStringLiteral("c/inside"))));

    const auto changes = watch->takeChanges();
    ASSERT_TRUE(changes.has_value());
    const std::vector<std::pair<QString, bool>> expected{
        {QStringLiteral("a"), true}, {QStringLiteral("a"), false},    {QStringLiteral(u"b ü"), true},
        {QStringLiteral("c"), true}, {QStringLiteral(u"b ü"), false},
    };
    // Five entries for five operations: the rename counts twice and the file inside "c" not at
    // all.
    EXPECT_EQ(plain(*changes), expected);

    const auto none = watch->takeChanges();
    // An empty list means that nothing changed, whereas an empty optional means that track was
    // lost.
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->isEmpty()) << "each change is told once";
}

TEST_F(DirectoryChanges, LosesTrackForGoodWhenTheDirectoryGoesAway)
{
    ASSERT_TRUE(createEmptyFile(pathOf(QStringLiteral("a"))));
    ASSERT_TRUE(temporary.remove());
    // The file added before the removal is not told either: once track is lost there is no partial
    // list.
    EXPECT_FALSE(watch->takeChanges().has_value());
    // A second call must not look like "no changes", or a caller would take its outdated picture
    // of the directory for current.
    EXPECT_FALSE(watch->takeChanges().has_value());
}

TEST_F(DirectoryChanges, LosesTrackWhenMoreChangesCameThanTheSystemKeeps)
{
    QFile limitFile(QStringLiteral("/proc/sys/fs/inotify/max_queued_events"));
    if (!limitFile.open(QIODevice::ReadOnly)) {
        GTEST_SKIP() << "the queue's limit is not known";
    }
    // Text that is not a number becomes 0 and leads to the skip below, as does a limit that would
    // need a great many files.
    const int limit = limitFile.readAll().trimmed().toInt();
    if (limit <= 0 || limit > 40000) {
        GTEST_SKIP() << "the queue holds " << limit << " changes";
    }
    // Each round causes at least two events, a creation and a removal. With a limit of 16384 the
    // loop runs 8194 times and causes at least 16388, so the queue overflows before takeChanges is
    // called.
    for (int i = 0; i <= limit / 2 + 1; ++i) {
        const QString name = pathOf(QString::number(i));
        ASSERT_TRUE(createEmptyFile(name));
        ASSERT_TRUE(QFile::remove(name));
    }
    EXPECT_FALSE(watch->takeChanges().has_value());
}

// Where the directory's changes are followed, saves after the first one list nothing, and every
// change made behind the program's back still reaches the next save.
class FollowedLibrary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This watch is dropped at once; it only finds out whether changes can be followed here.
        // The storage is told to follow them before it starts.
        if (!InotifyDirectoryWatch::create(h.temporary.path())) {
            GTEST_SKIP() << "the system cannot follow this directory's changes";
        }
        h.fileSystem.followChanges(true);
        h.start();
        document = makeDocument(30);
        h.storage->save(document);
        ASSERT_FALSE(h.storage->writeError());
        // The first save writes all the patch files. Clearing the counts afterwards leaves each
        // test with only the calls it causes itself.
        h.fileSystem.resetCounts();
    }
    QString fileOf(int i) const
    {
        // Uses the document's present order, so an index stands for another patch once an earlier
        // one has been removed.
        return LibraryStorageManager::patchFileName(document.patches[i].id, document.patches[i].name);
    }
    // Every patch of the document on disk loads, with its own blocks, in a new run.
    void expectEveryPatchLoads()
    {
        h.restart();
        const auto loaded = h.storage->decodeLibrary();
        // A failed ASSERT leaves only this helper and not the calling test, so the tests call it
        // last.
        ASSERT_NE(loaded, nullptr);
        ASSERT_EQ(loaded->patches().size(), document.patches.size());
        for (qsizetype i = 0; i < document.patches.size(); ++i) {
            // The data pointer is null for a patch whose blocks did not load, and the next line
            // dereferences it.
            ASSERT_TRUE(loaded->patches().at(i).patchData);
            EXPECT_EQ(loaded->patches().at(i).patchData->data, document.patches[i].patchData->data);
        }
    }

    StorageHarness h;
    LibraryDocument document;
};

TEST_F(FollowedLibrary, SavesAfterEditsListNothing)
{
    for (int edit = 0; edit < 5; ++edit) {
        document.patches[edit].comment = QStringLiteral("edit %1").arg(edit);
        h.storage->save(document);
    }
    EXPECT_EQ(h.fileSystem.calls(Kind::listDirectory), 0);
    EXPECT_EQ(h.fileSystem.calls(Kind::existence), 0);
    // Comments are kept in the library document, so editing them leaves the patch files alone.
    EXPECT_EQ(h.fileSystem.calls(Kind::writePatchFile), 0);
    EXPECT_EQ(documentOnDisk(h.directory)->patches[4].comment, QStringLiteral("edit 4"));
    EXPECT_FALSE(h.storage->writeError());
}

TEST_F(FollowedLibrary, APatchFileRemovedBehindItsBackIsWrittenAgain)
{
    ASSERT_TRUE(QFile::remove(h.pathOf(fileOf(3))));
    document.patches[0].comment = QStringLiteral("edited");
    h.storage->save(document);
    // The edit to patch 0 needs no patch file, so the one write counted is the missing file of
    // patch 3.
    EXPECT_EQ(h.fileSystem.calls(Kind::writePatchFile), 1);
    EXPECT_TRUE(QFile::exists(h.pathOf(fileOf(3))));
    expectEveryPatchLoads();
}

TEST_F(FollowedLibrary, APatchFileRenamedBehindItsBackGetsItsNameBack)
{
    PatchId id = document.patches[5].id;
    // Only the name part differs; the id and the ending stay as they were.
    const QString elsewhere = QStringLiteral("lib-Renamed by hand.%1.prst").arg(id);
    ASSERT_TRUE(QFile::rename(h.pathOf(fileOf(5)), h.pathOf(elsewhere)));
    // The document is unchanged, so the save has to act on the rename alone.
    h.storage->save(document);
    EXPECT_TRUE(QFile::exists(h.pathOf(fileOf(5))));
    EXPECT_FALSE(QFile::exists(h.pathOf(elsewhere)));
    EXPECT_EQ(h.fileSystem.calls(Kind::writePatchFile), 0) << "moved, not written again";
    expectEveryPatchLoads();
}

TEST_F(FollowedLibrary, ADirectoryReplacedBehindItsBackGetsEveryPatchFile)
{
    const QString aside = h.temporary.path() + QStringLiteral("/aside");
    // The old directory lives on under another name with all its files, while the library's path
    // now leads to a new, empty one. Changes followed on the old directory say nothing about the
    // new.
    ASSERT_TRUE(QDir().rename(h.directory, aside));
    ASSERT_TRUE(QDir().mkpath(h.directory));
    h.storage->save(document);
    // One listing to learn what the new directory holds, after which all 30 patch files are
    // written.
    EXPECT_EQ(h.fileSystem.calls(Kind::listDirectory), 1);
    EXPECT_EQ(h.fileSystem.calls(Kind::writePatchFile), document.patches.size());
    expectEveryPatchLoads();
}

TEST_F(FollowedLibrary, ADeleteAndAnImportKeepTheFilesTrue)
{
    // Taken before the removal, since index 2 belongs to another patch afterwards.
    const QString removedFile = fileOf(2);
    h.storage->remove(document.patches[2].id);
    // remove() works on the storage only; the test's own document has to drop the patch too, or
    // the next save would bring it back.
    document.patches.removeAt(2);
    const LibraryDocument more = makeDocument(3, 1000);
    document.patches.append(more.patches);
    h.storage->save(document);
    EXPECT_FALSE(QFile::exists(h.pathOf(removedFile)));
    // Only the three imported patches are written; the 29 that remain keep their files.
    EXPECT_EQ(h.fileSystem.calls(Kind::writePatchFile), 3);
    // The storage's own removal and writes change the directory too, but they must not make it
    // list the directory again.
    EXPECT_EQ(h.fileSystem.calls(Kind::listDirectory), 0);
    expectEveryPatchLoads();
}

} // namespace
