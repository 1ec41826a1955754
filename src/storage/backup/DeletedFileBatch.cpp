// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/backup/DeletedFileBatch.h"

#include "storage/backup/BackupFiles.h"
#include "storage/backup/DeletedFileMarkers.h"
#include "storage/durable/CheckedWrites.h"
#include "storage/durable/DirectoryHandle.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As the store's own batch: a few files are synced each, more with one barrier.
constexpr qsizetype kSyncEachLimit = 16;
constexpr qsizetype kFoldersSyncedEach = 4;
// A file rewritten by someone else while it was being read is read again, a few times at most.
constexpr int kAttempts = 3;

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

std::optional<QByteArray> readAll(int fd, qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, bytes.data() + done, size_t(size - done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return std::nullopt;
        }
        done += n;
    }
    return bytes;
}

} // namespace

DeletedFileBatch::DeletedFileBatch(const BackupStore& store, QString markersFolder, qint64 markerTime)
    : m_store(store), m_markersFolder(std::move(markersFolder)), m_markerTime(markerTime)
{}

DeletedFileBatch::~DeletedFileBatch()
{
    closeHeld();
    if (m_log >= 0) {
        ::close(m_log);
    }
}

void DeletedFileBatch::closeHeld()
{
    for (int fd : std::as_const(m_held)) {
        ::close(fd);
    }
    m_held.clear();
}

DirectoryHandle* DeletedFileBatch::folder(const QString& path, QString& error)
{
    if (const auto found = m_folders.constFind(path); found != m_folders.cend()) {
        return found->get();
    }
    auto handle = std::make_shared<DirectoryHandle>(path);
    if (!handle->isOpen()) {
        error = BackupFiles::failure(QStringLiteral("cannot open the folder"), path, handle->openError());
        return nullptr;
    }
    return m_folders.insert(path, std::move(handle))->get();
}

