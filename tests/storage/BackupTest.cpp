// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/LocalFileSystem.h"
#include "storage/backup/BackupName.h"
#include "storage/backup/BackupRecord.h"
#include "storage/backup/BackupRotation.h"
#include "storage/backup/BackupState.h"
#include "storage/backup/LibraryBackups.h"
#include "storage/sync/StoredDocumentBase.h"
#include "support/DiagnosticCapture.h"
#include "support/LibraryFixture.h"
#include "support/PresetFileBuilder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Snapshot = QMap<QString, QByteArray>;

// Every entry of a directory (folders marked with a trailing "/") and the bytes of its files.
Snapshot snapshotOf(const QString& directory)
{
    Snapshot files;
    // Hidden entries count too, so a leftover with a leading dot shows up in a comparison. The map
    // sorts by name, which lets the tests compare keys() with a fixed list.
    for (const QFileInfo& info :
         QDir(directory).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (info.isDir()) {
            // Folders are not entered: a change inside the backup folder does not alter a snapshot
            // of the library, so the tests look at the backups separately.
            files.insert(info.fileName() + QLatin1Char('/'), QByteArray());
        } else {
            files.insert(info.fileName(), fileBytes(info.filePath()));
        }
    }
    return files;
}

// The library's own files, the backup folder left out.
Snapshot libraryFilesOf(const QString& directory)
{
    Snapshot files = snapshotOf(directory);
    files.remove(LibraryBackups::kFolderName + QLatin1Char('/'));
    return files;
}

// Keeps the order of list(), which the tests expect to be newest first. A listing without a value
// becomes an empty list, so a failed listing looks like no backups here.
QStringList backupNames(const LibraryBackups& backups)
{
    QStringList names;
    for (const BackupInfo& info : backups.list().value_or(QList<BackupInfo>{})) {
        names.append(info.name);
    }
    return names;
}

// What a whole backup holds: the document and every patch file, by their names in the library.
Snapshot heldBy(const LibraryBackups& backups, const QString& name)
{
    Snapshot held;
    const BackupCheck::Outcome checked = backups.check(name);
    EXPECT_TRUE(checked.whole()) << BackupCheck::describe(checked.problems).toStdString();
    if (!checked.contents) {
        return held;
    }
    if (checked.contents->document) {
        held.insert(LibraryStorageManager::kDocumentName, *checked.contents->document);
    }
    const BackupCheck reader(backups.store());
    for (const BackupContents::File& file : checked.contents->files) {
        QString problem;
        held.insert(file.name, reader.readFile(file, problem).value_or(QByteArray("unreadable")));
    }
    return held;
}

// A record as it was written, whether or not what it holds is a whole library.
BackupRecord recordOf(const LibraryBackups& backups, const QString& name)
{
    QString problem;
    const auto record = BackupRecord::decode(fileBytes(backups.pathOf(name)), problem);
    EXPECT_TRUE(record) << problem.toStdString();
    return record.value_or(BackupRecord{});
}

struct stat statOf(const QString& path)
{
    // Zeroed first, because the check below only records a failure and goes on: the caller then
    // gets zeros instead of random values. The word struct is needed, as stat is also the name of
    // a function.
    struct stat st
    {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

// A clock the test moves by hand.
struct BackupTestClock
{
    // This start time gives the backup name 2026-12-18T10-22-05Z, which some tests compare as
    // text.
    QDateTime time = QDateTime(QDate(2026, 12, 18), QTime(10, 22, 5), Qt::UTC);
    LibraryBackups::Clock clock()
    {
        // Captures this, so a new value of time counts from the next call on. The clock must
        // outlive the backups that use it and stay at its address, which is why the tests declare
        // it first.
        return [this] { return time; };
    }
};

// A library saved by the storage in a temporary folder.
struct SavedLibrary
{
    StorageHarness harness;
    LibraryDocument document = makeDocument(5);

