// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "format/output/OutputFile.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int openExisting(const QByteArray& native, OutputFile::ReaderWait wait)
{
    int fd = -1;
    do {
        // Non-blocking first: a FIFO without a reader answers ENXIO at once instead of hanging.
        fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == ENXIO && wait == OutputFile::ReaderWait::Yes) {
        do {
            fd = ::open(native.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);
    }
    if (fd >= 0) {
        // Writes wait for a slow reader rather than coming back short.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0) {
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        }
    }
    return fd;
}

bool writeAll(int fd, const QByteArray& data)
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

bool writeStraight(const QByteArray& native, const QByteArray& data, OutputFile::ReaderWait wait)
{
    const int fd = openExisting(native, wait);
    if (fd < 0) {
        return false;
    }
    bool ok = writeAll(fd, data);
    // What the node does on close is its own (a pipe has nothing to sync); only the close counts.
    if (::close(fd) != 0 && errno != EINTR) {
        ok = false;
    }
    return ok;
}

} // namespace

bool OutputFile::write(const QString& path, const QByteArray& data, ReaderWait wait)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info
    {};
    // stat follows links: /dev/stdout and a link to a FIFO are decided by what they lead to.
    if (!native.isEmpty() && ::stat(native.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return !S_ISDIR(info.st_mode) && writeStraight(native, data, wait);
    }
    // The explicit flush: a buffered write that fails (a full disk) shows there, while commit()
    // would still rename the cut file into place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
