// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/backup/BackupFiles.h"

#include "storage/LibraryStorageManager.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Wraps the system's file calls for backups and turns most failures into a sentence through
// failure(). Both listings share listRegular() and differ only in the filter on names they pass to
// it. Errors must be picked up from errno before another call can overwrite it, which sets the
// order of several steps here.
QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

template <typename Wanted>
std::optional<QList<BackupFiles::Entry>> listRegular(const QString& directory, QString& error, Wanted wanted)
{
    DIR* dir = ::opendir(native(directory).constData());
    if (!dir) {
        error = BackupFiles::failure(QStringLiteral("cannot read the folder"), directory, errno);
        return std::nullopt;
    }
    QList<BackupFiles::Entry> entries;
    const int dfd = ::dirfd(dir);
    // readdir() returns null both at the end and on an error, and only errno tells them apart. It
    // is therefore cleared before each call, as the work on an entry may have changed it.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name == QLatin1String(".") || name == QLatin1String("..") || !wanted(name)) {
            errno = 0;
            continue;
        }
        struct stat st;
        // Without following links, a link is seen as a link and dropped by the S_ISREG test. One
        // entry that cannot be examined fails the whole listing, so a partial list is not taken
        // for a full one.
        if (::fstatat(dfd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            // Kept because closedir() may change errno.
            const int e = errno;
            ::closedir(dir);
            error = BackupFiles::failure(QStringLiteral("cannot examine"),
                                         directory + QLatin1Char('/') + name, e);
            return std::nullopt;
        }
        if (S_ISREG(st.st_mode)) {
            entries.append({name, st.st_dev, st.st_ino, qint64(st.st_size)});
        }
        errno = 0;
    }
    const int readError = errno;
    ::closedir(dir);
    if (readError != 0) {
        error = BackupFiles::failure(QStringLiteral("cannot read the folder"), directory, readError);
        return std::nullopt;
    }
    // readdir() promises no order.
    std::sort(entries.begin(), entries.end(),
              [](const BackupFiles::Entry& a, const BackupFiles::Entry& b) { return a.name < b.name; });
    return entries;
}

} // namespace

QString BackupFiles::failure(const QString& what, const QString& path, int error)
{
    return QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(error)));
}

std::optional<QList<BackupFiles::Entry>> BackupFiles::libraryFiles(const QString& directory, QString& error)
{
    return listRegular(directory, error, [](const QString& name) {
        return name == LibraryStorageManager::kDocumentName ||
               LibraryStorageManager::patchIdOfFileName(name).has_value();
    });
}

std::optional<QList<BackupFiles::Entry>> BackupFiles::regularFiles(const QString& directory, QString& error)
{
    return listRegular(directory, error, [](const QString&) { return true; });
}

std::optional<QByteArray> BackupFiles::readSmallFile(const QString& path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // One byte beyond the limit is asked for, to tell a full file from a longer one: with a limit
    // of 100, a file of 101 bytes or more gives 101 and is refused.
    QByteArray data = file.read(limit + 1);
    if (data.size() > limit || file.error() != QFile::NoError) {
        return std::nullopt;
    }
    return data;
}

bool BackupFiles::makeDirectory(const QString& path, QString& error)
{
    // A folder that already exists is a failure, and missing parents are not created.
    if (::mkdir(native(path).constData(), 0755) != 0) {
        error = failure(QStringLiteral("cannot create the folder"), path, errno);
        return false;
    }
    return true;
}

bool BackupFiles::removeFile(const QString& path, QString& error)
{
    // A file already gone counts as removed.
    if (::unlink(native(path).constData()) != 0 && errno != ENOENT) {
        error = failure(QStringLiteral("cannot remove"), path, errno);
        return false;
    }
    return true;
}

bool BackupFiles::removeTree(const QString& path)
{
    // A folder that does not exist gives true. On false, part of the contents may already be gone.
    return QDir(path).removeRecursively();
}
