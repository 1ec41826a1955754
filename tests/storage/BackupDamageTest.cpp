// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/LibraryStorageManager.h"
#include "storage/backup/BackupRecord.h"
#include "storage/backup/DeletedFileMarkers.h"
#include "storage/backup/LibraryBackups.h"
#include "storage/backup/StoredFileSpans.h"
#include "support/LibraryFixture.h"
#include "support/PresetFileBuilder.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Files = QMap<QString, QByteArray>;

// The library's own files (the backup folder left out).
Files libraryFiles(const QString& directory)
{
    Files files;
    for (const QFileInfo& info : QDir(directory).entryInfoList(QDir::Files | QDir::Hidden)) {
        files.insert(info.fileName(), fileBytes(info.filePath()));
    }
    return files;
}

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes) {
        c = char(QRandomGenerator::global()->bounded(256));
    }
    return bytes;
}

void flipByte(const QString& path, qint64 at)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(at));
    char c = 0;
    ASSERT_EQ(file.read(&c, 1), 1);
    c = char(c ^ 0x40);
    ASSERT_TRUE(file.seek(at));
    ASSERT_EQ(file.write(&c, 1), 1);
}

// Puts something else where a file was: nothing, other bytes, a folder or a link.
enum class Damage
{
    missing,
    empty,
    cut,
    randomBytes,
    byteChanged,
    folder,
    linkToDevZero,
    linkToGoodCopy,
};

const char* nameOf(Damage d)
{
    switch (d) {
    case Damage::missing:
        return "missing";
    case Damage::empty:
        return "empty";
    case Damage::cut:
        return "cut";
    case Damage::randomBytes:
        return "random bytes";
    case Damage::byteChanged:
        return "a byte changed";
    case Damage::folder:
        return "a folder";
    case Damage::linkToDevZero:
        return "a link to /dev/zero";
    case Damage::linkToGoodCopy:
        return "a link to a copy of its own bytes";
    }
    return "";
}

// `spare`: a folder of the test where a good copy can go.
void damage(const QString& path, Damage d, const QString& spare)
{
    const QByteArray bytes = fileBytes(path);
    ASSERT_FALSE(bytes.isEmpty()) << path.toStdString();
    if (d == Damage::byteChanged) {
        flipByte(path, bytes.size() * 2 / 3);
        return;
    }
    ASSERT_TRUE(QFile::remove(path));
    switch (d) {
    case Damage::missing:
        break;
    case Damage::empty:
        ASSERT_TRUE(writeBytes(path, {}));
        break;
    case Damage::cut:
        ASSERT_TRUE(writeBytes(path, bytes.left(bytes.size() / 2)));
        break;
    case Damage::randomBytes:
        ASSERT_TRUE(writeBytes(path, randomBytes(bytes.size())));
        break;
    case Damage::folder:
        ASSERT_TRUE(QDir().mkdir(path));
        break;
    case Damage::linkToDevZero:
        // Only the link is made here; the program must not read through it.
        ASSERT_TRUE(SpecialFiles::makeLink(QStringLiteral("/dev/zero"), path));
        break;
    case Damage::linkToGoodCopy: {
        const QString copy = spare + QStringLiteral("/copy-") + QFileInfo(path).fileName();
        ASSERT_TRUE(writeBytes(copy, bytes));
        ASSERT_TRUE(SpecialFiles::makeLink(copy, path));
        break;
    }
    case Damage::byteChanged:
        break;
    }
}

// A library with two backups: an older one and the newest, made after a comment changed; the
// library changed again since, so a restore would change it.
struct TwoBackups
{
    StorageHarness harness;
    QTemporaryDir spare;
    QDateTime time = QDateTime(QDate(2026, 12, 18), QTime(10, 0), Qt::UTC);
    LibraryBackups backups{harness.directory, [this] { return time; }};
    LibraryDocument document = makeDocument(4);
    QString older;
    QString newest;
    Files newestFiles;

    TwoBackups()
    {
        harness.start().save(document);
        older = backups.make(QStringLiteral("older")).name;
        document.patches[1].comment = QStringLiteral("changed");
        harness.storage->save(document);
        time = time.addSecs(60);
        newest = backups.make(QStringLiteral("newest")).name;
        newestFiles = libraryFiles(harness.directory);
        document.patches[2].comment = QStringLiteral("changed again");
        harness.storage->save(document);
        time = time.addSecs(60);
    }

