// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The log of merges of changes made elsewhere: what the open library took in and every value that
// lost, kept in this machine's Backups across a restart, small, and never in the way of a merge.
#include "storage/mergelog/MergeLog.h"

#include "library/RavloLibrary.h"
#include "storage/backup/LibraryBackups.h"
#include "storage/sync/FolderWatcher.h"
#include "storage/sync/LibrarySync.h"
#include "support/FolderConsistency.h"
#include "support/LibraryFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Checks what the merge log keeps, drops and reads back. The fixture runs a real storage and
// library on a saved document of six patches, with short save and quiet periods so that a document
// swapped in from outside is soon merged; its test then reads the log from disk after a restart.
// The MergeLogBounds tests go without storage and call record() and entries() on a MergeLog
// directly, one with a clock of its own to check limits and order, one with a file system that
// fails on demand.
class MergeLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LibraryStorageManager& storage = h.start();
        storage.save(makeDocument(6));
        storage.setSavePeriod(10ms);
        storage.sync().watcher()->setQuietPeriod(30ms);
        ASSERT_TRUE(storage.startLoading(library));
        storage.finishLoading();
        ASSERT_EQ(library.count(), 6);
    }

    // The document as another machine changed it, put in place as a sync tool does.
    void syncToolBrings(const LibraryDocument& document)
    {
        const QString temporary = h.pathOf(QStringLiteral(".syncthing.tmp"));
        ASSERT_TRUE(writeBytes(temporary, document.toJsonText()));
        // The rename swaps the whole document in at one step, so the watcher cannot read a
        // half-written one.
        ASSERT_EQ(std::rename(QFile::encodeName(temporary).constData(),
                              QFile::encodeName(h.pathOf(LibraryStorageManager::kDocumentName))),
                  0);
    }

    StorageHarness h;
    LocalFileSystem files;
    RavloLibrary library;
};

TEST_F(MergeLogTest, ARenameThatLostToALaterOneElsewhereIsKeptAcrossARestart)
{
    const PatchId id = library.patches().at(2).id;
    // Read before the rename here, so it still has the old name and both sides change the same
    // starting document.
    LibraryDocument theirs = documentOnDisk(h.directory).value();
    RavloPatch here = library.patches().at(2);
    here.name = QStringLiteral("Named here");
    library.setPatch(2, here);
    // The copy in here was taken before the rename, so the time of the change is read from the
    // library.
    const double madeHere = library.patches().at(2).modified;
    // Renamed elsewhere after the rename here: the later change wins.
    theirs.patches[2].name = QStringLiteral("Named elsewhere");
    theirs.patches[2].modified = madeHere + 60;
    theirs.patches.append(makePatch(QStringLiteral("New elsewhere"), 700));
    QSignalSpy tookIn(&h.storage->sync(), &LibrarySync::changesTakenIn);
    syncToolBrings(theirs);
    ASSERT_TRUE(waitUntil([&] { return tookIn.count() > 0; }, 10s));
    ASSERT_EQ(library.patches().at(2).name, QStringLiteral("Named elsewhere"));

    h.restart();
    const QList<MergeLogEntry> entries = MergeLog(files, h.directory).entries();
    // The rename and the new patch came in one document, so a single merge and a single entry hold
    // both.
    ASSERT_EQ(entries.size(), 1);
    const MergeLogEntry& entry = entries.front();
    EXPECT_EQ(entry.report.added, 1);
    EXPECT_EQ(entry.report.renamed, 1);
    EXPECT_LE(qAbs(entry.at.secsTo(QDateTime::currentDateTimeUtc())), 60) << "when it came in";
    ASSERT_EQ(entry.report.conflicts.size(), 1);
    const LibraryMergeConflict& lost = entry.report.conflicts.front();
    EXPECT_EQ(lost.kind, LibraryMergeConflict::Kind::field);
    EXPECT_EQ(lost.id, id);
    EXPECT_EQ(lost.field, QStringLiteral("name"));
    EXPECT_EQ(lost.winningValue, QStringLiteral("Named elsewhere"));
    EXPECT_EQ(lost.losingValue, QStringLiteral("Named here"));
    EXPECT_EQ(lost.loser, MergeSide::ours);
    // The doubles are compared exactly, so the time must come through the log's text without
    // rounding.
    EXPECT_EQ(lost.losingTime, madeHere) << "when the lost value was made";
    EXPECT_TRUE(QFileInfo(MergeLog(files, h.directory).path()).path().endsWith(LibraryBackups::kFolderName))
        << "kept in this machine's Backups, which sync tools leave alone";
}

