// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/DirectoryWatch.h"

#include <memory>

// The kernel's own account of a directory's entries (Linux inotify). The kernel queues an event
// before the call that changed the directory returns, so reading the queue tells every change
// made until then, by this process or any other on the machine.
class InotifyDirectoryWatch final : public DirectoryWatch
{
public:
    // Nothing on other systems, when the kernel refuses a watch, or for a directory on a file
    // system whose changes may come from elsewhere (network, user space) and bypass the kernel's
    // account.
    static std::unique_ptr<DirectoryWatch> create(const QString& directory);

    ~InotifyDirectoryWatch() override;
    InotifyDirectoryWatch(const InotifyDirectoryWatch&) = delete;
    InotifyDirectoryWatch& operator=(const InotifyDirectoryWatch&) = delete;

    std::optional<QList<Change>> takeChanges() override;

private:
    explicit InotifyDirectoryWatch(int descriptor);

    int m_descriptor = -1;
    bool m_lost = false;
};