    // The stored file of one of the newest backup's patch files that the older backup shares.
    QString storedPatchFile() const
    {
        const QString name =
            LibraryStorageManager::patchFileName(document.patches[3].id, document.patches[3].name);
        return backups.store().pathOf(BackupStore::hashOf(newestFiles.value(name)));
    }
};

// The damage is found, the backup is refused with what is wrong, the library stays as it was, and
// the newest whole backup is the one before it.
void expectRefused(TwoBackups& two, const QString& what)
{
    const Files before = libraryFiles(two.harness.directory);
    const BackupCheck::Outcome checked = two.backups.check(two.newest);
    EXPECT_FALSE(checked.whole());
    EXPECT_FALSE(checked.contents);
    const QString problems = BackupCheck::describe(checked.problems);
    EXPECT_TRUE(problems.contains(what)) << problems.toStdString();

    const auto listed = two.backups.list();
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 2);
    EXPECT_EQ(listed->at(0).name, two.newest);

    const RestoreResult restored = two.backups.restore(two.newest);
    EXPECT_FALSE(restored.ok);
    EXPECT_TRUE(restored.error.startsWith(QStringLiteral("the backup %1 is damaged: ").arg(two.newest)))
        << restored.error.toStdString();
    EXPECT_EQ(libraryFiles(two.harness.directory), before);
    // Refused before anything: not even the safety backup was made.
    EXPECT_EQ(two.backups.list()->size(), 2);

    const auto whole = two.backups.newestWhole();
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->name, two.older);
}

TEST(BackupDamageTest, ADamagedRecordIsRefusedWithWhatIsWrong)
{
    const struct
    {
        Damage damage;
        const char* told;
    } cases[] = {
        {Damage::empty, "it is not a backup record"},
        {Damage::cut, "cut short"},
        {Damage::randomBytes, "it is not a backup record"},
        {Damage::byteChanged, "has been changed"},
        {Damage::folder, "its record is a folder, not a regular file"},
        {Damage::linkToDevZero, "its record is a link, not a regular file"},
        {Damage::linkToGoodCopy, "its record is a link, not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.damage));
        TwoBackups two;
        damage(two.backups.pathOf(two.newest), c.damage, two.spare.path());
        expectRefused(two, QString::fromLatin1(c.told));
    }
}

TEST(BackupDamageTest, ARecordWithoutItsStoredFilesIsRefused)
{
    const struct
    {
        Damage damage;
        const char* told;
    } cases[] = {
        {Damage::missing, "is missing"},
        {Damage::empty, "has been changed"},
        {Damage::byteChanged, "has been changed"},
        {Damage::folder, "is a folder, not a regular file"},
        {Damage::linkToGoodCopy, "is a link, not a regular file"},
        {Damage::linkToDevZero, "is a link, not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.damage));
        TwoBackups two;
        damage(two.storedPatchFile(), c.damage, two.spare.path());
        // Both backups share the file: neither is whole, and the tool has none to offer.
        const BackupCheck::Outcome checked = two.backups.check(two.newest);
        ASSERT_FALSE(checked.whole());
        EXPECT_TRUE(BackupCheck::describe(checked.problems).contains(QString::fromLatin1(c.told)))
            << BackupCheck::describe(checked.problems).toStdString();
        EXPECT_FALSE(two.backups.check(two.older).whole());
        EXPECT_FALSE(two.backups.newestWhole());
        const Files before = libraryFiles(two.harness.directory);
        EXPECT_FALSE(two.backups.restore(two.newest).ok);
        EXPECT_EQ(libraryFiles(two.harness.directory), before);
    }
}

// A stored file whose bytes still give its hash but are no whole patch file (a checksum that
// does not match) is refused as well: the store's hash says it is what was stored, not that it is
// sound.
TEST(BackupDamageTest, AStoredFileMustBeAWholePatchFile)
{
    TwoBackups two;
    const QString patchName =
        LibraryStorageManager::patchFileName(two.document.patches[0].id, two.document.patches[0].name);
    QByteArray bytes = fileBytes(two.harness.pathOf(patchName));
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 1);
    ASSERT_TRUE(writeBytes(two.harness.pathOf(patchName), bytes));
    const BackupResult made = two.backups.make(QStringLiteral("after a change in place"));
    ASSERT_EQ(made.status, BackupResult::Status::made) << made.error.toStdString();
    const BackupCheck::Outcome checked = two.backups.check(made.name);
    EXPECT_FALSE(checked.whole());
    EXPECT_TRUE(BackupCheck::describe(checked.problems).contains(QStringLiteral("is not a whole patch file")))
        << BackupCheck::describe(checked.problems).toStdString();
    EXPECT_TRUE(BackupCheck::describe(checked.problems).contains(patchName));
    EXPECT_EQ(two.backups.newestWhole()->name, two.newest);
}

// A patch whose file was already missing when the backup was made is recorded so: the backup is
// whole, lists it, and restores the library as it was, the record without its file.
TEST(BackupDamageTest, AFileMissingWhenTheBackupWasMadeIsNoDamage)
{
    StorageHarness harness;
    LibraryDocument document = makeDocument(3);
    harness.start().save(document);
    const QString gone =
        LibraryStorageManager::patchFileName(document.patches[1].id, document.patches[1].name);
    ASSERT_TRUE(QFile::remove(harness.pathOf(gone)));
    const Files before = libraryFiles(harness.directory);
    LibraryBackups backups(harness.directory);
    const BackupResult made = backups.make(QStringLiteral("test"));
    ASSERT_EQ(made.status, BackupResult::Status::made);
    const auto listed = backups.list();
    ASSERT_EQ(listed->size(), 1);
    EXPECT_EQ(listed->at(0).missingCount, 1);
    EXPECT_EQ(listed->at(0).patchCount, 2);
    EXPECT_TRUE(backups.check(made.name).whole());

    harness.storage->save(makeDocument(1, 50));
    const RestoreResult restored = backups.restore(made.name);
    ASSERT_TRUE(restored.ok) << restored.error.toStdString();
    EXPECT_EQ(libraryFiles(harness.directory), before);
}

// ---- backups of the older kind: a folder with the document and hard links to the patch files

struct OlderKindBackup
{
    StorageHarness harness;
    QTemporaryDir spare;
    LibraryDocument document = makeDocument(4);
    QString name = QStringLiteral("2026-11-02T08-00-00Z");
    Files files;
    LibraryBackups backups{harness.directory};

    QString folder() const { return backups.folder() + u'/' + name; }

    OlderKindBackup()
    {
        harness.start().save(document);
        files = libraryFiles(harness.directory);
        QDir().mkpath(folder());
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            const QString from = harness.pathOf(it.key());
            const QString to = folder() + u'/' + it.key();
            // As those backups were made: the document copied, the patch files linked.
            if (it.key() == LibraryStorageManager::kDocumentName) {
                EXPECT_TRUE(QFile::copy(from, to));
            } else {
                EXPECT_EQ(::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()), 0);
            }
        }
        EXPECT_TRUE(writeBytes(folder() + QStringLiteral("/backup.json"), R"({"patches":4,"bytes":1000})"));
        // The library moved on since: another set of patches.
        harness.storage->save(makeDocument(2, 70));
    }
};

