// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LockHoldingProcess.h"

#include "storage/owner/LibraryLock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <unistd.h>

LockHoldingProcess::LockHoldingProcess(const QString& directory, const QString& staging)
{
    QDir().mkpath(staging);
    const QString fresh = staging + QLatin1Char('/') + LibraryLock::kFileName;
    // -o: only flock itself holds the descriptor (its sleep gets none), so the lock goes the moment
    // flock has ended. setsid gives it a process group of its own, so that the sleep goes with it;
    // it execs flock in place (the child is no group leader), so the process is flock's. (Not a
    // child process modifier: ThreadSanitizer stops in a modifier run after fork.)
    m_flock.start(QStringLiteral("setsid"), {QStringLiteral("flock"), QStringLiteral("-o"), fresh,
                                             QStringLiteral("sleep"), QStringLiteral("600")});
    if (!m_flock.waitForStarted(10000)) {
        return;
    }
    const QDeadlineTimer deadline(10000);
    LibraryLock probe(staging);
    while (probe.tryLock() != LibraryLock::State::Busy && !deadline.hasExpired()) {
        probe.unlock();
        QThread::msleep(10);
    }
    if (probe.state() != LibraryLock::State::Busy) {
        return;
    }
    m_holding =
        std::rename(QFile::encodeName(fresh).constData(),
                    QFile::encodeName(directory + QLatin1Char('/') + LibraryLock::kFileName).constData()) ==
        0;
}

LockHoldingProcess::~LockHoldingProcess()
{
    kill();
}

qint64 LockHoldingProcess::pid() const
{
    return m_flock.processId();
}

void LockHoldingProcess::kill()
{
    if (m_flock.state() == QProcess::NotRunning) {
        return;
    }
    const QByteArray pid = QByteArray::number(m_flock.processId());
    ::kill(-static_cast<pid_t>(m_flock.processId()), SIGKILL);
    m_flock.waitForFinished(10000);
    // The system's table of locks can still list the lock for a moment after the process is
    // reaped: until it does no more, the other program has not let go for the tests.
    const QDeadlineTimer deadline(5000);
    const auto listed = [&pid] {
        QFile table(QStringLiteral("/proc/locks"));
        if (!table.open(QIODevice::ReadOnly)) {
            return false;
        }
        for (const QByteArray& line : table.readAll().split('\n')) {
            if (line.simplified().split(' ').value(4) == pid) {
                return true;
            }
        }
        return false;
    };
    while (listed() && !deadline.hasExpired()) {
        QThread::msleep(5);
    }
}
