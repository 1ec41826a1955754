// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/DirectoryReader.h"
#include "storage/DirectoryWatch.h"
#include "storage/FileBatch.h"
#include "storage/FileExistence.h"
#include "storage/sync/DocumentStamp.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

struct RavloPatch;

// The file-system operations the library storage uses, behind one interface so tests can make any
// one of them fail. Paths are absolute local paths. Every write replaces its file atomically
// (a temporary file renamed into place, once it is whole and on the disk): a failed or interrupted
// write leaves the old file whole. Reads never block and take only regular files.
class FileSystem
{
public:
    virtual ~FileSystem() = default;

    virtual FileExistence existence(const QString& path) = 0;
    // Creates the directory and its missing parents.
    virtual bool createDirectory(const QString& path) = 0;
    virtual bool writeFile(const QString& path, const QByteArray& data) = 0;
    // As writeFile, swapping the new file in with the old in one step so that what another program
    // put there until that moment is seen, never lost: `keepOld` gets the old bytes and, when it
    // says so, the old file stays under `keptName` in the same directory. `written` gets the new
    // file's stamp, taken before it had its name. Where the file system cannot swap, a plain
    // writeFile (nothing kept).
    virtual bool exchangeFile(const QString& path, const QByteArray& data,
                              const std::function<bool(const QByteArray& old)>& keepOld,
                              const QString& keptName, std::optional<DocumentStamp>* written)
    {
        Q_UNUSED(keepOld);
        Q_UNUSED(keptName);
        const bool ok = writeFile(path, data);
        if (ok && written) {
            *written = DocumentStamp::of(path);
        }
        return ok;
    }
    // Writes a patch as a one-patch preset file with its own header.
    virtual bool writePatchFile(const RavloPatch& patch, const QString& path) = 0;
    virtual std::optional<QByteArray> readFile(const QString& path) = 0;
    virtual bool removeFile(const QString& path) = 0;
    // Renames an entry; fails when something already stands at the destination.
    virtual bool moveFile(const QString& from, const QString& to) = 0;
    // The names of the entries directly inside the directory (files, directories, hidden ones),
    // in name order; nothing when it cannot be listed.
    virtual std::optional<QStringList> listDirectory(const QString& directory) = 0;
    // Follows the changes of the directory's entries from now on. Nothing where every change
    // cannot be seen (network and user-space file systems, other systems): the directory is then
    // listed each time its entries are needed.
    virtual std::unique_ptr<DirectoryWatch> watchDirectory(const QString& directory)
    {
        Q_UNUSED(directory);
        return nullptr;
    }
    // New patch files of the directory made durable together (see FileBatch). Nothing where the
    // file system has no such batch: each file is then written with writePatchFile().
    virtual std::unique_ptr<FileBatch> startBatch(const QString& directory)
    {
        Q_UNUSED(directory);
        return nullptr;
    }
    // Reads files of the directory through one open handle. Nothing where the file system has no
    // such reader: each file is then read with readFile().
    virtual std::unique_ptr<DirectoryReader> openDirectory(const QString& directory)
    {
        Q_UNUSED(directory);
        return nullptr;
    }

protected:
    FileSystem() = default;
    FileSystem(const FileSystem&) = default;
    FileSystem& operator=(const FileSystem&) = default;
};
