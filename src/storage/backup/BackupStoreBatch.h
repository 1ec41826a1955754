// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/backup/BackupStore.h"

#include <QHash>
#include <QList>
#include <memory>

class DirectoryHandle;

// New files for the store, made durable together: each is hashed as it is written to a temporary
// file beside its final name; commit() makes them all durable with one barrier and only then gives
// them their names, so a stored file under its name always holds the bytes of its name. Files the
// store already holds (and whose bytes still give their name) are not written again; one that was
// damaged is replaced. What is not committed is removed.
class BackupStoreBatch
{
public:
    // `present`: stored files known to be there already, not looked at again.
    BackupStoreBatch(const BackupStore& store, QSet<QByteArray> present = {});
    ~BackupStoreBatch();
    BackupStoreBatch(const BackupStoreBatch&) = delete;
    BackupStoreBatch& operator=(const BackupStoreBatch&) = delete;

    // The stored file for the bytes: written now unless the store or this batch has it.
    std::optional<BackupStore::Stored> add(const QByteArray& bytes, QString& error);
    bool holds(const QByteArray& hash) const { return m_present.contains(hash) || m_staged.contains(hash); }
    bool commit(QString& error);
    qsizetype written() const { return m_staged.size(); }

private:
    struct Staged
    {
        QByteArray temporary;
        int fd = -1;
        bool replaces = false; // a damaged stored file of that name
    };
    // Whether the store holds the bytes under their name, whole; `damaged` when something else
    // stands there.
    bool storedWhole(DirectoryHandle& folder, const QByteArray& hash, const QByteArray& bytes, bool& damaged);
    DirectoryHandle* folderFor(const QByteArray& hash, QString& error);
    void closeHeld();

    const BackupStore& m_store;
    QSet<QByteArray> m_present;
    QHash<QByteArray, Staged> m_staged;
    QHash<QByteArray, std::shared_ptr<DirectoryHandle>> m_folders;
    bool m_holding = true;
    bool m_committed = false;
};
