// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The merge base kept across runs: the document as this program last read or wrote it here, kept
// in Backups, and a program started again over a folder changed meanwhile merges against it.
#include "library/RavloLibrary.h"
#include "storage/sync/LibrarySync.h"
#include "storage/sync/StoredDocumentBase.h"
#include "support/FolderConsistency.h"
#include "support/LibraryFixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

struct stat statusOf(const QString& path)
{
    struct stat st
    {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

QStringList keptIn(const StoredDocumentBase& base)
{
    return QDir(base.folder()).entryList(QDir::Files | QDir::Hidden);
}

// As a sync tool brings a document: a temporary file renamed over the old one.
void replaceDocument(const StorageHarness& h, const LibraryDocument& document,
                     const QString& name = LibraryStorageManager::kDocumentName)
{
    const QString temporary = h.pathOf(QStringLiteral(".syncthing.tmp"));
    ASSERT_TRUE(writeBytes(temporary, document.toJsonText()));
    ASSERT_EQ(
        std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(h.pathOf(name)).constData()),
        0);
}

TEST(StoredDocumentBaseTest, ASaveKeepsTheDocumentFileItselfAndOnlyTheNewest)
{
    StorageHarness h;
    LibraryStorageManager& storage = h.start();
    const QString document = h.pathOf(LibraryStorageManager::kDocumentName);
    LibraryDocument first = makeDocument(5);
    storage.save(first);
    StoredDocumentBase view(h.directory);
    ASSERT_EQ(keptIn(view).size(), 1);
    // Not a copy: the document's own file under a second name.
    EXPECT_EQ(statusOf(view.folder() + u'/' + keptIn(view).at(0)).st_ino, statusOf(document).st_ino);

    LibraryDocument second = first;
    second.patches[1].comment = QStringLiteral("changed");
    storage.save(second);
    ASSERT_EQ(keptIn(view).size(), 1) << "the older base goes";
    EXPECT_EQ(statusOf(view.folder() + u'/' + keptIn(view).at(0)).st_ino, statusOf(document).st_ino);
    const QByteArray secondBytes = fileBytes(document);
    h.storage.reset();

    // A new run over the same document: it is its own base.
    {
        StoredDocumentBase next(h.directory);
        const DocumentBase current{std::nullopt, DocumentBase::fingerprintOf(secondBytes), second};
        const auto start = next.takeStartBase(current);
        ASSERT_TRUE(start);
        EXPECT_TRUE(start->sameAsCurrent);
        EXPECT_FALSE(next.takeStartBase(current)) << "given once";
    }
    // Replaced elsewhere while no program ran: the kept file is still what this program wrote.
    LibraryDocument third = second;
    third.patches[2].comment = QStringLiteral("elsewhere");
    replaceDocument(h, third);
    {
        StoredDocumentBase next(h.directory);
        const auto start = next.takeStartBase(
            DocumentBase{std::nullopt, DocumentBase::fingerprintOf(third.toJsonText()), third});
        ASSERT_TRUE(start);
        EXPECT_FALSE(start->sameAsCurrent);
        EXPECT_EQ(start->document, *LibraryDocument::read(secondBytes));
    }
    // Changed in place (the very file): it no longer is what this program last saw, and is not used.
    {
        QFile kept(view.folder() + u'/' + keptIn(view).at(0));
        ASSERT_TRUE(kept.open(QIODevice::ReadWrite));
        ASSERT_TRUE(kept.seek(kept.size() / 2));
        ASSERT_EQ(kept.write("X"), 1);
    }
    StoredDocumentBase next(h.directory);
    EXPECT_FALSE(next.takeStartBase(DocumentBase{std::nullopt, DocumentBase::fingerprintOf("other"), third}));
}

// A program that starts again over its folder, in the same process as a new storage would.
class RestartTest : public ::testing::Test
{
protected:
    void start()
    {
        library = std::make_unique<RavloLibrary>();
        LibraryStorageManager& storage = h.restart();
        storage.setSavePeriod(10ms);
        tookIn = std::make_unique<QSignalSpy>(&storage.sync(), &LibrarySync::changesTakenIn);
        ASSERT_TRUE(storage.startLoading(*library));
        storage.finishLoading();
    }
    void quit()
    {
        h.storage->waitForPendingSaves();
        tookIn.reset();
        h.storage.reset();
        library.reset();
    }
    std::optional<qsizetype> indexOf(PatchId id) const { return library->indexOf(id); }

