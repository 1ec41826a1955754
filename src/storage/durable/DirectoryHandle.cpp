// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/durable/DirectoryHandle.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

// Opens a directory once and closes it on destruction; a failed open keeps its errno here, since
// later calls may overwrite the global one.
DirectoryHandle::DirectoryHandle(const QString& path)
    : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (m_fd < 0) {
        m_openError = errno;
    }
}

DirectoryHandle::~DirectoryHandle()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}
