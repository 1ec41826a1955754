// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SpecialFiles.h"

#include <QFile>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace SpecialFiles {

// Creates FIFOs, sockets and symbolic links through POSIX calls, and tells what kind of entry a
// path holds. The creating calls fail when something is already at the path. Where a descriptor is
// returned the caller owns it, and must keep it open for as long as the FIFO or socket is to have
// a live peer.
bool makeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

int makeEndlessFifo(const QString& path)
{
    if (!makeFifo(path)) {
        return -1;
    }
    // Linux opens a FIFO for reading and writing at once without waiting for a peer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    const char block[4096] = {};
    // The descriptor is non-blocking, so the write that finds the buffer full fails and ends the
    // loop instead of waiting for a reader.
    while (::write(fd, block, sizeof block) > 0) {
    }
    return fd;
}

int makeSocket(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    // A path exactly as long as sun_path is refused too, because the terminating zero needs a
    // byte; the zeroed address supplies it after the copy.
    if (native.size() >= qsizetype(sizeof address.sun_path)) {
        return -1;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 1) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool makeLink(const QString& target, const QString& path)
{
    // The target is stored as text and need not exist; a relative one is resolved from the folder
    // of the link.
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0;
}

QString kindAt(const QString& path)
{
    struct stat info
    {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return QStringLiteral("missing");
    }
    if (S_ISFIFO(info.st_mode)) {
        return QStringLiteral("fifo");
    }
    if (S_ISREG(info.st_mode)) {
        return QStringLiteral("regular");
    }
    if (S_ISLNK(info.st_mode)) {
        return QStringLiteral("link");
    }
    if (S_ISSOCK(info.st_mode)) {
        return QStringLiteral("socket");
    }
    if (S_ISDIR(info.st_mode)) {
        return QStringLiteral("directory");
    }
    return QStringLiteral("other");
}

} // namespace SpecialFiles
