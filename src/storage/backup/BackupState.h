// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/backup/FileStamp.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

// What the newest backup found in the library: the document's value and, for each patch file (by
// its name as the system gives it), the file's stamp with the hash of its bytes. The next backup
// reads again only the files whose stamp changed, so it costs what changed. It belongs to this
// machine (inodes mean nothing elsewhere) and is only a shortcut: when it is missing, damaged or
// names another backup than the newest, every file is read again.
struct BackupState
{
    static inline const QString kFileName = QStringLiteral(".newest-backup.state");

    struct File
    {
        FileStamp stamp;
        QByteArray hash; // hexadecimal
    };

    QString backupName;
    QByteArray documentHash;
    bool hasDocument = false;
    FileStamp documentStamp;
    QHash<QByteArray, File> files;

    // The hashes of the patch files, by their names as the program writes them.
    QHash<QString, QByteArray> hashes() const;
    // The same files with the same bytes (stamps aside).
    bool sameFilesAs(const BackupState& other) const;

    QByteArray encode() const;
    static std::optional<BackupState> decode(const QByteArray& bytes);
    // Read from / written to the backup folder; a write that fails only costs the next backup time.
    static std::optional<BackupState> load(const QString& backupFolder);
    bool save(const QString& backupFolder) const;
    static void forget(const QString& backupFolder);
};
