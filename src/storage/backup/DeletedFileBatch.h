// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"
#include "storage/backup/BackupStore.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class DirectoryHandle;

// Patch files that deletes take out of the library, moved into the backup store together and made
// durable with one barrier for the whole batch instead of a few syncs per file.
//
// Each file is read and hashed where it is, its line in the batch's log of markers (see
// DeletedFileMarkers) written, and only then
// renamed straight from the library to its name in the store: at every moment the file is either
// still in the library or in the store under the name of its bytes, with a marker that finds it,
// so a process killed between two files loses none of them. commit() makes all of it durable (the
// moved files' bytes, the library folder, the store's folders, the markers); the library's document
// must not stop naming the patches before it returned true.
class DeletedFileBatch
{
public:
    // `markersFolder`: where the log goes; `markerTime`: the time of the delete (seconds since the
    // epoch).
    DeletedFileBatch(const BackupStore& store, QString markersFolder, qint64 markerTime);
    ~DeletedFileBatch();
    DeletedFileBatch(const DeletedFileBatch&) = delete;
    DeletedFileBatch& operator=(const DeletedFileBatch&) = delete;

    // Moves the file at `path` (a regular file, never a link) into the store as one kept for the
    // patch `id`; gives the stored file. Anything that is not a regular file is refused and left
    // where it is.
    std::optional<BackupStore::Stored> add(const QString& path, PatchId id, QString& error);
    bool commit(QString& error);
    bool isEmpty() const { return m_moved == 0; }
    qsizetype size() const { return m_moved; }

private:
    // A folder kept open for the batch, by path; nothing (with the reason) when it cannot be opened.
    DirectoryHandle* folder(const QString& path, QString& error);
    bool writeMarker(PatchId id, const QByteArray& hash, QString& error);
    void closeHeld();

    const BackupStore& m_store;
    QString m_markersFolder;
    qint64 m_markerTime = 0;
    int m_log = -1;
    QByteArray m_logName;
    QHash<QString, std::shared_ptr<DirectoryHandle>> m_folders;
    // The moved files, still open while the batch is small enough for a sync of each to cost less
    // than one barrier of the whole file system.
    QList<int> m_held;
    bool m_holding = true;
    qsizetype m_moved = 0;
};
