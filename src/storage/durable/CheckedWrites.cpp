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
#include <memory>
#include <optional>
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

std::optional<QByteArray> readAllAt(int directoryFd, const QByteArray& name)
{
    const int fd = ::openat(directoryFd, name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    QByteArray bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            const ErrnoKeeper keep;
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer, got);
    }
    ::close(fd);
    return bytes;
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

namespace {

// The file at `name`: the same bytes (kept, a descriptor for its sync in `keepOpen`) or another.
// The start of these very bytes stands at the name: what a write of this file that was stopped
// (a kill between its creation and its last byte) leaves. Only the missing end is written; no byte
// already there changes.
CheckedWrites::NewFile completeAt(int directoryFd, const QByteArray& name, const QByteArray& bytes,
                                  qsizetype from, int* keepOpen)
{
    const int fd = ::openat(directoryFd, name.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    struct stat status;
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size != from) {
        if (fd >= 0) {
            ::close(fd);
        }
        errno = EEXIST;
        return CheckedWrites::NewFile::differentThere;
    }
    if (::lseek(fd, from, SEEK_SET) != from ||
        !CheckedWrites::writeAll(fd, bytes.constData() + from, bytes.size() - from)) {
        const ErrnoKeeper keep;
        ::close(fd);
        return CheckedWrites::NewFile::failed;
    }
    if (keepOpen) {
        *keepOpen = fd;
    } else if (!closeChecked(fd)) {
        return CheckedWrites::NewFile::failed;
    }
    return CheckedWrites::NewFile::completed;
}

CheckedWrites::NewFile alreadyThere(int directoryFd, const QByteArray& name, const QByteArray& bytes,
                                    int* keepOpen)
{
    // Only a regular file is read (no link followed, no FIFO waited for).
    const std::optional<QByteArray> there = readAllAt(directoryFd, name);
    if (there && there->size() < bytes.size() && bytes.startsWith(*there)) {
        return completeAt(directoryFd, name, bytes, there->size(), keepOpen);
    }
    if (!there || *there != bytes) {
        errno = EEXIST;
        return CheckedWrites::NewFile::differentThere;
    }
    if (keepOpen) {
        *keepOpen = ::openat(directoryFd, name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (*keepOpen < 0) {
            return CheckedWrites::NewFile::failed;
        }
    }
    return CheckedWrites::NewFile::alreadyThere;
}

// The new file written without a name and then linked under it: a kill at any moment leaves
// either no entry or one with every byte, so no name ever stands for a file cut short. Nothing
// where the system has no unnamed files (the file is then created by its name).
std::optional<CheckedWrites::NewFile> writeUnnamedThenLink(int directoryFd, const QByteArray& name,
                                                           const QByteArray& bytes, int* keepOpen)
{
#ifdef O_TMPFILE
    const int fd = ::openat(directoryFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL || errno == ENOENT) {
            return std::nullopt;
        }
        return CheckedWrites::NewFile::failed;
    }
    if (!CheckedWrites::writeAll(fd, bytes.constData(), bytes.size())) {
        const ErrnoKeeper keep;
        ::close(fd);
        return CheckedWrites::NewFile::failed;
    }
    // linkat never replaces an entry: the name is created exclusively.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, self.constData(), directoryFd, name.constData(), AT_SYMLINK_FOLLOW) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EEXIST) {
            return alreadyThere(directoryFd, name, bytes, keepOpen);
        }
        errno = error;
        // Without /proc the file is made by its name instead.
        return error == ENOENT ? std::nullopt : std::optional(CheckedWrites::NewFile::failed);
    }
    if (keepOpen) {
        *keepOpen = fd;
    } else if (!closeChecked(fd)) {
        discard(directoryFd, name, -1);
        return CheckedWrites::NewFile::failed;
    }
    return CheckedWrites::NewFile::written;
#else
    Q_UNUSED(directoryFd);
    Q_UNUSED(name);
    Q_UNUSED(bytes);
    Q_UNUSED(keepOpen);
    return std::nullopt;
#endif
}

} // namespace