    SavedLibrary()
    {
        // The default is the second patch, not the first, so the restore test can tell a default
        // that was read back from one that merely fell on the first entry.
        document.defaultPatch = document.patches[1].id;
        harness.start().save(document);
    }
    QString directory() const { return harness.directory; }
};

// A tmpfs of its own under a temporary folder, so a test can fill it or make it read-only for
// real. Only root can mount; elsewhere available() is false.
class BackupTestMount
{
public:
    explicit BackupTestMount(const QString& path, const char* size) : m_path(QFile::encodeName(path))
    {
        const QByteArray options = QByteArray("size=") + size;
        // The user is checked first, so mount() is not even tried without root. Root without the
        // right to mount, as in some containers, gets false from mount() and the tests skip in the
        // same way.
        m_mounted = ::geteuid() == 0 && ::mount("tmpfs", m_path.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                                                options.constData()) == 0;
    }
    ~BackupTestMount()
    {
        // MNT_DETACH takes the mount out of the tree even if a file on it is still open, so the
        // temporary folder around it can be removed.
        if (m_mounted) {
            ::umount2(m_path.constData(), MNT_DETACH);
        }
    }
    // A copy would unmount the same path a second time.
    BackupTestMount(const BackupTestMount&) = delete;
    BackupTestMount& operator=(const BackupTestMount&) = delete;
    bool available() const { return m_mounted; }
    bool makeReadOnly()
    {
        // A remount sets the mount's flags anew, so MS_NOSUID and MS_NODEV are given again to keep
        // them. Source and type are ignored for a remount and may be null.
        return ::mount(nullptr, m_path.constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                       nullptr) == 0;
    }
    // Writes a filler file until the file system has no room left.
    void fill() const
    {
        QFile filler(QFile::decodeName(m_path) + QStringLiteral("/filler"));
        // ASSERT_TRUE returns from the function it stands in, which is why fill() returns void. It
        // does not end the test that called it.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // QFile buffers its writes, so flush() is what makes the full disk show: without it
        // write() could report success for bytes that never reached the file system. The small
        // size of the mount bounds the loop.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
    }

private:
    // Kept in the encoded form that the system calls take.
    QByteArray m_path;
    bool m_mounted = false;
};

// ---- names and rotation

TEST(BackupNameTest, NamesReadBackAsTheyAreWritten)
{
    const QDateTime time(QDate(2026, 12, 18), QTime(10, 22, 5), Qt::UTC);
    EXPECT_EQ(BackupName::format(time), QStringLiteral("2026-12-18T10-22-05Z"));
    // The number is left out for the first backup of a second and written from 2 on.
    EXPECT_EQ(BackupName::format(time, 3), QStringLiteral("2026-12-18T10-22-05Z-3"));
    // Another zone is written as its UTC time.
    EXPECT_EQ(BackupName::format(time.toOffsetFromUtc(3600)), QStringLiteral("2026-12-18T10-22-05Z"));

    // Each backup has exactly one valid spelling. "-1" is refused because the first one has no
    // suffix, and "-02" because of its leading zero. Times that do not exist, such as 30 February
    // or hour 25, are refused too, and so is a name with ".making-" in front, although the rest of
    // it is valid.
    const struct
    {
        const char* name;
        bool valid;
        int sequence;
    } cases[] = {
        {"2026-12-18T10-22-05Z", true, 1},          {"2026-12-18T10-22-05Z-2", true, 2},
        {"2026-12-18T10-22-05Z-17", true, 17},      {"2026-12-18T10-22-05Z-1", false, 0},
        {"2026-12-18T10-22-05Z-02", false, 0},      {"2026-12-18T10-22-05Z-", false, 0},
        {"2026-12-18T10-22-05", false, 0},          {"2026-02-30T10-22-05Z", false, 0},
        {"2026-12-18T25-22-05Z", false, 0},         {"..", false, 0},
        {".making-2026-12-18T10-22-05Z", false, 0}, {"2026-12-18T10:22:05Z", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = BackupName::parse(QString::fromLatin1(c.name));
        // Must stop here on a mismatch, since the checks below dereference the result.
        ASSERT_EQ(parsed.has_value(), c.valid);
        if (c.valid) {
            // Writing the parsed name again must give the same text, so no part of it is lost or
            // normalised.
            EXPECT_EQ(parsed->text(), QString::fromLatin1(c.name));
            EXPECT_EQ(parsed->sequence, c.sequence);
            EXPECT_EQ(parsed->time.timeSpec(), Qt::UTC);
        }
    }
}

// keep() takes the times newest first and returns one flag for each. The test works out every flag
// again from the two rules, the recent count and the newest of a day, and compares them one by
// one.
TEST(BackupRotationTest, KeepsTheRecentOnesAndTheNewestOfEachOfTheLastDays)
{
    const QDateTime now(QDate(2026, 12, 18), QTime(12, 0), Qt::UTC);
    // Four backups a day for 60 days, newest first: 03:00, 09:00, 15:00 (today: not yet), 21:00.
    QList<QDateTime> times;
    for (int day = 0; day < 60; ++day) {
        for (int hour : {21, 15, 9, 3}) {
            const QDateTime t(now.date().addDays(-day), QTime(hour, 0), Qt::UTC);
            // At noon today only 09:00 and 03:00 have passed, so today gives two times and each of
            // the 59 days before gives four: 238 in all.
            if (t <= now) {
                times.append(t);
            }
        }
    }
    const QList<bool> kept = BackupRotation::keep(times, now);
    ASSERT_EQ(kept.size(), times.size());
    QSet<QDate> daysKept;
    for (qsizetype i = 0; i < times.size(); ++i) {
        const QDate day = times[i].date();
        // Age counts calendar days in UTC, not spans of 24 hours: 21:00 yesterday is one day old
        // at noon today.
        const qint64 age = day.daysTo(now.date());
        // As the list runs from new to old, an entry is the newest of its day when the one before
        // it has another date. The first entry has none before it, so it is tested first.
        const bool newestOfItsDay = i == 0 || times[i - 1].date() != day;
        // Either rule is enough. Yesterday's 21:00 has index 2 and is the newest of its day, so it
        // would stay by the second rule alone; yesterday's 15:00 has index 3 and stays only while
        // the recent count covers it.
        const bool expected =
            i < BackupRotation::kRecentKept || (age < BackupRotation::kDaysKept && newestOfItsDay);
        EXPECT_EQ(kept[i], expected) << times[i].toString(Qt::ISODate).toStdString();
        if (kept[i]) {
            daysKept.insert(day);
        }
    }
    // Every one of the last 30 days keeps one, nothing older than the recent ones survives.
    for (int age = 0; age < BackupRotation::kDaysKept; ++age) {
        EXPECT_TRUE(daysKept.contains(now.date().addDays(-age))) << age;
    }
    // The limit itself is outside: ages 0 to kDaysKept - 1 are kept, age kDaysKept is not.
    EXPECT_FALSE(daysKept.contains(now.date().addDays(-BackupRotation::kDaysKept)));

    // Fewer than the recent count: all stay, whatever their age.
    const QList<QDateTime> old{now.addDays(-400), now.addDays(-500)};
    EXPECT_EQ(BackupRotation::keep(old, now), (QList<bool>{true, true}));
}

// ---- making backups

TEST(LibraryBackupsTest, ABackupIsARecordAndStoredCopiesNeverLinkedToTheLibrary)
{
    SavedLibrary saved;
    LibraryBackups backups(saved.directory());
    const BackupResult result = backups.make(LibraryBackups::kReasonByHand);
    ASSERT_EQ(result.status, BackupResult::Status::made) << result.error.toStdString();
    EXPECT_TRUE(BackupName::parse(result.name));
    EXPECT_EQ(backupNames(backups), QStringList{result.name});
    EXPECT_EQ(backups.pathOf(result.name), backups.folder() + u'/' + result.name + QStringLiteral(".backup"));

    const Snapshot library = libraryFilesOf(saved.directory());
    ASSERT_EQ(library.size(), saved.document.patches.size() + 1);
    EXPECT_EQ(heldBy(backups, result.name), library);
    EXPECT_EQ(result.filesStored, saved.document.patches.size());
    // Every patch file is a stored file of its own: a copy under its hash, one link only.
    QString error;
    const auto stored = backups.store().list(error);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), saved.document.patches.size());
    for (auto it = library.cbegin(); it != library.cend(); ++it) {
        if (it.key() == LibraryStorageManager::kDocumentName) {
            continue;
        }
        const QByteArray hash = BackupStore::hashOf(it.value());
        ASSERT_TRUE(stored->contains(hash)) << it.key().toStdString();
        EXPECT_EQ(hash, QCryptographicHash::hash(it.value(), QCryptographicHash::Sha256).toHex());
        const struct stat original = statOf(saved.harness.pathOf(it.key()));
        const struct stat kept = statOf(backups.store().pathOf(hash));
        EXPECT_NE(original.st_ino, kept.st_ino);
        EXPECT_EQ(original.st_nlink, 1u);
        EXPECT_EQ(kept.st_nlink, 1u);
    }
    // The record is small beside the files it stands for: the document compressed and one line a file.
    const qint64 recordSize = QFileInfo(backups.pathOf(result.name)).size();
    EXPECT_LT(recordSize, library.value(LibraryStorageManager::kDocumentName).size() + 100 * library.size());

