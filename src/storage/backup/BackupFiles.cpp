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

// Does the file work of backups with direct system calls, turning a failed call's errno into a
// sentence through failure(). Listings record each file's device, inode and size, which
// sameContents() later uses to avoid reading. New files are created exclusively, written in full,
// synced and closed, and removed again if a step fails. Since later calls can overwrite errno, it
// is saved or used before any cleanup.
QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// A descriptor closed on every way out.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // The result of close(), which reports late write failures of some file systems.
    bool close()
    {
        const int fd = m_fd;
        // Given up before closing, so the destructor does not close the same number again, which
        // another open may have received by then.
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// write() may take only part of the data: of 65536 bytes it might accept 40000, and the loop then
// offers the remaining 25536. On false, errno holds the reason for the caller.
bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (written == 0) {
            // A write of nothing sets no errno; this gives the caller a reason and ends a loop
            // that would make no progress.
            errno = ENOSPC;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// The errors after which a copy can still succeed, such as another file system or too many links.
// An existing target (EEXIST) is not among them, so it fails the link outright.
bool linkUnsupported(int error)
{
    return error == EXDEV || error == EPERM || error == EMLINK || error == EOPNOTSUPP || error == ENOSYS;
}

// Names are filtered before they are examined, so an unwanted entry cannot fail the listing. A
// wanted one that cannot be examined fails it as a whole: a partial list would pass for a complete
// backup.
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
    // is cleared before each call because the work in between may set it.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name == QLatin1String(".") || name == QLatin1String("..") || !wanted(name)) {
            errno = 0;
            continue;
        }
        struct stat st;
        // The link itself is examined, not its target, so a symbolic link to a regular file is
        // left out below.
        if (::fstatat(dfd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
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
    // readdir() gives no fixed order; sorted lists let two folders be compared position by
    // position.
    std::sort(entries.begin(), entries.end(),
              [](const BackupFiles::Entry& a, const BackupFiles::Entry& b) { return a.name < b.name; });
    return entries;
}

} // namespace

QString BackupFiles::failure(const QString& what, const QString& path, int error)
{
    // The three texts go in with one arg() call, so a "%3" inside a file name is not taken for a
    // place to fill.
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

bool BackupFiles::linkOrCopy(const QString& from, const QString& to, bool links, QString& error)
{
    const QByteArray source = native(from);
    const QByteArray target = native(to);
    if (links) {
        if (::link(source.constData(), target.constData()) == 0) {
            return true;
        }
        if (!linkUnsupported(errno)) {
            error = failure(QStringLiteral("cannot link"), to, errno);
            return false;
        }
    }
    Descriptor in(::open(source.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (in.get() < 0) {
        error = failure(QStringLiteral("cannot open"), from, errno);
        return false;
    }
    // O_EXCL refuses an existing target, so the unlink() after a failure can only concern a file
    // created here.
    Descriptor out(::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (out.get() < 0) {
        error = failure(QStringLiteral("cannot create"), to, errno);
        return false;
    }
    char buffer[1 << 16];
    bool ok = true;
    // Stays 0 after a read error, whose sentence is already in `error`; otherwise it holds the
    // errno of the first failed write, sync or close.
    int failedWith = 0;
    for (;;) {
        const ssize_t got = ::read(in.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            error = failure(QStringLiteral("cannot read"), from, errno);
            ok = false;
            break;
        }
        if (got == 0) {
            break;
        }
        if (!writeAll(out.get(), buffer, got)) {
            failedWith = errno;
            ok = false;
            break;
        }
    }
    if (ok && ::fdatasync(out.get()) != 0) {
        failedWith = errno;
        ok = false;
    }
    // close() comes first in the condition so it runs after a failure too; its own error counts
    // only if nothing failed before.
    if (!out.close() && ok) {
        failedWith = errno;
        ok = false;
    }
    if (!ok) {
        if (failedWith != 0) {
            error = failure(QStringLiteral("cannot write"), to, failedWith);
        }
        ::unlink(target.constData());
    }
    return ok;
}

bool BackupFiles::writeNewFile(const QString& path, const QByteArray& data, QString& error)
{
    const QByteArray target = native(path);
    Descriptor out(::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (out.get() < 0) {
        error = failure(QStringLiteral("cannot create"), path, errno);
        return false;
    }
    // Empty data passes writeAll() at once and leaves an empty file.
    bool ok = writeAll(out.get(), data.constData(), data.size()) && ::fdatasync(out.get()) == 0;
    int failedWith = ok ? 0 : errno;
    if (!out.close() && ok) {
        failedWith = errno;
        ok = false;
    }
    if (!ok) {
        error = failure(QStringLiteral("cannot write"), path, failedWith);
        ::unlink(target.constData());
    }
    return ok;
}

std::optional<QByteArray> BackupFiles::readSmallFile(const QString& path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // One byte more than allowed shows that a file is too large: with a limit of 4096, a file of
    // 4096 bytes is returned, while 4097 bytes read means nothing is.
    QByteArray data = file.read(limit + 1);
    if (data.size() > limit || file.error() != QFile::NoError) {
        return std::nullopt;
    }
    return data;
}

bool BackupFiles::sameContents(const QString& a, const Entry& ea, const QString& b, const Entry& eb)
{
    // Hard links to one file share device and inode, so an unchanged patch file linked into a
    // backup is recognised without reading it.
    if (ea.device == eb.device && ea.inode == eb.inode) {
        return true;
    }
    if (ea.size != eb.size) {
        return false;
    }
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) {
        // A file that cannot be read counts as different, so it is never taken as already backed
        // up.
        return false;
    }
    constexpr qint64 kChunk = 1 << 16;
    for (;;) {
        const QByteArray ca = fa.read(kChunk);
        const QByteArray cb = fb.read(kChunk);
        if (ca != cb || fa.error() != QFile::NoError || fb.error() != QFile::NoError) {
            return false;
        }
        // Both chunks are equal here, so an empty one means both files ended together. Two files
        // of 100000 bytes compare as 65536, 34464 and then 0.
        if (ca.isEmpty()) {
            return true;
        }
    }
}

bool BackupFiles::makeDirectory(const QString& path, QString& error)
{
    // Makes the last folder of the path only, and fails if the name is already taken.
    if (::mkdir(native(path).constData(), 0755) != 0) {
        error = failure(QStringLiteral("cannot create the folder"), path, errno);
        return false;
    }
    return true;
}

// Syncing a file does not secure its name; syncing the folder does that for entries created,
// renamed or removed in it.
bool BackupFiles::syncDirectory(const QString& path, QString& error)
{
    Descriptor fd(::open(native(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0 || ::fsync(fd.get()) != 0) {
        // Some file systems cannot sync a directory; that is no reason to give up the backup.
        if (errno == EINVAL || errno == EROFS) {
            return true;
        }
        error = failure(QStringLiteral("cannot sync the folder"), path, errno);
        return false;
    }
    return true;
}

bool BackupFiles::renameEntry(const QString& from, const QString& to, QString& error)
{
    // A file already at `to` is replaced in one step, so a reader finds either the old file or the
    // new one. Both paths must be on the same file system.
    if (::rename(native(from).constData(), native(to).constData()) != 0) {
        error = failure(QStringLiteral("cannot move into place"), to, errno);
        return false;
    }
    return true;
}

bool BackupFiles::removeFile(const QString& path, QString& error)
{
    // A file that is already gone is the wanted result, not a failure.
    if (::unlink(native(path).constData()) != 0 && errno != ENOENT) {
        error = failure(QStringLiteral("cannot remove"), path, errno);
        return false;
    }
    return true;
}

bool BackupFiles::removeTree(const QString& path)
{
    // Goes on past entries it cannot remove and then returns false; a folder that does not exist
    // gives true, so it can be called before a folder is made.
    return QDir(path).removeRecursively();
}