CheckedWrites::NewFile CheckedWrites::writeNew(int directoryFd, const QByteArray& name,
                                               const QByteArray& bytes, int* keepOpen)
{
    if (const auto unnamed = writeUnnamedThenLink(directoryFd, name, bytes, keepOpen)) {
        return *unnamed;
    }
    const int fd =
        ::openat(directoryFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        return errno == EEXIST ? alreadyThere(directoryFd, name, bytes, keepOpen) : NewFile::failed;
    }
    if (!writeAll(fd, bytes.constData(), bytes.size())) {
        discard(directoryFd, name, fd);
        return NewFile::failed;
    }
    if (keepOpen) {
        *keepOpen = fd;
        return NewFile::written;
    }
    if (!closeChecked(fd)) {
        discard(directoryFd, name, -1);
        return NewFile::failed;
    }
    return NewFile::written;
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

namespace {

// Where a replacing write goes: the resolved target (a link's destination), whether a regular file
// stands there now (with its status), and its directory opened.
struct ReplaceTarget
{
    QByteArray name;
    bool existing = false;
    struct stat status
    {};
    std::unique_ptr<DirectoryHandle> directory;
};

// Nothing (errno set) when the path names something other than a regular file or its directory
// cannot be opened.
std::optional<ReplaceTarget> replaceTarget(const QString& path)
{
    ReplaceTarget result;
    QByteArray target = QFile::encodeName(path);
    if (::lstat(target.constData(), &result.status) == 0) {
        if (S_ISLNK(result.status.st_mode)) {
            // The link stays; what it points to is replaced.
            char resolved[PATH_MAX];
            if (!::realpath(target.constData(), resolved) || ::stat(resolved, &result.status) != 0) {
                return std::nullopt;
            }
            target = resolved;
        }
        if (!S_ISREG(result.status.st_mode)) {
            errno = S_ISDIR(result.status.st_mode) ? EISDIR : EINVAL;
            return std::nullopt;
        }
        result.existing = true;
    } else if (errno != ENOENT) {
        return std::nullopt;
    }
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray directory = slash < 0    ? QByteArray(".")
                                 : slash == 0 ? QByteArray("/")
                                              : target.left(slash);
    result.name = slash < 0 ? target : target.mid(slash + 1);
    result.directory = std::make_unique<DirectoryHandle>(QFile::decodeName(directory));
    if (!result.directory->isOpen()) {
        errno = result.directory->openError();
        return std::nullopt;
    }
    return result;
}

// The new bytes in a synced temporary file beside the target, with the old file's permissions,
// closed (and its status in `written`, when given): only its rename is left to do.
struct PreparedReplacement
{
    ReplaceTarget target;
    QByteArray temporary;

    int directoryFd() const { return target.directory->fd(); }
};

std::optional<PreparedReplacement> prepareReplacement(const QString& path, const QByteArray& bytes,
                                                      struct stat* written)
{
    std::optional<ReplaceTarget> target = replaceTarget(path);
    if (!target) {
        return std::nullopt;
    }
    const int directoryFd = target->directory->fd();
    int fd = -1;
    const QByteArray temporary = CheckedWrites::writeTemporary(directoryFd, bytes, true, &fd);
    if (temporary.isEmpty()) {
        return std::nullopt;
    }
    if ((target->existing && ::fchmod(fd, target->status.st_mode & 07777) != 0) ||
        (written && ::fstat(fd, written) != 0)) {
        discard(directoryFd, temporary, fd);
        return std::nullopt;
    }
    if (!closeChecked(fd)) {
        discard(directoryFd, temporary, -1);
        return std::nullopt;
    }
    return PreparedReplacement{std::move(*target), temporary};
}

// Renames `from` to `name`, or to "stem-2.ext", "stem-3.ext"... when taken: never over anything.
bool keepUnderNewName(int directoryFd, const QByteArray& from, const QByteArray& name)
{
    const qsizetype dot = name.lastIndexOf('.');
    const QByteArray stem = dot > 0 ? name.left(dot) : name;
    const QByteArray extension = dot > 0 ? name.mid(dot) : QByteArray();
    for (int k = 1; k <= 1000; ++k) {
        const QByteArray candidate = k == 1 ? name : stem + '-' + QByteArray::number(k) + extension;
        if (CheckedWrites::placeWithoutReplacing(directoryFd, from, candidate)) {
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

} // namespace

bool CheckedWrites::replaceFile(const QString& path, const QByteArray& bytes)
{
    const std::optional<PreparedReplacement> prepared = prepareReplacement(path, bytes, nullptr);
    if (!prepared) {
        return false;
    }
    const int directoryFd = prepared->directoryFd();
    if (::renameat(directoryFd, prepared->temporary.constData(), directoryFd,
                   prepared->target.name.constData()) != 0) {
        discard(directoryFd, prepared->temporary, -1);
        return false;
    }
    return syncDirectory(directoryFd);
}

bool CheckedWrites::exchangeFile(const QString& path, const QByteArray& bytes,
                                 const std::function<bool(const QByteArray& old)>& keepOld,
                                 const QString& keptName, struct stat* written)
{
    const std::optional<PreparedReplacement> prepared = prepareReplacement(path, bytes, written);
    if (!prepared) {
        return false;
    }
    const int directoryFd = prepared->directoryFd();
    const QByteArray& temporary = prepared->temporary;
    const ReplaceTarget& target = prepared->target;
    bool exchanged = false;
#ifdef RENAME_EXCHANGE
    if (target.existing) {
        exchanged = ::renameat2(directoryFd, temporary.constData(), directoryFd, target.name.constData(),
                                RENAME_EXCHANGE) == 0;
        if (!exchanged && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP && errno != ENOENT) {
            discard(directoryFd, temporary, -1);
            return false;
        }
    }
#endif
    if (!exchanged) {
        // Nothing to swap out, or a file system without the exchange: a plain replacing rename.
        if (::renameat(directoryFd, temporary.constData(), directoryFd, target.name.constData()) != 0) {
            discard(directoryFd, temporary, -1);
            return false;
        }
        return syncDirectory(directoryFd);
    }
    // The temporary name now holds what stood at the path until this moment, whoever wrote it.
    const std::optional<QByteArray> old = readAllAt(directoryFd, temporary);
    // An old file that cannot be read is kept too: it is never thrown away unseen.
    if (!old || keepOld(*old)) {
        if (!keepUnderNewName(directoryFd, temporary, QFile::encodeName(keptName))) {
            return false;
        }
    } else if (::unlinkat(directoryFd, temporary.constData(), 0) != 0) {
        return false;
    }
    return syncDirectory(directoryFd);
}