    const auto listed = backups.list();
    ASSERT_TRUE(listed && listed->size() == 1);
    EXPECT_EQ(listed->at(0).patchCount, saved.document.patches.size());
    EXPECT_EQ(listed->at(0).reason, QStringLiteral("made by hand"));
    EXPECT_FALSE(listed->at(0).olderKind);
    EXPECT_TRUE(listed->at(0).problem.isEmpty());
    qint64 bytes = 0;
    for (const QByteArray& data : library) {
        bytes += data.size();
    }
    EXPECT_EQ(listed->at(0).bytes, bytes);
}

// Each distinct file is kept once, however many backups and patches hold it, and a backup after a
// change stores only what changed.
TEST(LibraryBackupsTest, TheStoreHoldsEachFileOnceAndABackupCostsWhatChanged)
{
    SavedLibrary saved;
    BackupTestClock clock;
    LibraryBackups backups(saved.directory(), clock.clock());
    ASSERT_EQ(backups.make(QStringLiteral("first")).filesStored, 5);

    // Two more patches, and a copy of an existing file under another patch's name: same bytes.
    LibraryDocument grown = saved.document;
    grown.patches.append(makePatch(QStringLiteral("New A"), 100));
    grown.patches.append(makePatch(QStringLiteral("New B"), 101));
    saved.harness.storage->save(grown);
    const QString copy = saved.harness.pathOf(QStringLiteral("lib-Copy.4242.prst"));
    ASSERT_TRUE(QFile::copy(saved.harness.pathOf(LibraryStorageManager::patchFileName(grown.patches[0].id,
                                                                                      grown.patches[0].name)),
                            copy));
    clock.time = clock.time.addSecs(60);
    const BackupResult second = backups.make(QStringLiteral("second"));
    ASSERT_EQ(second.status, BackupResult::Status::made) << second.error.toStdString();
    EXPECT_EQ(second.filesStored, 2);
    QString error;
    EXPECT_EQ(backups.store().list(error)->size(), 7);
    EXPECT_EQ(heldBy(backups, second.name), libraryFilesOf(saved.directory()));

    // Without the shortcut of the last backup's state, every file is read again, none stored twice.
    ASSERT_TRUE(QFile::remove(backups.folder() + u'/' + BackupState::kFileName));
    ASSERT_TRUE(writeBytes(saved.harness.pathOf(QStringLiteral("lib-Other.4343.prst")), fileBytes(copy)));
    clock.time = clock.time.addSecs(60);
    const BackupResult third = backups.make(QStringLiteral("third"));
    ASSERT_EQ(third.status, BackupResult::Status::made) << third.error.toStdString();
    EXPECT_EQ(third.filesStored, 0);
    EXPECT_EQ(backups.store().list(error)->size(), 7);
    // A state file that is damaged is no shortcut either.
    ASSERT_TRUE(writeBytes(backups.folder() + u'/' + BackupState::kFileName, "damaged"));
    EXPECT_EQ(backups.make(QStringLiteral("fourth")).status, BackupResult::Status::unchanged);
}

// One byte changed in place in a live file (a sync tool, an editor, a failing disk) changes no
// backup: the next backup keeps the new bytes beside the old, and the old backup restores the old.
TEST(LibraryBackupsTest, AByteChangedInPlaceInALiveFileChangesNoBackup)
{
    SavedLibrary saved;
    BackupTestClock clock;
    LibraryBackups backups(saved.directory(), clock.clock());
    const BackupResult good = backups.make(QStringLiteral("first"));
    ASSERT_EQ(good.status, BackupResult::Status::made);
    const Snapshot before = libraryFilesOf(saved.directory());

    const QString patchFile = before.keys().filter(QStringLiteral(".prst")).constFirst();
    QFile live(saved.harness.pathOf(patchFile));
    ASSERT_TRUE(live.open(QIODevice::ReadWrite));
    ASSERT_TRUE(live.seek(live.size() / 2));
    const char flipped = char(before.value(patchFile).at(live.size() / 2) ^ 0x5a);
    ASSERT_EQ(live.write(&flipped, 1), 1);
    live.close();

    EXPECT_EQ(heldBy(backups, good.name), before);
    EXPECT_TRUE(backups.check(good.name).whole());
    clock.time = clock.time.addSecs(60);
    const BackupResult later = backups.make(QStringLiteral("second"));
    ASSERT_EQ(later.status, BackupResult::Status::made);
    EXPECT_EQ(later.filesStored, 1);
    EXPECT_EQ(heldBy(backups, good.name), before);

    clock.time = clock.time.addSecs(60);
    const RestoreResult restored = backups.restore(good.name);
    ASSERT_TRUE(restored.ok) << restored.error.toStdString();
    EXPECT_EQ(libraryFilesOf(saved.directory()), before);
}

TEST(LibraryBackupsTest, AnUnchangedLibraryIsNotBackedUpTwice)
{
    SavedLibrary saved;
    BackupTestClock clock;
    LibraryBackups backups(saved.directory(), clock.clock());
    const BackupResult first = backups.make(QStringLiteral("test"));
    ASSERT_EQ(first.status, BackupResult::Status::made);

    struct Step
    {
        const char* what;
        std::function<void()> change;
        bool newBackup;
    };
    LibraryDocument edited = saved.document;
    edited.patches[2].comment = QStringLiteral("a comment");
    const Step steps[] = {
        {"nothing changed", [] {}, false},
        // Written again with the same bytes: a new file, the same contents.
        {"document rewritten alike", [&] { saved.harness.storage->encodeLibrary(saved.document); }, false},
        {"a comment changed", [&] { saved.harness.storage->save(edited); }, true},
        {"nothing changed since", [] {}, false},
        {"a patch file removed", [&] { saved.harness.storage->remove(edited.patches[4].id); }, true},
    };
    QString previous = first.name;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        clock.time = clock.time.addSecs(60);
        const BackupResult result = backups.make(QStringLiteral("test"));
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        EXPECT_EQ(result.status,
                  step.newBackup ? BackupResult::Status::made : BackupResult::Status::unchanged);
        if (step.newBackup) {
            EXPECT_NE(result.name, previous);
        } else {
            EXPECT_EQ(result.name, previous);
        }
        EXPECT_EQ(backupNames(backups).constFirst(), result.name);
        previous = result.name;
    }
    EXPECT_EQ(backupNames(backups).size(), 3);
}

