// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The one-writer lock of a library directory: an exclusive flock() on the file
// ".ravlolibrary.lock" inside it. The application holds it for its whole run, the command-line tool
// for one command.
//
// A kernel lock rather than a lock file whose existence is the lock: the kernel drops it when the
// holder's last descriptor closes, so a process that was killed or crashed leaves nothing stale
// to guess about (no pid to check, no age to trust), and a copy of the lock file that a sync tool
// carried over from another machine is just a file that locks nothing. The descriptor is
// close-on-exec, so programs the application starts (a browser, a file manager) never inherit it.
class LibraryLock
{
public:
    static inline const QString kFileName = QStringLiteral(".ravlolibrary.lock");

    enum class State
    {
        Unlocked, // not tried yet, or released
        Held,     // this object holds the lock
        Busy,     // another holder has it
        Failed,   // the lock file cannot be opened or locked (errorString() says why)
    };

    explicit LibraryLock(const QString& directory);
    ~LibraryLock();
    LibraryLock(const LibraryLock&) = delete;
    LibraryLock& operator=(const LibraryLock&) = delete;

    // Takes the lock when nobody holds it, without waiting. Held again when already held.
    State tryLock();
    void unlock();

    // Whether the file this object locked is still the one at the lock file's path. A sync tool
    // may delete the file and make it again, or put its own copy in place: the kernel lock then
    // sits on a file no other program opens, and the next program would lock the new one and
    // write beside this holder.
    bool stillAtPath() const;
    // Held: the locked file is still at its path, or the file now there (made again when it is
    // missing) has been locked instead. Busy: another program holds the file now there, so this
    // object holds nothing and its owner must stop writing. Failed: the new file cannot be locked.
    // A holder that held nothing stays as it was.
    State follow();

    State state() const { return m_state; }
    bool isHeld() const { return m_state == State::Held; }
    QString errorString() const { return m_error; }
    QString directory() const { return m_directory; }
    QString lockFilePath() const;

private:
    QString m_directory;
    int m_fd = -1;
    State m_state = State::Unlocked;
    QString m_error;
};