TEST(OlderKindBackupTest, IsListedCheckedAndRestored)
{
    OlderKindBackup old;
    const auto listed = old.backups.list();
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 1);
    EXPECT_EQ(listed->at(0).name, old.name);
    EXPECT_TRUE(listed->at(0).olderKind);
    EXPECT_EQ(listed->at(0).patchCount, 4);
    EXPECT_TRUE(old.backups.check(old.name).whole());

    const RestoreResult restored = old.backups.restore(old.name);
    ASSERT_TRUE(restored.ok) << restored.error.toStdString();
    EXPECT_EQ(libraryFiles(old.harness.directory), old.files);
    // The state it replaced went into a record of the store, and restores too.
    EXPECT_TRUE(restored.previousState.size() > 0);
    EXPECT_TRUE(old.backups.pathOf(restored.previousState).endsWith(QStringLiteral(".backup")));
    const auto loaded = old.harness.restart().decodeLibrary();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->patches().size(), 4);
    EXPECT_TRUE(old.harness.storage->unreadablePatches().isEmpty());
}

TEST(OlderKindBackupTest, ADamagedFolderIsRefused)
{
    const struct
    {
        bool document;
        Damage damage;
        const char* told;
    } cases[] = {
        {true, Damage::missing, "its library document is missing"},
        {true, Damage::empty, "its library document cannot be read"},
        {true, Damage::cut, "its library document cannot be read"},
        {true, Damage::randomBytes, "its library document cannot be read"},
        {true, Damage::folder, "its library document is a folder"},
        {true, Damage::linkToDevZero, "its library document is a link"},
        {false, Damage::missing, "is not in the backup"},
        {false, Damage::byteChanged, "wrong checksum"},
        {false, Damage::folder, "is not in the backup"},
        {false, Damage::linkToGoodCopy, "is not in the backup"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.document ? "document " : "patch file ") + nameOf(c.damage));
        OlderKindBackup old;
        const QString target = c.document ? LibraryStorageManager::kDocumentName
                                          : LibraryStorageManager::patchFileName(
                                                old.document.patches[2].id, old.document.patches[2].name);
        damage(old.folder() + u'/' + target, c.damage, old.spare.path());
        const BackupCheck::Outcome checked = old.backups.check(old.name);
        EXPECT_FALSE(checked.whole());
        EXPECT_TRUE(BackupCheck::describe(checked.problems).contains(QString::fromLatin1(c.told)))
            << BackupCheck::describe(checked.problems).toStdString();
        const Files before = libraryFiles(old.harness.directory);
        const RestoreResult restored = old.backups.restore(old.name);
        EXPECT_FALSE(restored.ok);
        EXPECT_EQ(libraryFiles(old.harness.directory), before);
        EXPECT_FALSE(old.backups.newestWhole());
    }
}

