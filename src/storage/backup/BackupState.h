// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/backup/BackupFiles.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

// What the newest backup found in the library: the document's value and, for each patch file, the
// file as it was listed (inode, size, times) with the hash of its bytes. The next backup reads
// again only the files that are no longer the ones listed, so it costs what changed. It belongs to
// this machine (inodes mean nothing elsewhere) and is only a shortcut: when it is missing, damaged
// or names another backup than the newest, every file is read again.
struct BackupState
{
    static inline const QString kFileName = QStringLiteral(".newest-backup.state");

    struct File
    {
        BackupFiles::Entry entry;
        QByteArray hash;
    };

    QString backupName;
    QByteArray documentHash;
    bool hasDocument = false;
    QHash<QString, File> files;

    // The hashes of the patch files, by name.
    QHash<QString, QByteArray> hashes() const;

    QByteArray encode() const;
    static std::optional<BackupState> decode(const QByteArray& bytes);
    // Read from / written to the backup folder; a write that fails only costs the next backup time.
    static std::optional<BackupState> load(const QString& backupFolder);
    bool save(const QString& backupFolder) const;
};
