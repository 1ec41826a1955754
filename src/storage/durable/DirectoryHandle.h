// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// An open directory: files are created, read, moved and synced relative to it, so a batch of work
// resolves the directory's path once.
class DirectoryHandle
{
public:
    explicit DirectoryHandle(const QString& path);
    ~DirectoryHandle();
    DirectoryHandle(const DirectoryHandle&) = delete;
    DirectoryHandle& operator=(const DirectoryHandle&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    // The error number of a failed open.
    int openError() const { return m_openError; }

private:
    int m_fd = -1;
    int m_openError = 0;
};
