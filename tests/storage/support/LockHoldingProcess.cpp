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
    // A process group of its own: flock's child (the sleep) inherits the locked descriptor, and
    // both must go for the lock to be let go.
    m_flock.setChildProcessModifier([] { ::setpgid(0, 0); });
    m_flock.start(QStringLiteral("flock"), {fresh, QStringLiteral("sleep"), QStringLiteral("600")});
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
    if (m_flock.state() != QProcess::NotRunning) {
        ::kill(-static_cast<pid_t>(m_flock.processId()), SIGKILL);
        m_flock.waitForFinished(10000);
    }
}
