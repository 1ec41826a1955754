// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/FileSystem.h"
#include "storage/LocalFileSystem.h"

#include <condition_variable>
#include <mutex>

// The real file system; reads of ".prst" files wait while the gate is closed, so a test can hold
// a library load in the middle for as long as it needs, without any timing. It has no directory reader of its
// own, so every read passes the gate. Safe from any thread.
class GatedFileSystem final : public FileSystem
{
public:
    void close()
    {
        std::lock_guard lock(m_mutex);
        m_open = false;
    }
    void open()
    {
        {
            std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_changed.notify_all();
    }
    // Waits (boundedly) until a reader stands at the closed gate.
    bool waitForBlockedReader()
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_blocked > 0; });
    }

    FileExistence existence(const QString& path) override { return m_real.existence(path); }
    bool createDirectory(const QString& path) override { return m_real.createDirectory(path); }
    bool writeFile(const QString& path, const QByteArray& data) override
    {
        return m_real.writeFile(path, data);
    }
    bool writePatchFile(const RavloPatch& patch, const QString& path) override
    {
        return m_real.writePatchFile(patch, path);
    }
    std::optional<QByteArray> readFile(const QString& path) override
    {
        if (path.endsWith(QStringLiteral(".prst"))) {
            std::unique_lock lock(m_mutex);
            ++m_blocked;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return m_open; });
            --m_blocked;
        }
        return m_real.readFile(path);
    }
    bool removeFile(const QString& path) override { return m_real.removeFile(path); }
    bool moveFile(const QString& from, const QString& to) override { return m_real.moveFile(from, to); }
    std::optional<QStringList> listDirectory(const QString& directory) override
    {
        return m_real.listDirectory(directory);
    }

private:
    LocalFileSystem m_real;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = true;
    int m_blocked = 0;
};
