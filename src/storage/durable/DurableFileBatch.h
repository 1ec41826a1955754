// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/FileBatch.h"
#include "storage/durable/DirectoryHandle.h"

#include <QByteArray>
#include <QHash>

// The batch of the local file system. Each new file is created exclusively under its final name
// and written once: a rename from a temporary name would double the work in a directory of many
// thousand entries. No document names it before the barrier, and a batch that ends without
// placing a file removes it again. A few files are synced each on its own at the barrier (their
// descriptors stay open until then); once the batch grows past kSyncEachLimit they are closed as
// they are written and the barrier is one sync of the file system that holds the directory, which
// writes them all back together.
class DurableFileBatch final : public FileBatch
{
public:
    static constexpr int kSyncEachLimit = 16;

    explicit DurableFileBatch(const QString& directory);
    // Removes the file of everything it created and did not place.
    ~DurableFileBatch() override;
    DurableFileBatch(const DurableFileBatch&) = delete;
    DurableFileBatch& operator=(const DurableFileBatch&) = delete;

    bool add(const RavloPatch& patch, const QString& name) override;
    bool sync() override;
    bool place(const QString& name) override;
    bool syncDirectory() override;
    bool created(const QString& name) const override;

private:
    struct Staged
    {
        QByteArray fileName;
        // False for a file with the same bytes that already stood there: never removed.
        bool created = true;
        int fd = -1;
        bool placed = false;
        bool failed = false;
    };
    void closeHeldFiles();

    DirectoryHandle m_directory;
    QHash<QString, Staged> m_staged;
    bool m_holdingFiles = true;
    bool m_synced = false;
};
