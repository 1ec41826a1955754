// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <sys/types.h>

// Another program that takes a library's lock from under its holder, as a sync tool's new copy of
// the lock file locked by the next program would: util-linux's flock(1) locks a fresh file beside
// the library, and that file is then renamed over the library's lock file, so the holder's lock
// sits on a file no longer at the path and the file now there is held by this real process.
class LockHoldingProcess
{
public:
    // `directory` is the library folder; `staging` a folder on the same file system.
    LockHoldingProcess(const QString& directory, const QString& staging);
    ~LockHoldingProcess();

    // Whether flock started, holds its file, and the file is now the library's lock file.
    bool holding() const { return m_holding; }
    qint64 pid() const;
    // Ends flock and its child with SIGKILL: the kernel lets go of the lock.
    void kill();

private:
    // fork and exec, not QProcess: ThreadSanitizer's runtime aborts in the clone() QProcess uses.
    pid_t m_pid = -1;
    bool m_holding = false;
};