TEST(LibraryBackupsTest, RotationOverSimulatedDaysKeepsRecentAndDailyBackups)
{
    QTemporaryDir temporary;
    const QString directory = temporary.path();
    BackupTestClock clock;
    clock.time = QDateTime(QDate(2026, 10, 1), QTime(8, 0), Qt::UTC);
    LibraryBackups backups(directory, clock.clock());
    QList<QString> made;
    // A change and a backup every 11 hours for 45 days.
    for (int step = 0; step < 98; ++step) {
        ASSERT_TRUE(writeBytes(directory + QStringLiteral("/ravlolibrary.json"), QByteArray::number(step)));
        const BackupResult result = backups.make(QStringLiteral("test"));
        ASSERT_EQ(result.status, BackupResult::Status::made) << result.error.toStdString();
        made.prepend(result.name);
        clock.time = clock.time.addSecs(11 * 3600);
    }
    clock.time = clock.time.addSecs(-11 * 3600);
    QList<QDateTime> times;
    for (const QString& name : made) {
        times.append(BackupName::parse(name)->time);
    }
    const QList<bool> kept = BackupRotation::keep(times, clock.time);
    QStringList expected;
    for (qsizetype i = 0; i < made.size(); ++i) {
        if (kept[i]) {
            expected.append(made[i]);
        }
    }
    EXPECT_EQ(backupNames(backups), expected);
    // The recent ones cover a few days; each other day of the last 30 keeps exactly one.
    QSet<QDate> recentDays;
    for (qsizetype i = 0; i < BackupRotation::kRecentKept; ++i) {
        recentDays.insert(times[i].date());
    }
    EXPECT_EQ(expected.size(), BackupRotation::kRecentKept + BackupRotation::kDaysKept - recentDays.size());
    // Each kept backup still holds the document of its own time.
    const QString oldest = expected.constLast();
    const qsizetype step = made.size() - 1 - made.indexOf(oldest);
    EXPECT_EQ(recordOf(backups, oldest).document, QByteArray::number(step));
}