// ---- files that leave the library by a delete

TEST(DeletedFileTest, AFileMovedIntoTheStoreComesBackAndOutlivesPruning)
{
    StorageHarness harness;
    QDateTime time(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);
    LibraryBackups backups(harness.directory, [&] { return time; });
    const LibraryDocument document = makeDocument(3);
    harness.start().save(document);
    const QString name =
        LibraryStorageManager::patchFileName(document.patches[0].id, document.patches[0].name);
    const QByteArray bytes = fileBytes(harness.pathOf(name));
    const struct stat before = [&] {
        struct stat st
        {};
        ::stat(QFile::encodeName(harness.pathOf(name)).constData(), &st);
        return st;
    }();

    QString error;
    const auto kept = backups.keepDeletedFile(harness.pathOf(name), document.patches[0].id, error);
    ASSERT_TRUE(kept) << error.toStdString();
    EXPECT_EQ(kept->hash, BackupStore::hashOf(bytes));
    EXPECT_FALSE(QFileInfo::exists(harness.pathOf(name)));
    // A rename: the very file, not a copy.
    struct stat after
    {};
    ASSERT_EQ(::stat(QFile::encodeName(backups.store().pathOf(kept->hash)).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(backups.deletedFile(document.patches[0].id), bytes);
    EXPECT_FALSE(backups.deletedFile(document.patches[1].id));

    // Thirty backups over the next days: rotation prunes the store, but the deleted file stays
    // for as long as daily backups are kept, then goes.
    for (int i = 0; i < 30; ++i) {
        time = time.addSecs(3600);
        ASSERT_TRUE(writeBytes(harness.pathOf(QStringLiteral("ravlolibrary.json")),
                               documentOnDisk(harness.directory)->toJsonText() + QByteArray(i, ' ')));
        ASSERT_TRUE(backups.make(QStringLiteral("test")).ok());
    }
    EXPECT_EQ(backups.deletedFile(document.patches[0].id), bytes);
    time = time.addDays(40);
    ASSERT_TRUE(writeBytes(harness.pathOf(QStringLiteral("ravlolibrary.json")), "{\"patches\":[]}"));
    ASSERT_TRUE(backups.make(QStringLiteral("test")).ok());
    EXPECT_FALSE(backups.deletedFile(document.patches[0].id));
    EXPECT_FALSE(QFileInfo::exists(backups.store().pathOf(kept->hash)));

    // Anything but a regular file is refused and left where it is.
    ASSERT_TRUE(QDir().mkdir(harness.pathOf(QStringLiteral("lib-Folder.77.prst"))));
    EXPECT_FALSE(backups.keepDeletedFile(harness.pathOf(QStringLiteral("lib-Folder.77.prst")), 77, error));
    EXPECT_TRUE(QFileInfo(harness.pathOf(QStringLiteral("lib-Folder.77.prst"))).isDir());
}

// Rotation lets go of the stored files that no kept backup needs, and of none that one needs.
TEST(BackupPruneTest, StoredFilesGoWithTheLastBackupThatNeedsThem)
{
    StorageHarness harness;
    QDateTime time(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);
    LibraryBackups backups(harness.directory, [&] { return time; });
    harness.start();
    QStringList names;
    std::optional<PatchId> previous;
    // Every backup holds one patch of its own beside a shared one.
    for (int i = 0; i < 25; ++i) {
        LibraryDocument document = makeDocument(1, 1);
        document.patches.append(makePatch(QStringLiteral("Own %1").arg(i), unsigned(200 + i)));
        if (previous) {
            harness.storage->remove(*previous);
        }
        previous = document.patches.constLast().id;
        harness.storage->save(document);
        const BackupResult made = backups.make(QStringLiteral("test"));
        ASSERT_EQ(made.status, BackupResult::Status::made) << made.error.toStdString();
        names.prepend(made.name);
        time = time.addSecs(60);
    }
    const auto listed = backups.list();
    // All on one day: the recent 20 stay.
    ASSERT_EQ(listed->size(), 20);
    QString error;
    // 21 that the kept backups need, and the files of the five deleted patches no kept backup
    // needs: kept as deleted files, for a merge that brings their patch back.
    EXPECT_EQ(backups.store().list(error)->size(), 26);
    for (const BackupInfo& b : *listed) {
        EXPECT_TRUE(backups.check(b.name).whole()) << b.name.toStdString();
    }
}

// Over weeks of daily backups, rotation keeps exactly the stored files its kept backups name, also
// when the index of what each needs is lost (it is rebuilt from the records, and stored files no
// record names, left by a backup that stopped before its record, go).
TEST(BackupPruneTest, DailyBackupsKeepWhatTheyNameAndALostIndexIsRebuilt)
{
    StorageHarness harness;
    QDateTime time(QDate(2026, 10, 1), QTime(9, 0), Qt::UTC);
    LibraryBackups backups(harness.directory, [&] { return time; });
    harness.start();
    std::optional<PatchId> previous;
    const auto step = [&](int i) {
        LibraryDocument document = makeDocument(1, 1);
        document.patches.append(makePatch(QStringLiteral("Day %1").arg(i), unsigned(300 + i)));
        if (previous) {
            harness.storage->remove(*previous);
        }
        previous = document.patches.constLast().id;
        harness.storage->save(document);
        const BackupResult made = backups.make(QStringLiteral("test"));
        ASSERT_EQ(made.status, BackupResult::Status::made) << made.error.toStdString();
        time = time.addSecs(11 * 3600);
    };
    const auto expectExactlyWhatIsNamed = [&] {
        QSet<QByteArray> named;
        const auto listed = backups.list();
        ASSERT_TRUE(listed);
        for (const BackupInfo& b : *listed) {
            const BackupCheck::Outcome checked = backups.check(b.name);
            ASSERT_TRUE(checked.whole())
                << b.name.toStdString() << BackupCheck::describe(checked.problems).toStdString();
            for (const BackupContents::File& file : checked.contents->files) {
                named.insert(file.hash);
            }
        }
        // The files of patches deleted since are kept too, under a marker each, for a merge that
        // brings their patch back.
        for (const DeletedFileMarkers::Marker& marker : DeletedFileMarkers::read(
                 backups.folder() + QLatin1Char('/') + LibraryBackups::kDeletedFolderName)) {
            named.insert(marker.hash);
        }
        QString error;
        EXPECT_EQ(*backups.store().list(error), named);
    };
    for (int i = 0; i < 90; ++i) {
        step(i);
    }
    // 20 recent ones and one a day for the older days of the last 30.
    EXPECT_GT(backups.list()->size(), 30);
    EXPECT_LT(backups.list()->size(), 50);
    expectExactlyWhatIsNamed();

    ASSERT_TRUE(QFile::remove(backups.store().folder() + u'/' + StoredFileSpans::kFileName));
    const QByteArray orphan =
        PresetFileBuilder().add(PatchSpec::make(QStringLiteral("Orphan"), 64, 0, 999)).build();
    const QString orphanPath = backups.store().pathOf(BackupStore::hashOf(orphan));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(orphanPath).path()));
    ASSERT_TRUE(writeBytes(orphanPath, orphan));
    for (int i = 90; i < 95; ++i) {
        step(i);
    }
    EXPECT_FALSE(QFileInfo::exists(orphanPath));
    expectExactlyWhatIsNamed();
}

