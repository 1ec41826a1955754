// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/backup/StoredFileReader.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Reads one file whole through a descriptor, checking its kind and size on that same descriptor,
// so a name given to another file meanwhile does not change what is judged and read. The path
// overload passes on to the descriptor one. A result carries either the bytes or a problem, never
// both; an empty file gives bytes of size zero, so the absent optional is what marks a failure.
StoredFileReader::Result StoredFileReader::read(const QString& path, qint64 limit)
{
    return read(AT_FDCWD, QFile::encodeName(path), limit);
}

StoredFileReader::Result StoredFileReader::read(int directoryFd, const QByteArray& name, qint64 limit)
{
    Result result;
    // Non-blocking, so a FIFO put in the place of a file cannot hold the open; no link followed.
    const int fd = ::openat(directoryFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.problem = errno == ENOENT  ? QStringLiteral("is missing")
                         : errno == ELOOP ? QStringLiteral("is a link, not a regular file")
                                          : QString::fromLocal8Bit(std::strerror(errno));
        return result;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result.problem = S_ISDIR(st.st_mode) ? QStringLiteral("is a folder, not a regular file")
                                             : QStringLiteral("is not a regular file");
        ::close(fd);
        return result;
    }
    // Checked before the buffer is made, so the limit also bounds the memory taken; a file of
    // exactly the limit passes.
    if (st.st_size > limit) {
        result.problem = QStringLiteral("is larger than expected");
        ::close(fd);
        return result;
    }
    QByteArray bytes(qsizetype(st.st_size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            result.problem = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            return result;
        }
        if (got == 0) {
            break;
        }
        done += got;
    }
    // A file that shrank while read is cut; one that grew is not what was listed either.
    char more = 0;
    // The loop stops at the size first seen, so growth shows only in one further byte: a file of
    // 10 bytes grown to 12 gives 10 in the loop and 1 here.
    const bool grew = ::read(fd, &more, 1) > 0;
    ::close(fd);
    if (done != bytes.size() || grew) {
        result.problem = QStringLiteral("changed while it was read");
        return result;
    }
    result.bytes = std::move(bytes);
    return result;
}