TEST(LibraryBackupsTest, TwoBackupsInOneSecondGetDistinctNames)
{
    QTemporaryDir temporary;
    BackupTestClock clock;
    LibraryBackups backups(temporary.path(), clock.clock());
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(
            writeBytes(temporary.filePath(QStringLiteral("ravlolibrary.json")), QByteArray::number(i)));
        names.prepend(backups.make(QStringLiteral("test")).name);
    }
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("2026-12-18T10-22-05Z-3"), QStringLiteral("2026-12-18T10-22-05Z-2"),
                           QStringLiteral("2026-12-18T10-22-05Z")}));
    EXPECT_EQ(backupNames(backups), names);
}

TEST(LibraryBackupsTest, AnEmptyLibraryAndStrayEntriesAreNotBackedUp)
{
    QTemporaryDir temporary;
    LibraryBackups backups(temporary.path());
    EXPECT_EQ(backups.make(QStringLiteral("test")).status, BackupResult::Status::emptyLibrary);
    EXPECT_FALSE(QFileInfo::exists(backups.folder()));

    // A folder or a link named like a patch file, and other files, are not the library's.
    ASSERT_TRUE(QDir(temporary.path()).mkdir(QStringLiteral("lib-folder.12.prst")));
    ASSERT_TRUE(
        QFile::link(QStringLiteral("/etc/hostname"), temporary.filePath(QStringLiteral("lib-link.13.prst"))));
    ASSERT_TRUE(writeBytes(temporary.filePath(QStringLiteral("notes.txt")), "mine"));
    EXPECT_EQ(backups.make(QStringLiteral("test")).status, BackupResult::Status::emptyLibrary);

    ASSERT_TRUE(writeBytes(temporary.filePath(QStringLiteral("lib-x.14.prst")),
                           PresetFileBuilder().add(PatchSpec::make(QStringLiteral("x"), 64, 0, 14)).build()));
    const BackupResult result = backups.make(QStringLiteral("test"));
    ASSERT_EQ(result.status, BackupResult::Status::made);
    EXPECT_EQ(heldBy(backups, result.name).keys(), (QStringList{QStringLiteral("lib-x.14.prst")}));
}

// ---- restoring

TEST(LibraryBackupsTest, RestoreBringsBackADamagedLibraryAndCanBeTakenBack)
{
    SavedLibrary saved;
    BackupTestClock clock;
    LibraryBackups backups(saved.directory(), clock.clock());
    const BackupResult good = backups.make(QStringLiteral("test"));
    ASSERT_EQ(good.status, BackupResult::Status::made);
    const Snapshot before = libraryFilesOf(saved.directory());

    // Damage: the document overwritten, one patch file cut short, one removed, one new.
    const QString documentPath = saved.harness.pathOf(LibraryStorageManager::kDocumentName);
    const QStringList patchFiles = before.keys().filter(QStringLiteral(".prst"));
    ASSERT_TRUE(writeBytes(documentPath, "{ damaged"));
    ASSERT_TRUE(writeBytes(saved.harness.pathOf(patchFiles[0]),
                           fileBytes(saved.harness.pathOf(patchFiles[0])).left(10)));
    ASSERT_TRUE(QFile::remove(saved.harness.pathOf(patchFiles[1])));
    ASSERT_TRUE(writeBytes(saved.harness.pathOf(QStringLiteral("lib-Stray.99.prst")), "stray"));
    ASSERT_TRUE(writeBytes(saved.harness.pathOf(QStringLiteral("notes.txt")), "the user's own file"));
    // Damaged as it is, the library is kept before the restore.

    clock.time = clock.time.addSecs(3600);
    const RestoreResult restored = backups.restore(good.name);
    ASSERT_TRUE(restored.ok) << restored.error.toStdString();
    Snapshot expected = before;
    expected.insert(QStringLiteral("notes.txt"), "the user's own file");
    EXPECT_EQ(libraryFilesOf(saved.directory()), expected);
    // Nothing of the restore's work is left in the backup folder.
    QStringList left{BackupState::kFileName, good.name + QStringLiteral(".backup"),
                     restored.previousState + QStringLiteral(".backup"), BackupStore::kFolderName + u'/',
                     StoredDocumentBase::kFolderName + u'/'};
    left.sort();
    EXPECT_EQ(snapshotOf(backups.folder()).keys(), left);

    // A storage of a new run reads every patch back.
    const auto document = documentOnDisk(saved.directory());
    ASSERT_TRUE(document);
    EXPECT_EQ(document->defaultPatch, saved.document.defaultPatch);
    LibraryStorageManager& again = saved.harness.restart();
    const auto loaded = again.decodeLibrary();
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->patches().size(), saved.document.patches.size());
    for (const RavloPatch& patch : loaded->patches()) {
        EXPECT_TRUE(patch.patchData) << patch.name.toStdString();
    }

    // The state before the restore was kept, as it was: its document cannot be read, so it is
    // refused rather than put back over the whole library.
    ASSERT_TRUE(backups.exists(restored.previousState));
    clock.time = clock.time.addSecs(60);
    const RestoreResult back = backups.restore(restored.previousState);
    EXPECT_FALSE(back.ok);
    EXPECT_TRUE(back.error.contains(QStringLiteral("its library document cannot be read")))
        << back.error.toStdString();
    EXPECT_EQ(libraryFilesOf(saved.directory()), expected);
}

