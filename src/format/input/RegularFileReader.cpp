// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/input/RegularFileReader.h"

#include "format/input/PresetLayoutLength.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Preset files up to this size are read whole and their layout checked in memory (one read);
// larger ones have their layout followed first, block header by block header.
constexpr qint64 kReadWholeFirst = qint64(1) << 20;

enum class Bound
{
    plain,
    presetLayout,
    presetPrefix, // as presetLayout, but bytes after the tail are dropped instead of refused
};

class OpenFile
{
public:
    OpenFile(int directoryFd, const QByteArray& name)
        : m_fd(::openat(directoryFd, name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY))
    {}
    ~OpenFile()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

RegularFileReader::Result failure(RegularFileReader::Outcome outcome, int error = 0)
{
    RegularFileReader::Result result;
    result.outcome = outcome;
    result.error = error;
    return result;
}

// Reads up to `size` bytes from `offset`; fewer when the file ended sooner. -1 on an error.
qint64 readFully(int fd, char* out, qint64 size, qint64 offset)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, out + done, size_t(size - done), off_t(offset + done));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return -1;
        }
        if (got == 0) {
            break;
        }
        done += got;
    }
    return done;
}

RegularFileReader::Result readOpen(int fd, qint64 limit, Bound bound)
{
    using Outcome = RegularFileReader::Outcome;
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        return failure(Outcome::readFailed, errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return failure(Outcome::notRegular);
    }
    const qint64 size = status.st_size;
    if (limit != RegularFileReader::kNoLimit && size > limit) {
        return failure(Outcome::tooLarge);
    }
    qint64 wanted = size;
    if (bound != Bound::plain && size > kReadWholeFirst) {
        const qint64 declared =
            PresetLayoutLength::declared(size, [fd](qint64 offset, char* out, qint64 count) {
                return readFully(fd, out, count, offset) == count;
            });
        if (size > declared) {
            if (bound == Bound::presetLayout) {
                return failure(Outcome::tooLarge);
            }
            wanted = declared;
        }
    }
    RegularFileReader::Result result;
    // Exactly the size: resize() would round a large file's buffer up to twice its size.
    result.bytes = QByteArray(static_cast<qsizetype>(wanted), Qt::Uninitialized);
    const qint64 got = readFully(fd, result.bytes.data(), wanted, 0);
    if (got < 0) {
        return failure(Outcome::readFailed, errno);
    }
    // A file that shrank since its status was taken gives what it holds now.
    result.bytes.truncate(got);
    if (bound != Bound::plain && got <= kReadWholeFirst) {
        const qint64 declared = PresetLayoutLength::declared(result.bytes.constData(), got);
        if (got > declared) {
            if (bound == Bound::presetLayout) {
                return failure(Outcome::tooLarge);
            }
            result.bytes.truncate(declared);
            result.bytes.squeeze();
        }
    }
    result.outcome = Outcome::read;
    return result;
}

RegularFileReader::Result readAt(int directoryFd, const QByteArray& name, qint64 limit, Bound bound)
{
    const OpenFile file(directoryFd, name);
    if (file.fd() < 0) {
        return failure(RegularFileReader::Outcome::cannotOpen, errno);
    }
    return readOpen(file.fd(), limit, bound);
}

} // namespace

QString RegularFileReader::Result::reason() const
{
    switch (outcome) {
    case Outcome::read:
        return {};
    case Outcome::notRegular:
        return QStringLiteral("not a regular file");
    case Outcome::tooLarge:
        return QStringLiteral("larger than the file can be");
    case Outcome::cannotOpen:
    case Outcome::readFailed:
        break;
    }
    return QString::fromLocal8Bit(std::strerror(error));
}

RegularFileReader::Result RegularFileReader::read(int directoryFd, const QByteArray& name, qint64 limit)
{
    return readAt(directoryFd, name, limit, Bound::plain);
}

RegularFileReader::Result RegularFileReader::read(const QString& path, qint64 limit)
{
    return readAt(AT_FDCWD, QFile::encodeName(path), limit, Bound::plain);
}

RegularFileReader::Result RegularFileReader::readPresetFile(int directoryFd, const QByteArray& name)
{
    return readAt(directoryFd, name, kNoLimit, Bound::presetLayout);
}

RegularFileReader::Result RegularFileReader::readPresetFile(const QString& path)
{
    return readAt(AT_FDCWD, QFile::encodeName(path), kNoLimit, Bound::presetLayout);
}

RegularFileReader::Result RegularFileReader::readPresetBytes(const QString& path)
{
    return readAt(AT_FDCWD, QFile::encodeName(path), kNoLimit, Bound::presetPrefix);
}
