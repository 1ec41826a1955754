// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SmallFileSystem.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#ifdef __linux__
#include <sys/mount.h>
#endif

namespace {

// Mounts a small tmpfs and controls its free room through one filler file, whose path all three
// operations share. fill() creates and grows that file, leaveFree() shortens it and makeRoom()
// deletes it, so fill() has to come before leaveFree(). Off Linux nothing is mounted, and the root
// is a plain folder.
QByteArray fillerPath(const QString& root)
{
    return QFile::encodeName(root + QStringLiteral("/filler"));
}

} // namespace

SmallFileSystem::SmallFileSystem(int kilobytes, int inodes)
{
    m_root = m_temporary.path() + QStringLiteral("/small");
    QDir().mkpath(m_root);
#ifdef __linux__
    QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
    // For 256 and 10 the options read "size=256k,mode=0755,nr_inodes=10".
    if (inodes > 0) {
        options += ",nr_inodes=" + QByteArray::number(inodes);
    }
    m_mounted = ::mount("tmpfs", QFile::encodeName(m_root).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                        options.constData()) == 0;
#else
    Q_UNUSED(kilobytes);
    Q_UNUSED(inodes);
#endif
}

SmallFileSystem::~SmallFileSystem()
{
#ifdef __linux__
    // Runs before the temporary folder's own destructor removes the tree; a lazy detach works even
    // with files still open.
    if (m_mounted) {
        ::umount2(QFile::encodeName(m_root).constData(), MNT_DETACH);
    }
#endif
}

bool SmallFileSystem::fill()
{
    const int fd = ::open(fillerPath(m_root).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    // Large pieces, then single bytes, until not one more fits (bounded: the file system is small).
    const QByteArray block(4096, 'f');
    bool refused = false;
    for (int i = 0; i < 100000 && !refused; ++i) {
        refused = ::write(fd, block.constData(), size_t(block.size())) < 0 && errno == ENOSPC;
    }
    // Reset because only the single-byte loop decides the result.
    refused = false;
    for (int i = 0; i < 8192 && !refused; ++i) {
        // Only ENOSPC counts as full; after other errors the loop runs to its bound.
        refused = ::write(fd, "f", 1) < 0 && errno == ENOSPC;
    }
    ::close(fd);
    return refused;
}

bool SmallFileSystem::leaveFree(qint64 bytes)
{
    const QByteArray path = fillerPath(m_root);
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const off_t size = ::lseek(fd, 0, SEEK_END);
    // A filler of 262144 bytes with 1000 to free is cut to 261144; one shorter than the request is
    // left alone.
    const bool ok = size >= bytes && ::ftruncate(fd, size - off_t(bytes)) == 0;
    ::close(fd);
    return ok;
}

void SmallFileSystem::makeRoom()
{
    ::unlink(fillerPath(m_root).constData());
}
