// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/FileSystem.h"

// The process's file system: every write checked to its last byte and synced before it takes its
// name, reads refused unless the file is regular (opened without blocking), the directory listed
// from the system's stream.
class LocalFileSystem final : public FileSystem
{
public:
    // The one instance the storage uses unless it is given another.
    static LocalFileSystem& shared();

    FileExistence existence(const QString& path) override;
    bool createDirectory(const QString& path) override;
    bool writeFile(const QString& path, const QByteArray& data) override;
    bool exchangeFile(const QString& path, const QByteArray& data,
                      const std::function<bool(const QByteArray& old)>& keepOld, const QString& keptName,
                      std::optional<DocumentStamp>* written) override;
    bool writePatchFile(const RavloPatch& patch, const QString& path) override;
    std::optional<QByteArray> readFile(const QString& path) override;
    bool removeFile(const QString& path) override;
    bool moveFile(const QString& from, const QString& to) override;
    std::optional<QStringList> listDirectory(const QString& directory) override;
    std::unique_ptr<DirectoryWatch> watchDirectory(const QString& directory) override;
    std::unique_ptr<FileBatch> startBatch(const QString& directory) override;
    std::unique_ptr<DirectoryReader> openDirectory(const QString& directory) override;

    // No file read through readFile() is larger: the library document of 100,000 patches is a few
    // tens of megabytes.
    static constexpr qint64 kReadLimit = qint64(1) << 30;
};
