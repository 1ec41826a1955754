// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/durable/CheckedWrites.h"

#include "storage/durable/DirectoryHandle.h"

#include <QFile>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Keeps errno across the clean-up of a failed step.
class ErrnoKeeper
{
public:
    ErrnoKeeper() : m_saved(errno) {}
    ~ErrnoKeeper() { errno = m_saved; }
    ErrnoKeeper(const ErrnoKeeper&) = delete;
    ErrnoKeeper& operator=(const ErrnoKeeper&) = delete;

private:
    int m_saved;
};

bool closeChecked(int fd)
{
    // After an interrupted close the descriptor is gone on Linux; only a real error counts.
    return ::close(fd) == 0 || errno == EINTR;
}

void discard(int directoryFd, const QByteArray& name, int fd)
{
    // Declared before the clean-up calls because close and unlinkat may overwrite errno, while the
    // caller still has to report why the earlier step failed.
    const ErrnoKeeper keep;
    if (fd >= 0) {
        ::close(fd);
    }
    ::unlinkat(directoryFd, name.constData(), 0);
}

// The pid keeps concurrent processes apart and the atomic counter keeps threads and calls apart:
// process 4242 gets ".ravlo-4242-1.tmp", then ".ravlo-4242-2.tmp".
// AbandonedTemporaryFiles::writerOf parses this layout, so the two must change together.
QByteArray temporaryName()
{
    static std::atomic<unsigned long long> counter{0};
    return QByteArray(CheckedWrites::kTemporaryPrefix) + QByteArray::number(qint64(::getpid())) + '-' +
           QByteArray::number(counter.fetch_add(1) + 1) + CheckedWrites::kTemporarySuffix;
}

} // namespace

// Loops until the whole size is written: if 4 of 10 bytes go out, the next call starts at offset 4
// with 6 left. A size of zero succeeds without a write.
bool CheckedWrites::writeAll(int fd, const char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t written = ::write(fd, data + done, size_t(std::min<qint64>(size - done, SSIZE_MAX)));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // No progress and no errno: EIO gives the caller a reason and keeps the loop from spinning
        // forever.
        if (written == 0) {
            errno = EIO;
            return false;
        }
        done += written;
    }
    return true;
}

QByteArray CheckedWrites::writeTemporary(int directoryFd, const QByteArray& bytes, bool sync, int* keepOpen)
{
    QByteArray name;
    int fd = -1;
    // O_EXCL refuses a name that already exists, such as one left by an earlier process with the
    // same pid. Each retry takes the next counter value; any error but EEXIST ends the attempts at
    // once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        name = temporaryName();
        fd = ::openat(directoryFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return {};
        }
    }
    if (fd < 0) {
        return {};
    }
    if (!writeAll(fd, bytes.constData(), bytes.size()) || (sync && ::fdatasync(fd) != 0)) {
        discard(directoryFd, name, fd);
        return {};
    }
    // The descriptor is handed over only once the bytes are written, and closing it becomes the
    // caller's task.
    if (keepOpen) {
        *keepOpen = fd;
        return name;
    }
    if (!closeChecked(fd)) {
        discard(directoryFd, name, -1);
        return {};
    }
    return name;
}

bool CheckedWrites::placeWithoutReplacing(int directoryFd, const QByteArray& from, const QByteArray& to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(directoryFd, from.constData(), directoryFd, to.constData(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // Only errors that mean the flag or call is unsupported lead to the link fallback. Others,
    // such as EEXIST for a taken name, are final.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        return false;
    }
#endif
    // A file system without the flag: a hard link is refused where a name exists.
    if (::linkat(directoryFd, from.constData(), directoryFd, to.constData(), 0) != 0) {
        return false;
    }
    ::unlinkat(directoryFd, from.constData(), 0);
    return true;
}

bool CheckedWrites::syncDirectory(int directoryFd)
{
    return ::fsync(directoryFd) == 0;
}

bool CheckedWrites::syncFileSystem(int directoryFd)
{
#ifdef __linux__
    return ::syncfs(directoryFd) == 0;
#else
    Q_UNUSED(directoryFd);
    ::sync();
    return true;
#endif
}

bool CheckedWrites::replaceFile(const QString& path, const QByteArray& bytes)
{
    QByteArray target = QFile::encodeName(path);
    struct stat status;
    bool existing = false;
    // lstat looks at the link itself, so a symbolic link can be told from its target. ENOENT is no
    // failure: the file is then created.
    if (::lstat(target.constData(), &status) == 0) {
        if (S_ISLNK(status.st_mode)) {
            // The link stays; what it points to is replaced.
            char resolved[PATH_MAX];
            if (!::realpath(target.constData(), resolved) || ::stat(resolved, &status) != 0) {
                return false;
            }
            target = resolved;
        }
        if (!S_ISREG(status.st_mode)) {
            errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
            return false;
        }
        existing = true;
    } else if (errno != ENOENT) {
        return false;
    }

    // Splits after links are resolved, so the temporary file lies beside the real target and the
    // rename stays within one directory. "/a/b" gives "/a" and "b", "/b" gives "/" and "b", and a
    // bare "b" gives "." and "b".
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray directory = slash < 0    ? QByteArray(".")
                                 : slash == 0 ? QByteArray("/")
                                              : target.left(slash);
    const QByteArray name = slash < 0 ? target : target.mid(slash + 1);
    const DirectoryHandle handle(QFile::decodeName(directory));
    if (!handle.isOpen()) {
        errno = handle.openError();
        return false;
    }
    // Kept open so that fchmod can set the old mode on the temporary file before the rename makes
    // it visible under the final name.
    int fd = -1;
    const QByteArray temporary = writeTemporary(handle.fd(), bytes, true, &fd);
    if (temporary.isEmpty()) {
        return false;
    }
    if ((existing && ::fchmod(fd, status.st_mode & 07777) != 0) || !closeChecked(fd)) {
        discard(handle.fd(), temporary, -1);
        return false;
    }
    if (::renameat(handle.fd(), temporary.constData(), handle.fd(), name.constData()) != 0) {
        discard(handle.fd(), temporary, -1);
        return false;
    }
    // The rename has already happened here, so a false from this step means the new content is in
    // place but its directory entry may not survive a crash.
    return syncDirectory(handle.fd());
}
