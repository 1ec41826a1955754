// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/owner/LibraryLock.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int openLockFile(const QByteArray& path)
{
    // Non-blocking and without following a link: whatever sits at the name (a FIFO, a link to a
    // device) must not hang or redirect the open; only a regular file is used below.
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int fd = -1;
    do {
        fd = ::open(path.constData(), O_RDWR | O_CREAT | kFlags, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        // A directory the user may not write: an existing lock file still locks when read-only.
        do {
            fd = ::open(path.constData(), O_RDONLY | kFlags);
        } while (fd < 0 && errno == EINTR);
    }
    return fd;
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

LibraryLock::LibraryLock(const QString& directory) : m_directory(directory) {}

LibraryLock::~LibraryLock()
{
    unlock();
}

QString LibraryLock::lockFilePath() const
{
    return m_directory + QLatin1Char('/') + kFileName;
}

bool LibraryLock::stillAtPath() const
{
    if (m_fd < 0) {
        return false;
    }
    struct stat held
    {};
    struct stat there
    {};
    if (::fstat(m_fd, &held) != 0 || ::lstat(QFile::encodeName(lockFilePath()).constData(), &there) != 0) {
        return false;
    }
    return held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

LibraryLock::State LibraryLock::follow()
{
    if (m_state != State::Held || stillAtPath()) {
        return m_state;
    }
    // The old descriptor goes first: keeping it would protect nothing, and tryLock() opens the
    // file now at the path.
    ::close(m_fd);
    m_fd = -1;
    m_state = State::Unlocked;
    return tryLock();
}

LibraryLock::State LibraryLock::tryLock()
{
    if (m_state == State::Held) {
        return m_state;
    }
    m_error.clear();
    const QByteArray path = QFile::encodeName(lockFilePath());
    const int fd = openLockFile(path);
    if (fd < 0) {
        m_error = QStringLiteral("cannot open %1: %2").arg(lockFilePath(), errnoText(errno));
        return m_state = State::Failed;
    }
    struct stat status
    {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        m_error = QStringLiteral("%1 is not a regular file").arg(lockFilePath());
        return m_state = State::Failed;
    }
    int result = -1;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            return m_state = State::Busy;
        }
        m_error = QStringLiteral("cannot lock %1: %2").arg(lockFilePath(), errnoText(error));
        return m_state = State::Failed;
    }
    m_fd = fd;
    return m_state = State::Held;
}

void LibraryLock::unlock()
{
    if (m_fd >= 0) {
        // Closing the only descriptor releases the lock; the file stays for the next holder, since
        // removing it would let two holders lock two different files of the same name.
        ::close(m_fd);
        m_fd = -1;
    }
    m_state = State::Unlocked;
}