// A stored file removed behind the program's back is found by a check, and the next backup stores
// it again from the library instead of naming the missing file.
TEST(BackupDamageTest, TheNextBackupAfterAFoundDamageStoresTheFileAgain)
{
    TwoBackups two;
    const QString lost = two.storedPatchFile();
    ASSERT_TRUE(QFile::remove(lost));
    EXPECT_FALSE(two.backups.check(two.newest).whole());
    const BackupResult made = two.backups.make(QStringLiteral("after the damage"));
    ASSERT_EQ(made.status, BackupResult::Status::made) << made.error.toStdString();
    EXPECT_EQ(made.filesStored, 1);
    EXPECT_TRUE(QFileInfo::exists(lost));
    EXPECT_TRUE(two.backups.check(made.name).whole());
    // The file is back for the older backups too.
    EXPECT_TRUE(two.backups.check(two.newest).whole());
}

// A file changed in place whose change time was set back (as some copy tools do) is still read
// again: its inode's own change time cannot be set back.
TEST(BackupDamageTest, AChangeInPlaceWithTheOldTimeIsStillSeen)
{
    TwoBackups two;
    const QString name =
        LibraryStorageManager::patchFileName(two.document.patches[0].id, two.document.patches[0].name);
    const QString path = two.harness.pathOf(name);
    struct stat before
    {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    ::usleep(20000);
    // Other bytes of the same size, a whole patch file: only the bytes differ.
    const QByteArray bytes = fileBytes(path);
    const QByteArray changed =
        PresetFileBuilder().add(PatchSpec::make(QStringLiteral("Changed"), 64, 128, 4242)).build();
    ASSERT_EQ(changed.size(), bytes.size());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_EQ(file.write(changed), changed.size());
    file.close();
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);

    const BackupResult made = two.backups.make(QStringLiteral("after the change"));
    ASSERT_EQ(made.status, BackupResult::Status::made) << made.error.toStdString();
    EXPECT_EQ(made.filesStored, 1);
    const BackupCheck::Outcome checked = two.backups.check(made.name);
    ASSERT_TRUE(checked.whole());
    for (const BackupContents::File& f : checked.contents->files) {
        if (f.name == name) {
            EXPECT_EQ(f.hash, BackupStore::hashOf(changed));
        }
    }
}