bool DeletedFileBatch::writeMarker(PatchId id, const QByteArray& hash, QString& error)
{
    DirectoryHandle* markers = folder(m_markersFolder, error);
    if (!markers) {
        return false;
    }
    // One log for the batch, a line per file: a write each, unsynced (commit() makes it durable
    // with the rest).
    if (m_log < 0) {
        m_logName = DeletedFileMarkers::logName(m_markerTime);
        m_log = ::openat(markers->fd(), m_logName.constData(),
                         O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
    }
    const QByteArray line = DeletedFileMarkers::logLine(id, hash);
    if (m_log < 0 || !CheckedWrites::writeAll(m_log, line.constData(), line.size())) {
        error =
            BackupFiles::failure(QStringLiteral("cannot write"),
                                 m_markersFolder + QLatin1Char('/') + QString::fromLatin1(m_logName), errno);
        return false;
    }
    return true;
}

std::optional<BackupStore::Stored> DeletedFileBatch::add(const QString& path, PatchId id, QString& error)
{
    const QByteArray source = QFile::encodeName(path);
    DirectoryHandle* library = folder(QFileInfo(path).path(), error);
    if (!library) {
        return std::nullopt;
    }
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Non-blocking: a FIFO at the name must not stop the delete; it is refused below.
        const int fd = ::open(source.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            error = errno == ELOOP ? QStringLiteral("%1 is not a regular file").arg(path)
                                   : BackupFiles::failure(QStringLiteral("cannot examine"), path, errno);
            return std::nullopt;
        }
        const auto fail = [&](const QString& why) {
            ::close(fd);
            error = why;
            return std::nullopt;
        };
        struct stat read;
        if (::fstat(fd, &read) != 0) {
            return fail(BackupFiles::failure(QStringLiteral("cannot examine"), path, errno));
        }
        if (!S_ISREG(read.st_mode)) {
            return fail(QStringLiteral("%1 is not a regular file").arg(path));
        }
        if (read.st_size > BackupStore::kLargestFile) {
            return fail(QStringLiteral("%1 is larger than expected").arg(path));
        }
        const std::optional<QByteArray> bytes = readAll(fd, read.st_size);
        if (!bytes) {
            return fail(BackupFiles::failure(QStringLiteral("cannot read"), path, errno ? errno : EIO));
        }
        const BackupStore::Stored stored{BackupStore::hashOf(*bytes), bytes->size()};
        const QString sub = QFileInfo(m_store.pathOf(stored.hash)).path();
        QString failure;
        DirectoryHandle* target = nullptr;
        // The store's folder too: a new folder for the hash is an entry of it.
        const bool made = m_folders.contains(sub) ||
                          (m_store.makeFolderFor(stored.hash, failure) && folder(m_store.folder(), failure));
        if (!made || !(target = folder(sub, failure)) || !writeMarker(id, stored.hash, failure)) {
            return fail(failure);
        }
        // Straight from the library to the name of its bytes: never anywhere in between.
        if (::renameat2(AT_FDCWD, source.constData(), target->fd(), stored.hash.constData(),
                        RENAME_NOREPLACE) != 0) {
            if (errno != EEXIST) {
                return fail(
                    BackupFiles::failure(QStringLiteral("cannot move into the backups"), path, errno));
            }
            // The store holds these bytes already: the library's file only goes, if it is still the
            // one read.
            struct stat now;
            if (::lstat(source.constData(), &now) == 0 && sameFile(now, read)) {
                if (::unlink(source.constData()) != 0) {
                    return fail(BackupFiles::failure(QStringLiteral("cannot remove"), path, errno));
                }
                ::close(fd);
                ++m_moved;
                return stored;
            }
            ::close(fd);
            continue;
        }
        struct stat placed;
        struct stat after;
        if (::fstatat(target->fd(), stored.hash.constData(), &placed, AT_SYMLINK_NOFOLLOW) == 0 &&
            ::fstat(fd, &after) == 0 && sameFile(placed, read) && sameFile(after, read)) {
            if (m_holding && m_held.size() < kSyncEachLimit) {
                m_held.append(fd);
            } else {
                ::close(fd);
                m_holding = false;
                closeHeld();
            }
            ++m_moved;
            return stored;
        }
        // Someone else replaced or rewrote the file while it was read: it goes back under its name
        // and is read again.
        ::close(fd);
        if (::renameat2(target->fd(), stored.hash.constData(), AT_FDCWD, source.constData(),
                        RENAME_NOREPLACE) != 0) {
            return fail(BackupFiles::failure(QStringLiteral("cannot move back"), path, errno));
        }
    }
    error = QStringLiteral("%1 kept changing while it was moved into the backups").arg(path);
    return std::nullopt;
}

bool DeletedFileBatch::commit(QString& error)
{
    if (m_moved == 0) {
        return true;
    }
    bool ok = true;
    if (m_holding && m_folders.size() <= kFoldersSyncedEach) {
        for (int fd : std::as_const(m_held)) {
            ok = ok && ::fdatasync(fd) == 0;
        }
        ok = ok && (m_log < 0 || ::fdatasync(m_log) == 0);
        for (const auto& handle : std::as_const(m_folders)) {
            ok = ok && CheckedWrites::syncDirectory(handle->fd());
        }
    } else {
        // One barrier per file system the batch touched (the backups are normally inside the
        // library's folder, on the same one).
        closeHeld();
        QSet<dev_t> synced;
        for (const auto& handle : std::as_const(m_folders)) {
            struct stat st;
            if (::fstat(handle->fd(), &st) != 0) {
                ok = false;
                break;
            }
            if (!synced.contains(st.st_dev)) {
                ok = ok && CheckedWrites::syncFileSystem(handle->fd());
                synced.insert(st.st_dev);
            }
        }
    }
    if (!ok) {
        error = BackupFiles::failure(QStringLiteral("cannot keep in the backups"), m_store.folder(), errno);
        return false;
    }
    closeHeld();
    m_holding = true;
    m_moved = 0;
    if (m_log >= 0) {
        ::close(m_log);
        m_log = -1;
    }
    return true;
}
