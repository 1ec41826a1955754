// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/InotifyDirectoryWatch.h"

#include <QFile>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>
#endif

#ifdef Q_OS_LINUX

namespace {

// File systems on a local disk or in memory, where every change goes through this kernel. Any
// other (NFS, SMB, FUSE, 9p, ...) can change behind its back.
bool changesAllSeenLocally(const QByteArray& path)
{
    struct statfs info
    {};
    if (statfs(path.constData(), &info) != 0) {
        return false;
    }
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0xEF53UL:     // ext2, ext3, ext4
    case 0x9123683EUL: // btrfs
    case 0x58465342UL: // xfs
    case 0x01021994UL: // tmpfs
    case 0xF2F52010UL: // f2fs
    case 0x794C7630UL: // overlayfs
    case 0x2FC12FC1UL: // zfs
    case 0xCA451A4EUL: // bcachefs
    case 0x4D44UL:     // vfat
    case 0x2011BAB0UL: // exfat
    case 0x7366746EUL: // ntfs3
    case 0x52654973UL: // reiserfs
    case 0x3153464AUL: // jfs
        return true;
    default:
        return false;
    }
}

} // namespace

std::unique_ptr<DirectoryWatch> InotifyDirectoryWatch::create(const QString& directory)
{
    const QByteArray path = QFile::encodeName(directory);
    if (!changesAllSeenLocally(path)) {
        return nullptr;
    }
    const int descriptor = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (descriptor < 0) {
        return nullptr;
    }
    // The directory itself going away or moving ends the watch: its path may then name another.
    const uint32_t events =
        IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
    if (inotify_add_watch(descriptor, path.constData(), events) < 0) {
        close(descriptor);
        return nullptr;
    }
    return std::unique_ptr<DirectoryWatch>(new InotifyDirectoryWatch(descriptor));
}

InotifyDirectoryWatch::InotifyDirectoryWatch(int descriptor) : m_descriptor(descriptor) {}

InotifyDirectoryWatch::~InotifyDirectoryWatch()
{
    close(m_descriptor);
}

std::optional<QList<DirectoryWatch::Change>> InotifyDirectoryWatch::takeChanges()
{
    QList<Change> changes;
    alignas(inotify_event) char buffer[64 * 1024];
    while (!m_lost) {
        const ssize_t length = read(m_descriptor, buffer, sizeof buffer);
        if (length < 0 && errno == EINTR) {
            continue;
        }
        if (length < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break; // the queue is empty
        }
        if (length <= 0) {
            m_lost = true;
            break;
        }
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= length;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            const char* const name = buffer + at + sizeof(inotify_event);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
            if (event.mask & (IN_Q_OVERFLOW | IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
                m_lost = true;
                break;
            }
            if (event.len == 0) {
                continue;
            }
            // The name is padded with zero bytes up to its length.
            const QString entry = QFile::decodeName(QByteArray(name, qstrnlen(name, event.len)));
            changes.append({entry, (event.mask & (IN_CREATE | IN_MOVED_TO)) != 0});
        }
    }
    if (m_lost) {
        return std::nullopt;
    }
    return changes;
}

#else

std::unique_ptr<DirectoryWatch> InotifyDirectoryWatch::create(const QString& directory)
{
    Q_UNUSED(directory);
    return nullptr;
}

InotifyDirectoryWatch::InotifyDirectoryWatch(int descriptor) : m_descriptor(descriptor) {}

InotifyDirectoryWatch::~InotifyDirectoryWatch() = default;

std::optional<QList<DirectoryWatch::Change>> InotifyDirectoryWatch::takeChanges()
{
    return std::nullopt;
}

#endif
