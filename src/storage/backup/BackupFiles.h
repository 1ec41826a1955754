// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <sys/types.h>

// The file work of backups, on the local file system: listing the files a backup keeps, folders
// and removals. Every failure gives a sentence that names the file and the system's reason.
namespace BackupFiles {

struct Entry
{
    QString name;
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
};

// The regular files of `directory` that a backup keeps: the library document and the patch files
// (a name ending ".<id>.prst"). Folders, links and other entries are left out. Name order.
std::optional<QList<Entry>> libraryFiles(const QString& directory, QString& error);
// The regular files directly in a backup folder, the same way.
std::optional<QList<Entry>> regularFiles(const QString& directory, QString& error);

std::optional<QByteArray> readSmallFile(const QString& path, qint64 limit);
bool makeDirectory(const QString& path, QString& error);
bool removeFile(const QString& path, QString& error);
// Removes a folder this program made, and everything in it; symbolic links inside are removed,
// never followed.
bool removeTree(const QString& path);

QString failure(const QString& what, const QString& path, int error);

} // namespace BackupFiles
