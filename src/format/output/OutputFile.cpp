// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "format/output/OutputFile.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

int openOnce(const QByteArray& native)
{
    int fd = -1;
    do {
        // Non-blocking: a FIFO without a reader answers ENXIO at once, a device that waits for a
        // line or a carrier does not hold the open.
        fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int openExisting(const QByteArray& native, OutputFile::ReaderWait wait, QString& reason)
{
    int fd = openOnce(native);
    if (fd < 0 && errno == ENXIO && wait == OutputFile::ReaderWait::Yes) {
        // Asked again and again rather than a blocking open, which would wait for ever when no
        // reader ever comes.
        const auto until = std::chrono::steady_clock::now() + OutputFile::kReaderGrace;
        while (fd < 0 && errno == ENXIO && std::chrono::steady_clock::now() < until) {
            ::usleep(20000);
            fd = openOnce(native);
        }
    }
    if (fd < 0) {
        reason = errno == ENXIO ? QStringLiteral("no program reads from it") : errnoText(errno);
        return -1;
    }
    // Writes wait for a reader that is there but slow, rather than coming back short.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    return fd;
}

bool writeAll(int fd, const QByteArray& data, QString& reason)
{
    // A reader that goes away must turn into a failed write, not a killed process. The signal is
    // blocked in this thread only (other threads may be writing elsewhere) and a SIGPIPE raised
    // by these writes is taken off before it is unblocked again.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    const bool wasPending = sigismember(&pending, SIGPIPE) == 1;
    sigset_t previous;
    const bool blocked = pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous) == 0;
    qsizetype done = 0;
    bool ok = true;
    bool brokenPipe = false;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            brokenPipe = n < 0 && errno == EPIPE;
            reason = n < 0 ? errnoText(errno) : QStringLiteral("nothing could be written");
            ok = false;
            break;
        }
        done += n;
    }
    if (blocked) {
        if (brokenPipe && !wasPending) {
            const timespec now{};
            while (sigtimedwait(&pipeSignal, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    }
    return ok;
}

bool writeStraight(const QByteArray& native, const QByteArray& data, OutputFile::ReaderWait wait,
                   QString& reason)
{
    const int fd = openExisting(native, wait, reason);
    if (fd < 0) {
        return false;
    }
    bool ok = writeAll(fd, data, reason);
    // What the node does on close is its own (a pipe has nothing to sync); only the close counts.
    if (::close(fd) != 0 && errno != EINTR && ok) {
        reason = errnoText(errno);
        ok = false;
    }
    return ok;
}

bool writeReplacing(const QString& path, const QByteArray& data, QString& reason)
{
    // The explicit flush: a buffered write that fails (a full disk) shows there, while commit()
    // would still rename the cut file into place.
    // The save file's own error text is often "Unknown error" after a failed flush; the system's
    // reason, read right after the call that failed, says what happened ("File too large").
    const auto failed = [&reason](const QSaveFile& saveFile) {
        const int error = errno;
        reason = error != 0 ? errnoText(error) : saveFile.errorString();
        return false;
    };
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.flush()) {
        failed(file);
        file.cancelWriting();
        return false;
    }
    errno = 0;
    return file.commit() || failed(file);
}

bool writeTo(const QString& path, const QByteArray& data, OutputFile::ReaderWait wait, QString& reason)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info
    {};
    // stat follows links: /dev/stdout and a link to a FIFO are decided by what they lead to.
    if (native.isEmpty() || ::stat(native.constData(), &info) != 0) {
        return writeReplacing(path, data, reason);
    }
    if (S_ISDIR(info.st_mode)) {
        reason = errnoText(EISDIR);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        return writeStraight(native, data, wait, reason);
    }
    // The rename below needs only the folder's permission: a file the writer may not write is not
    // replaced behind its owner's back, and neither is one made read-only for everybody, which root
    // could otherwise write (an editor refuses to write over it too, unless told to).
    if (::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) != 0) {
        reason = errnoText(errno);
        return false;
    }
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        reason = QStringLiteral("the file is read-only");
        return false;
    }
    return writeReplacing(path, data, reason);
}

} // namespace

bool OutputFile::write(const QString& path, const QByteArray& data, ReaderWait wait, QString* reason)
{
    QString why;
    const bool ok = writeTo(path, data, wait, why);
    if (reason) {
        *reason = ok ? QString() : why;
    }
    return ok;
}