TEST(LibraryBackupsTest, RestoreRefillsALibraryWhoseFilesAreAllGone)
{
    SavedLibrary saved;
    LibraryBackups backups(saved.directory());
    const BackupResult good = backups.make(QStringLiteral("test"));
    ASSERT_TRUE(good.ok());
    const Snapshot before = libraryFilesOf(saved.directory());
    for (const QString& name : before.keys()) {
        ASSERT_TRUE(QFile::remove(saved.harness.pathOf(name)));
    }
    const RestoreResult restored = backups.restore(good.name);
    ASSERT_TRUE(restored.ok) << restored.error.toStdString();
    // Nothing was there to keep.
    EXPECT_TRUE(restored.previousState.isEmpty());
    EXPECT_EQ(libraryFilesOf(saved.directory()), before);
    EXPECT_EQ(backupNames(backups), QStringList{good.name});
}

// Restoring the newest backup while the library still equals it: the safety backup would be that
// same backup, so nothing is made, nothing is moved, and the result says so.
TEST(LibraryBackupsTest, RestoringTheBackupTheLibraryEqualsChangesNothing)
{
    SavedLibrary saved;
    BackupTestClock clock;
    LibraryBackups backups(saved.directory(), clock.clock());
    const BackupResult newest = backups.make(QStringLiteral("test"));
    ASSERT_EQ(newest.status, BackupResult::Status::made);
    const Snapshot before = snapshotOf(saved.directory());
    const Snapshot backupBefore = snapshotOf(backups.folder());

    clock.time = clock.time.addSecs(60);
    const RestoreResult same = backups.restore(newest.name);
    ASSERT_TRUE(same.ok) << same.error.toStdString();
    EXPECT_TRUE(same.unchanged);
    EXPECT_EQ(same.previousState, newest.name);
    EXPECT_EQ(snapshotOf(saved.directory()), before);
    EXPECT_EQ(snapshotOf(backups.folder()), backupBefore);
    EXPECT_EQ(backupNames(backups), QStringList{newest.name});

    // Once the library differs, the same restore changes it and keeps the state it replaced.
    saved.harness.storage->remove(saved.document.patches[0].id);
    clock.time = clock.time.addSecs(60);
    const RestoreResult changed = backups.restore(newest.name);
    ASSERT_TRUE(changed.ok) << changed.error.toStdString();
    EXPECT_FALSE(changed.unchanged);
    EXPECT_NE(changed.previousState, newest.name);
    Snapshot libraryBefore = before;
    libraryBefore.remove(LibraryBackups::kFolderName + QLatin1Char('/'));
    EXPECT_EQ(libraryFilesOf(saved.directory()), libraryBefore);
    EXPECT_EQ(backupNames(backups), (QStringList{changed.previousState, newest.name}));
}

TEST(LibraryBackupsTest, RestoreRefusesNamesThatAreNoBackup)
{
    SavedLibrary saved;
    LibraryBackups backups(saved.directory());
    ASSERT_TRUE(backups.make(QStringLiteral("test")).ok());
    ASSERT_TRUE(QDir(backups.folder()).mkdir(QStringLiteral("holiday")));
    const Snapshot before = snapshotOf(saved.directory());
    for (const char* name :
         {"2020-01-01T00-00-00Z", "holiday", "..", "../Backups", "", "2026-12-18T10-22-05Z/.."}) {
        SCOPED_TRACE(name);
        const RestoreResult result = backups.restore(QString::fromLatin1(name));
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, QStringLiteral("there is no backup named \"%1\" in %2")
                                    .arg(QString::fromLatin1(name), backups.folder()));
        EXPECT_EQ(snapshotOf(saved.directory()), before);
    }
}

// ---- failures

// A library on a tmpfs of its own; nothing when mounting is not possible here.
struct MountedLibrary
{
    // The order of the members matters. The mount point needs the temporary folder, and members
    // are destroyed in reverse, so the file system is unmounted before its folder is removed.
    QTemporaryDir temporary;
    QString mountPoint = temporary.filePath(QStringLiteral("disk"));
    std::unique_ptr<BackupTestMount> mount;
    QString directory = mountPoint + QStringLiteral("/library");
    // Stays false both without a mount and after a failed save. The tests ask available() first,
    // so they skip in the one case and fail in the other.
    bool ready = false;

