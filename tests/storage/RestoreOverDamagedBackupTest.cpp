// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A restore keeps the library as it is first, so it can be taken back. When the newest backup
// already names the library as it is but one of its stored files was damaged since, that backup
// cannot stand for it: the library's own good files are stored again under a new backup.
#include "storage/LibraryStorageManager.h"
#include "storage/backup/LibraryBackups.h"
#include "support/LibraryFixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(RestoreOverDamagedBackup, TheLibraryAsItWasIsKeptWholeAndCanBeRestored)
{
    StorageHarness harness;
    QDateTime time(QDate(2026, 12, 18), QTime(10, 0), Qt::UTC);
    LibraryBackups backups(harness.directory, [&] { return time; });
    LibraryDocument document = makeDocument(2);
    harness.start().save(document);
    const QString older = backups.make(QStringLiteral("older")).name;
    time = time.addSecs(60);
    document = makeDocument(5, 30);
    harness.storage->save(document);
    const BackupResult current = backups.make(QStringLiteral("made by hand"));
    ASSERT_EQ(current.status, BackupResult::Status::made) << current.error.toStdString();
    time = time.addSecs(60);

    // One byte of one stored file of the newest backup changes; the library's own file is sound.
    const QString name =
        LibraryStorageManager::patchFileName(document.patches[3].id, document.patches[3].name);
    const QByteArray good = fileBytes(harness.pathOf(name));
    const QString stored = backups.store().pathOf(BackupStore::hashOf(good));
    QByteArray damaged = fileBytes(stored);
    ASSERT_EQ(damaged, good);
    damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x40);
    ASSERT_TRUE(writeBytes(stored, damaged));
    ASSERT_FALSE(backups.check(current.name).whole());

    const RestoreResult restored = backups.restore(older);
    ASSERT_TRUE(restored.ok) << restored.error.toStdString();
    EXPECT_NE(restored.previousState.toStdString(), current.name.toStdString())
        << "the damaged backup cannot stand for the library";
    ASSERT_TRUE(backups.check(restored.previousState).whole());

    // Taken back: every patch and its good bytes return.
    const RestoreResult back = backups.restore(restored.previousState);
    ASSERT_TRUE(back.ok) << back.error.toStdString();
    EXPECT_EQ(fileBytes(harness.pathOf(name)), good);
    const auto loaded = harness.restart().decodeLibrary();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->patches().size(), 5);
}
