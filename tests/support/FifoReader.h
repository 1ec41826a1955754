// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <thread>

// The reading end of a named pipe made in a test's temporary folder: opened at construction (so
// a writer finds a reader at once), then drained on a thread of its own until the writer closes
// or the time runs out, so a writer that never comes makes the test fail instead of hanging.
class FifoReader
{
public:
    struct Result
    {
        QByteArray bytes;
        bool writerClosed = false; // a writer came, wrote what it wrote and closed
        bool timedOut = false;
    };

    // Creates the FIFO at path (mkfifo) unless one is there; stopAfter > 0 closes the reading end
    // after that many bytes, as a reader that goes away early.
    explicit FifoReader(const QString& path, int timeoutMs = 20000, qint64 stopAfter = 0);
    ~FifoReader();
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // A child forked while the reader is open holds a copy of its end, which it must close for
    // the reader's going away to be seen.
    int fd() const { return m_fd; }
    // Waits for the reading thread and returns what it got.
    Result finish();

private:
    void drain(int timeoutMs, qint64 stopAfter);

    int m_fd = -1;
    Result m_result;
    std::thread m_thread;
};
