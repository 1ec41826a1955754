// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FifoReader.h"

#include <QFile>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

FifoReader::FifoReader(const QString& path, int timeoutMs, qint64 stopAfter)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info
    {};
    if (::lstat(native.constData(), &info) != 0 && ::mkfifo(native.constData(), 0600) != 0) {
        return;
    }
    // Non-blocking: opening the reading end never waits for a writer.
    m_fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd >= 0) {
        m_thread = std::thread([this, timeoutMs, stopAfter] { drain(timeoutMs, stopAfter); });
    }
}

FifoReader::~FifoReader()
{
    finish();
}

FifoReader::Result FifoReader::finish()
{
    if (m_thread.joinable()) {
        m_thread.join();
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    return m_result;
}

void FifoReader::drain(int timeoutMs, qint64 stopAfter)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    char buffer[4096];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            m_result.timedOut = true;
            return;
        }
        // Linux reports POLLHUP on a FIFO only once a writer has come and gone, so an empty
        // read before any writer is not mistaken for the end.
        pollfd entry{m_fd, POLLIN, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(std::min<long long>(left, 100)));
        if (ready <= 0) {
            continue;
        }
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n > 0) {
            m_result.bytes.append(buffer, n);
            if (stopAfter > 0 && m_result.bytes.size() >= stopAfter) {
                ::close(m_fd);
                m_fd = -1;
                return;
            }
            continue;
        }
        if (n == 0 && (entry.revents & POLLHUP)) {
            m_result.writerClosed = true;
            return;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return;
        }
    }
}
