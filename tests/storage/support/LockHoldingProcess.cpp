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
#include <sys/wait.h>
#include <unistd.h>

LockHoldingProcess::LockHoldingProcess(const QString& directory, const QString& staging)
{
    QDir().mkpath(staging);
    const QString fresh = staging + QLatin1Char('/') + LibraryLock::kFileName;
    // -o: only flock itself holds the descriptor (its sleep gets none), so the lock goes the moment
    // flock has ended. A process group of its own, so that the sleep goes with it.
    const QByteArray path = QFile::encodeName(fresh);
    m_pid = ::fork();
    if (m_pid == 0) {
        ::setpgid(0, 0);
        ::execlp("flock", "flock", "-o", path.constData(), "sleep", "600", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (m_pid < 0) {
        return;
    }
    ::setpgid(m_pid, m_pid); // as the child does: whichever comes first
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
    return m_pid;
}

void LockHoldingProcess::kill()
{
    if (m_pid <= 0) {
        return;
    }
    const QByteArray pid = QByteArray::number(qint64(m_pid));
    ::kill(-m_pid, SIGKILL);
    ::kill(m_pid, SIGKILL); // before the child's setpgid, the group does not exist yet
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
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
