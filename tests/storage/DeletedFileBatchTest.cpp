// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Patch files that a delete of many patches moves into the backup store together: each one is in
// the library or in the store (and found there) at every moment, a killed delete loses none, and
// the next start gives every record the document still names its file again.
#include "library/RavloLibrary.h"
#include "storage/backup/DeletedFileMarkers.h"
#include "storage/backup/LibraryBackups.h"
#include "storage/sync/LibrarySync.h"
#include "support/FolderConsistency.h"
#include "support/LibraryFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>

#if defined(__SANITIZE_THREAD__)
#define RAVLO_UNDER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define RAVLO_UNDER_TSAN 1
#endif
#endif

namespace {

using namespace std::chrono_literals;

ino_t inodeOf(const QString& path)
{
    struct stat st
    {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

QString fileOf(const StorageHarness& h, const RavloPatch& patch)
{
    return h.pathOf(LibraryStorageManager::patchFileName(patch.id, patch.name));
}

TEST(DeletedFileBatchTest, ManyFilesMoveIntoTheStoreAndAreFoundThereBeforeTheyAreMadeDurable)
{
    StorageHarness h;
    const LibraryDocument document = makeDocument(40);
    h.start().save(document);
    LibraryBackups backups(h.directory);
    QHash<PatchId, QByteArray> bytes;
    for (const RavloPatch& patch : document.patches) {
        const QString path = fileOf(h, patch);
        bytes.insert(patch.id, fileBytes(path));
        const ino_t inode = inodeOf(path);
        QString error;
        const auto kept = backups.keepDeletedFileLater(path, patch.id, error);
        ASSERT_TRUE(kept) << error.toStdString();
        EXPECT_EQ(kept->hash, BackupStore::hashOf(bytes.value(patch.id)));
        EXPECT_FALSE(QFileInfo::exists(path));
        // The very file, renamed: no copy, and findable by its id before any barrier.
        EXPECT_EQ(inodeOf(backups.store().pathOf(kept->hash)), inode);
        EXPECT_EQ(backups.deletedFile(patch.id), bytes.value(patch.id));
    }
    QString error;
    EXPECT_TRUE(backups.settleDeletedFiles(error)) << error.toStdString();
    EXPECT_TRUE(backups.settleDeletedFiles(error)) << "nothing left to settle is no failure";
    for (const RavloPatch& patch : document.patches) {
        EXPECT_EQ(backups.deletedFile(patch.id), bytes.value(patch.id));
    }

    // The same bytes back in the library and deleted again: the store keeps its one file, the
    // library's goes.
    const RavloPatch& again = document.patches.at(5);
    ASSERT_TRUE(writeBytes(fileOf(h, again), bytes.value(again.id)));
    const auto kept = backups.keepDeletedFile(fileOf(h, again), again.id, error);
    ASSERT_TRUE(kept) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(fileOf(h, again)));
    EXPECT_EQ(backups.deletedFile(again.id), bytes.value(again.id));
}

TEST(DeletedFileBatchTest, AnythingButARegularFileIsRefusedAndLeftWhereItIs)
{
    StorageHarness h;
    const LibraryDocument document = makeDocument(1);
    h.start().save(document);
    const QString target = fileOf(h, document.patches.at(0));
    const QString fifo = h.pathOf(QStringLiteral("lib-Fifo.71.prst"));
    const QString link = h.pathOf(QStringLiteral("lib-Link.72.prst"));
    const QString folder = h.pathOf(QStringLiteral("lib-Folder.73.prst"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(QDir().mkdir(folder));
    LibraryBackups backups(h.directory);
    const struct
    {
        QString path;
        PatchId id;
    } cases[] = {{fifo, 71}, {link, 72}, {folder, 73}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QString error;
        // A FIFO with no writer must not stop the delete: refused at once.
        EXPECT_FALSE(backups.keepDeletedFileLater(c.path, c.id, error));
        EXPECT_TRUE(error.contains(QStringLiteral("not a regular file"))) << error.toStdString();
        EXPECT_TRUE(QFileInfo::exists(c.path) || QFileInfo(c.path).isSymLink());
        EXPECT_FALSE(backups.deletedFile(c.id));
    }
    EXPECT_EQ(inodeOf(target), inodeOf(target)) << "the link's target stays";
    EXPECT_TRUE(QFileInfo::exists(target));
    QString error;
    EXPECT_TRUE(backups.settleDeletedFiles(error));
}

// Both kinds of marker are read; a log line a crash cut short, or anything else in the folder,
// names nothing.
TEST(DeletedFileMarkersTest, ReadsBothKindsAndSkipsWhatACrashCutShort)
{
    QTemporaryDir folder;
    const QByteArray a(64, 'a');
    const QByteArray b(64, 'b');
    const QByteArray c(64, 'c');
    ASSERT_TRUE(writeBytes(folder.filePath(QStringLiteral("7.") + QString::fromLatin1(a)), "1700000000"));
    ASSERT_TRUE(writeBytes(folder.filePath(QString::fromLatin1(DeletedFileMarkers::logName(1800000000))),
                           DeletedFileMarkers::logLine(8, b) + DeletedFileMarkers::logLine(9, c) + "10 " +
                               QByteArray(30, 'd')));
    ASSERT_TRUE(writeBytes(folder.filePath(QStringLiteral("notes.txt")), "x"));
    ASSERT_TRUE(writeBytes(folder.filePath(QStringLiteral("11.short")), "1"));
    QList<DeletedFileMarkers::Marker> markers = DeletedFileMarkers::read(folder.path());
    std::sort(markers.begin(), markers.end(), [](const auto& x, const auto& y) { return x.id < y.id; });
    ASSERT_EQ(markers.size(), 3);
    const struct
    {
        PatchId id;
        QByteArray hash;
        qint64 time;
    } expected[] = {{7, a, 1700000000}, {8, b, 1800000000}, {9, c, 1800000000}};
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_EQ(markers[i].id, expected[i].id);
        EXPECT_EQ(markers[i].hash, expected[i].hash);
        EXPECT_EQ(markers[i].time, expected[i].time);
    }
}

bool waitForOutput(QProcess& child, const QByteArray& wanted, QByteArray& output)
{
    QElapsedTimer timer;
    timer.start();
    while (!output.contains(wanted)) {
        if (timer.elapsed() > 20000) {
            return false;
        }
        if (!child.waitForReadyRead(1000) && child.state() != QProcess::Running) {
            output += child.readAllStandardOutput();
            return output.contains(wanted);
        }
        output += child.readAllStandardOutput();
    }
    return true;
}

// A delete of 30 of 60 patches in another process, killed while the files leave the library
// (after the first, in the middle, after the last) and before the document is written, and once
// not killed at all. Whatever the kill left: every file the delete took is in the library or in
// the store; a new start over the folder gives every record the document names its file, and the
// whole delete done again leaves a folder with nothing missing.
TEST(DeletedFileBatchTest, ABulkDeleteKilledAtAnyPointLosesNoFileAndTheNextStartMendsTheFolder)
{
#ifdef RAVLO_UNDER_TSAN
    GTEST_SKIP() << "QProcess cannot start a child under ThreadSanitizer";
#endif
    const char* const points[] = {"moved:1", "moved:13", "moved:30", "document:1", "moved:0"};
    int round = 0;
    for (const char* point : points) {
        SCOPED_TRACE(point);
        StorageHarness h;
        const LibraryDocument document = makeDocument(60);
        h.start().save(document);
        h.storage.reset();
        QHash<PatchId, QByteArray> bytes;
        for (const RavloPatch& patch : document.patches) {
            bytes.insert(patch.id, fileBytes(fileOf(h, patch)));
        }

        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QStringLiteral(RAVLO_CRASH_CHILD), {h.directory, QString::number(300 + ++round),
                                                        QString::fromLatin1(point), QStringLiteral("bulk")});
        ASSERT_TRUE(child.waitForStarted(10000));
        QByteArray output;
        ASSERT_TRUE(waitForOutput(child, "deleting", output)) << child.readAllStandardError().toStdString();
        if (!child.waitForFinished(30000)) {
            ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
            child.waitForFinished(10000);
            FAIL() << "the delete never ended";
        }
        output += child.readAllStandardOutput();
        const bool killed = QByteArrayView(point) != "moved:0";
        EXPECT_EQ(child.exitStatus(), killed ? QProcess::CrashExit : QProcess::NormalExit)
            << child.readAllStandardError().toStdString();
        EXPECT_EQ(output.contains("saved "), !killed);

        LibraryBackups backups(h.directory);
        for (qsizetype i = 0; i < 30; ++i) {
            const RavloPatch& patch = document.patches.at(i);
            const bool inLibrary = fileBytes(fileOf(h, patch)) == bytes.value(patch.id);
            EXPECT_TRUE(inLibrary || backups.deletedFile(patch.id) == bytes.value(patch.id))
                << "the file of patch " << patch.id << " is neither in the library nor in the store";
        }
        const std::optional<LibraryDocument> disk = documentOnDisk(h.directory);
        ASSERT_TRUE(disk);
        EXPECT_EQ(disk->count(), killed ? 60 : 30);

        // The next start: every record the document names gets its file back.
        LibraryStorageManager& storage = h.start();
        RavloLibrary library;
        ASSERT_TRUE(storage.startLoading(library));
        storage.finishLoading();
        EXPECT_TRUE(waitUntil(
            [&] {
                return std::all_of(library.patches().begin(), library.patches().end(),
                                   [](const RavloPatch& p) { return p.empty || p.patchData.has_value(); });
            },
            10s));
        EXPECT_EQ(library.count(), disk->count());
        QList<PatchId> doomed;
        for (qsizetype i = 0; i < 30; ++i) {
            doomed.append(document.patches.at(i).id);
        }
        library.deletePatches(doomed, storage);
        storage.waitForPendingSaves();
        EXPECT_FALSE(storage.writeError());
        EXPECT_EQ(library.count(), 30);
        const FolderConsistency folder = FolderConsistency::of(h.directory);
        EXPECT_TRUE(folder.whole()) << folder.describe();
        EXPECT_EQ(folder.records.size(), 30);
        for (PatchId id : std::as_const(doomed)) {
            EXPECT_EQ(backups.deletedFile(id), bytes.value(id));
        }
    }
}

} // namespace