// Without the window: a log of many merges keeps the newest, small, and reads back what it wrote.
TEST(MergeLogBounds, KeepsTheNewestMergesAndABoundedNumberOfLostValues)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    LocalFileSystem files;
    QDateTime now = QDateTime::fromMSecsSinceEpoch(1800000000000, Qt::UTC);
    // Each call moves the clock on by a second, so entries get different times and the strict
    // comparison of them below can hold.
    MergeLog log(files, folder.path(), [&now] { return now = now.addSecs(1); });

    LibraryMergeReport nothing;
    ASSERT_TRUE(log.record(nothing));
    EXPECT_FALSE(QFile::exists(log.path())) << "a merge that brought nothing is not kept";

    // The number added marks each merge. Were the limit 200, n would run to 250, and after the big
    // report below the log could hold that one and 250 down to 52 at most; the limit in bytes may
    // drop more.
    for (qsizetype n = 1; n <= MergeLog::kMaxEntries + 50; ++n) {
        LibraryMergeReport report;
        report.added = n;
        ASSERT_TRUE(log.record(report));
    }
    LibraryMergeReport big;
    // A hundred conflicts too many: the first kMaxLostPerEntry are kept and the rest only counted
    // in lostLeftOut. The long values also press on the size limit, and the accented name checks
    // that text beyond ASCII is read back unchanged.
    for (int i = 0; i < MergeLog::kMaxLostPerEntry + 100; ++i) {
        big.conflicts.append(LibraryMergeConflict{
            LibraryMergeConflict::Kind::field, PatchId(i), QStringLiteral("Patch \u00e9 %1").arg(i),
            QStringLiteral("comment"), QString(500, QLatin1Char('x')), QStringLiteral("kept"),
            MergeSide::theirs, 12.5, std::nullopt});
    }
    ASSERT_TRUE(log.record(big));

    const QList<MergeLogEntry> entries = log.entries();
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_LE(entries.size(), MergeLog::kMaxEntries);
    EXPECT_LE(QFileInfo(log.path()).size(), MergeLog::kMaxBytes);
    EXPECT_EQ(entries.front().report.conflicts.size(), MergeLog::kMaxLostPerEntry) << "newest first";
    EXPECT_EQ(entries.front().lostLeftOut, 100);
    const LibraryMergeConflict& first = entries.front().report.conflicts.front();
    EXPECT_EQ(first, big.conflicts.front()) << "read back as written";
    EXPECT_EQ(entries.at(1).report.added, MergeLog::kMaxEntries + 50);
    // Starts at 1 because entry 0 is the big report, which sets no added count and would break the
    // falling order.
    for (qsizetype i = 1; i + 1 < entries.size(); ++i) {
        EXPECT_GT(entries.at(i).report.added, entries.at(i + 1).report.added) << "newest first, oldest gone";
        EXPECT_GT(entries.at(i).at, entries.at(i + 1).at);
    }

    // A line cut short (a crash of another writer, a hand edit) is passed over, the rest stays.
    QFile file(log.path());
    ASSERT_TRUE(file.open(QIODevice::Append));
    // The fragment has no line end, so the record() that follows must not join its entry to it, or
    // the new entry would be unreadable too.
    file.write("{\"at\":12,\"lost\":[");
    file.close();
    EXPECT_EQ(log.entries().size(), entries.size());
    LibraryMergeReport more;
    more.renamed = 1;
    ASSERT_TRUE(log.record(more));
    EXPECT_EQ(log.entries().front().report.renamed, 1);
}

TEST(MergeLogBounds, AFailedWriteSaysWhyAndKeepsTheOldLog)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    FaultyFileSystem files;
    MergeLog log(files, folder.path());
    LibraryMergeReport report;
    report.added = 3;
    ASSERT_TRUE(log.record(report));
    // Set only after the first record() has gone through, so that there is an old log to lose.
    files.failNthChange(1, true);
    QString error;
    // A count other than the first one's 3 shows below which of the two reports the log holds.
    report.added = 4;
    EXPECT_FALSE(log.record(report, &error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_EQ(log.entries().size(), 1);
    EXPECT_EQ(log.entries().front().report.added, 3);
}

} // namespace