// A library of many files is examined on several threads: every file is in the backup, the store
// holds their bytes once, and a second backup after one change reads and stores only that one.
TEST(BackupScaleTest, ManyFilesAreEachInTheBackupAndStoredOnce)
{
    QTemporaryDir temporary;
    const QString directory = temporary.filePath(QStringLiteral("library"));
    ASSERT_TRUE(QDir().mkpath(directory));
    const QByteArray same =
        PresetFileBuilder().add(PatchSpec::make(QStringLiteral("Same"), 64, 0, 7)).build();
    const QByteArray other =
        PresetFileBuilder().add(PatchSpec::make(QStringLiteral("Other"), 64, 0, 8)).build();
    constexpr int kFiles = 12000;
    for (int i = 1; i <= kFiles; ++i) {
        QFile file(directory + QStringLiteral("/lib-P%1.%1.prst").arg(i));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(i % 2 == 0 ? same : other), same.size());
    }
    QDateTime time(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);
    LibraryBackups backups(directory, [&] { return time; });
    const BackupResult first = backups.make(QStringLiteral("first"));
    ASSERT_EQ(first.status, BackupResult::Status::made) << first.error.toStdString();
    EXPECT_EQ(first.filesStored, 2);
    const auto listed = backups.list();
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->constFirst().patchCount, kFiles);
    const BackupCheck::Outcome checked = backups.check(first.name);
    ASSERT_TRUE(checked.whole()) << BackupCheck::describe(checked.problems).toStdString();
    QSet<QString> names;
    for (const BackupContents::File& file : checked.contents->files) {
        names.insert(file.name);
    }
    EXPECT_EQ(names.size(), kFiles);
    EXPECT_TRUE(names.contains(QStringLiteral("lib-P777.777.prst")));

    const QByteArray third =
        PresetFileBuilder().add(PatchSpec::make(QStringLiteral("Third"), 64, 0, 9)).build();
    ASSERT_TRUE(writeBytes(directory + QStringLiteral("/lib-P5000.5000.prst"), third));
    time = time.addSecs(60);
    const BackupResult second = backups.make(QStringLiteral("second"));
    ASSERT_EQ(second.status, BackupResult::Status::made) << second.error.toStdString();
    EXPECT_EQ(second.filesStored, 1);
    QString error;
    EXPECT_EQ(backups.store().list(error)->size(), 3);
}

} // namespace