    StorageHarness h;
    std::unique_ptr<RavloLibrary> library;
    std::unique_ptr<QSignalSpy> tookIn;
};

// Here: patch 2 deleted and patch 5 renamed, then quit. Meanwhile the other machine's old copy
// (from before the delete, with a new comment on patch 3) replaces the document. The next start
// keeps the delete and the rename and takes the comment.
TEST_F(RestartTest, ADocumentChangedWhileNotRunningMergesAgainstWhatThisMachineLastWrote)
{
    h.start().save(makeDocument(20));
    const LibraryDocument before = *documentOnDisk(h.directory);
    start();
    const PatchId gone = library->patches().at(2).id;
    library->deletePatch(gone, *h.storage);
    RavloPatch renamed = library->patches().at(4);
    renamed.name = QStringLiteral("Renamed here");
    library->setPatch(4, renamed);
    h.storage->save(*library);
    quit();

    LibraryDocument theirs = before;
    theirs.patches[3].comment = QStringLiteral("commented elsewhere");
    theirs.patches[3].touch();
    replaceDocument(h, theirs);

    start();
    ASSERT_TRUE(waitUntil([&] { return !indexOf(gone) && tookIn->count() > 0; }, 10s))
        << "the delete made before the quit came back";
    const std::optional<qsizetype> renamedAt = indexOf(renamed.id);
    ASSERT_TRUE(renamedAt);
    EXPECT_EQ(library->patches().at(*renamedAt).name, QStringLiteral("Renamed here"));
    const std::optional<qsizetype> commentedAt = indexOf(theirs.patches[3].id);
    ASSERT_TRUE(commentedAt);
    EXPECT_EQ(library->patches().at(*commentedAt).comment, QStringLiteral("commented elsewhere"));
    EXPECT_EQ(library->count(), 19);
    // Told as what came from elsewhere: the comment, not this machine's own delete and rename.
    EXPECT_EQ(tookIn->last().at(0).value<LibraryMergeReport>().summary(),
              QStringLiteral("Took in changes made elsewhere: 1 commented"));

    // And it is what the folder holds once saved.
    h.storage->waitForPendingSaves();
    const LibraryDocument disk = *documentOnDisk(h.directory);
    EXPECT_EQ(disk.count(), 19);
    EXPECT_FALSE(std::any_of(disk.patches.begin(), disk.patches.end(),
                             [&](const RavloPatch& p) { return p.id == gone; }));
}

// A conflict copy found at the start (the other machine's version, from before this machine's
// delete, with its own edit) merges against the kept base too.
TEST_F(RestartTest, AConflictCopyFoundAtTheStartKeepsThisMachinesDeleteAndTakesTheOtherEdit)
{
    h.start().save(makeDocument(12));
    const LibraryDocument before = *documentOnDisk(h.directory);
    start();
    const PatchId gone = library->patches().at(1).id;
    library->deletePatch(gone, *h.storage);
    quit();

    LibraryDocument theirs = before;
    theirs.patches[6].comment = QStringLiteral("theirs");
    theirs.patches[6].touch();
    replaceDocument(h, theirs, QStringLiteral("ravlolibrary.sync-conflict-20270103-101500-ABCDEFG.json"));

    start();
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto at = indexOf(theirs.patches[6].id);
            return at && library->patches().at(*at).comment == QStringLiteral("theirs");
        },
        10s));
    EXPECT_FALSE(indexOf(gone));
    EXPECT_EQ(library->count(), 11);
}

} // namespace