    MountedLibrary()
    {
        QDir().mkpath(mountPoint);
        // Small, so that fill() is done quickly, yet with room for the library and one full copy
        // of it.
        mount = std::make_unique<BackupTestMount>(mountPoint, "1m");
        if (!mount->available()) {
            return;
        }
        MemoryPreferencesStore store({{LibraryManagerPreferences::kLibraryDirectoryKey, directory}});
        LibraryManagerPreferences prefs(store);
        // A local object: the storage is gone when the constructor ends and cannot write to the
        // disk while a test fills it or makes it read-only.
        LibraryStorageManager storage(prefs, LocalFileSystem::shared());
        storage.save(makeDocument(6, 1, 20000));
        ready = !storage.writeError();
    }
};

TEST(LibraryBackupsFailureTest, AFullDiskLeavesTheLibraryAndTheBackupsAsTheyWere)
{
    MountedLibrary disk;
    if (!disk.mount->available()) {
        GTEST_SKIP() << "no tmpfs here: the file size limit test covers a full disk";
    }
    ASSERT_TRUE(disk.ready);
    LibraryBackups backups(disk.directory);
    const BackupResult good = backups.make(QStringLiteral("test"));
    ASSERT_EQ(good.status, BackupResult::Status::made) << good.error.toStdString();
    ASSERT_TRUE(writeBytes(disk.directory + QStringLiteral("/ravlolibrary.json"), "{ damaged"));
    disk.mount->fill();
    const Snapshot library = snapshotOf(disk.directory);

    const BackupResult copied = backups.make(QStringLiteral("test"));
    EXPECT_EQ(copied.status, BackupResult::Status::failed);
    EXPECT_TRUE(copied.error.contains(QStringLiteral("No space left on device")))
        << copied.error.toStdString();
    const RestoreResult restored = backups.restore(good.name);
    EXPECT_FALSE(restored.ok);
    EXPECT_TRUE(restored.error.contains(QStringLiteral("No space left on device")))
        << restored.error.toStdString();
    EXPECT_EQ(snapshotOf(disk.directory), library);
    EXPECT_EQ(backupNames(backups), QStringList{good.name});
    // Nothing half-written stays in the store or the backup folder.
    QStringList left{BackupState::kFileName, good.name + QStringLiteral(".backup"), BackupStore::kFolderName,
                     StoredDocumentBase::kFolderName};
    left.sort();
    EXPECT_EQ(entriesOf(backups.folder()), left);
}

TEST(LibraryBackupsFailureTest, AReadOnlyLibraryIsLeftAsItWasWithTheReason)
{
    MountedLibrary disk;
    if (!disk.mount->available()) {
        GTEST_SKIP() << "read-only mounts need root";
    }
    ASSERT_TRUE(disk.ready);
    LibraryBackups backups(disk.directory);
    const BackupResult good = backups.make(QStringLiteral("test"));
    ASSERT_TRUE(good.ok());
    ASSERT_TRUE(writeBytes(disk.directory + QStringLiteral("/ravlolibrary.json"), "{ damaged"));
    ASSERT_TRUE(disk.mount->makeReadOnly());
    const Snapshot library = snapshotOf(disk.directory);

    const BackupResult made = backups.make(QStringLiteral("test"));
    EXPECT_EQ(made.status, BackupResult::Status::failed);
    EXPECT_TRUE(made.error.contains(QStringLiteral("Read-only file system"))) << made.error.toStdString();
    const RestoreResult restored = backups.restore(good.name);
    EXPECT_FALSE(restored.ok);
    EXPECT_TRUE(restored.error.contains(QStringLiteral("Read-only file system")))
        << restored.error.toStdString();
    EXPECT_EQ(snapshotOf(disk.directory), library);
}

