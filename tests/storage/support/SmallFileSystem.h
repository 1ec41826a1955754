// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

// A real file system of a few hundred kilobytes, mounted (tmpfs) on a folder inside a temporary
// folder, that a test can fill up to the last byte. Mounting needs the privilege to mount: where
// the process lacks it, mounted() is false and the test falls back to a size limit on files.
class SmallFileSystem
{
public:
    // With `inodes`, the file system also holds no more than that many files and folders.
    explicit SmallFileSystem(int kilobytes, int inodes = 0);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return m_mounted; }
    QString root() const { return m_root; }
    // Writes a filler file until the file system refuses another byte; false if it never did.
    bool fill();
    // After fill(): gives back `bytes` of the filler, so that exactly that much room is free.
    bool leaveFree(qint64 bytes);
    // Removes the filler again.
    void makeRoom();

private:
    QTemporaryDir m_temporary;
    QString m_root;
    bool m_mounted = false;
};