// Where no tmpfs can be mounted (CI without root), a file size limit makes every copy fail as a
// full disk would; the work runs in a child process so the limit stays there.
TEST(LibraryBackupsFailureTest, CopiesBeyondTheFileSizeLimitLeaveNothingBehind)
{
    SavedLibrary saved;
    LibraryBackups backups(saved.directory());
    const BackupResult good = backups.make(QStringLiteral("test"));
    ASSERT_TRUE(good.ok());
    ASSERT_TRUE(writeBytes(saved.harness.pathOf(LibraryStorageManager::kDocumentName), "{ damaged"));
    saved.harness.storage.reset();
    const Snapshot before = snapshotOf(saved.directory());

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit
        {
            16, 16
        };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const BackupResult made = backups.make(QStringLiteral("test"));
        const RestoreResult restored = backups.restore(good.name);
        const bool reasons = made.error.contains(QStringLiteral("File too large")) &&
                             restored.error.contains(QStringLiteral("File too large"));
        ::_exit(!made.ok() && !restored.ok && reasons ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(snapshotOf(saved.directory()), before);
    EXPECT_EQ(backupNames(backups), QStringList{good.name});
}

// ---- the storage's automatic backup

TEST(AutomaticBackupTest, TheFirstWriteOfARunBacksUpTheLibraryOnce)
{
    enum class Write
    {
        save,
        delayedSave,
        remove
    };
    for (const Write write : {Write::save, Write::delayedSave, Write::remove}) {
        SCOPED_TRACE(int(write));
        SavedLibrary saved;
        const Snapshot before = libraryFilesOf(saved.directory());
        LibraryStorageManager& storage = saved.harness.restart();
        storage.setAutomaticBackups(true);
        storage.setSavePeriod(std::chrono::milliseconds(1));
        LibraryDocument edited = saved.document;
        edited.patches[0].comment = QStringLiteral("changed");
        for (int i = 0; i < 2; ++i) {
            edited.patches[1].comment = QString::number(i);
            switch (write) {
            case Write::save:
                storage.save(edited);
                break;
            case Write::delayedSave:
                storage.delayedSave(edited);
                storage.waitForPendingSaves();
                break;
            case Write::remove:
                storage.remove(edited.patches[2 + i].id);
                break;
            }
        }
        const QStringList names = backupNames(storage.backups());
        ASSERT_EQ(names.size(), 1);
        EXPECT_EQ(heldBy(storage.backups(), names[0]), before);

        // The backup folder is no patch of the library: a new run reads the library as saved.
        LibraryStorageManager& next = saved.harness.restart();
        const auto loaded = next.decodeLibrary();
        ASSERT_NE(loaded, nullptr);
        EXPECT_FALSE(next.readError());
        // Files removed without a save of the document keep their records, without blocks.
        EXPECT_EQ(loaded->patches().size(), 5);
        EXPECT_EQ(next.unreadablePatches().size(), write == Write::remove ? 2 : 0);
        next.save(loaded->document());
        EXPECT_EQ(backupNames(next.backups()), names);
    }
}

// Whether the save runs on the calling thread or on the storage's writer, a backup that cannot be
// made stops nothing and is told once: a line and backupFailed on the main thread.
TEST(AutomaticBackupTest, AFailedBackupDoesNotStopTheSaveAndIsTold)
{
    for (const bool delayed : {false, true}) {
        SCOPED_TRACE(delayed ? "delayed save" : "save");
        SavedLibrary saved;
        LibraryStorageManager& storage = saved.harness.restart();
        storage.setAutomaticBackups(true);
        storage.setSavePeriod(std::chrono::milliseconds(1));
        // A file where the backup folder would be (the merge base's folder made it).
        ASSERT_TRUE(QDir(storage.backups().folder()).removeRecursively());
        ASSERT_TRUE(writeBytes(storage.backups().folder(), "in the way"));
        QStringList told;
        QList<bool> onMainThread;
        QObject::connect(&storage, &LibraryStorageManager::backupFailed, &storage,
                         [&told, &onMainThread](const QString& reason) {
                             told << reason;
                             onMainThread << (QThread::currentThread() == qApp->thread());
                         });
        DiagnosticCapture capture;
        LibraryDocument edited = saved.document;
        edited.patches[0].comment = QStringLiteral("kept");
        if (delayed) {
            storage.delayedSave(edited);
            storage.waitForPendingSaves();
        } else {
            storage.save(edited);
        }
        QElapsedTimer waited;
        waited.start();
        while (told.isEmpty() && waited.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        const QString reason = storage.backups().folder() + QStringLiteral(" is not a folder");
        EXPECT_FALSE(storage.writeError());
        EXPECT_EQ(told, QStringList{reason});
        EXPECT_EQ(onMainThread, QList<bool>{true});
        const auto lines = capture.lines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Cannot back up library: " + reason.toStdString()),
                  1);
        EXPECT_EQ(documentOnDisk(saved.directory())->patches[0].comment, QStringLiteral("kept"));
    }
}

// At quit: a library made in this run gets its first backup, one changed since the newest backup a
// new one, an unchanged one none (the newest stands for it); each says why it was made.
TEST(AutomaticBackupTest, AtQuitOnlyAChangedLibraryIsBackedUp)
{
    StorageHarness harness;
    LibraryStorageManager& storage = harness.start();
    storage.setSavePeriod(std::chrono::milliseconds(1));
    LibraryDocument document = makeDocument(3);
    storage.delayedSave(document);
    // The pending save is written first: the backup holds what the run leaves.
    const BackupResult first = storage.backupAtQuit();
    ASSERT_EQ(first.status, BackupResult::Status::made) << first.error.toStdString();
    EXPECT_EQ(heldBy(storage.backups(), first.name), libraryFilesOf(harness.directory));
    EXPECT_EQ(storage.backups().list()->constFirst().reason, QStringLiteral("at quit"));

    LibraryStorageManager& next = harness.restart();
    const BackupResult unchanged = next.backupAtQuit();
    EXPECT_EQ(unchanged.status, BackupResult::Status::unchanged);
    EXPECT_EQ(unchanged.name, first.name);
    document.patches[0].comment = QStringLiteral("changed in the second run");
    next.save(document);
    const BackupResult changed = next.backupAtQuit();
    ASSERT_EQ(changed.status, BackupResult::Status::made) << changed.error.toStdString();
    EXPECT_NE(changed.name, first.name);
    EXPECT_EQ(backupNames(next.backups()), (QStringList{changed.name, first.name}));
    // What a backup keeps: the document and the patch files (not a copy another part of the
    // program keeps beside them).
    Snapshot kept = libraryFilesOf(harness.directory);
    kept.removeIf([](const auto& file) {
        return file.key() != LibraryStorageManager::kDocumentName &&
               !file.key().endsWith(QStringLiteral(".prst"));
    });
    EXPECT_EQ(heldBy(next.backups(), changed.name), kept);
}

} // namespace
