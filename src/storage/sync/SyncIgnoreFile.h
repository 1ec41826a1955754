// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class FileSystem;

// The lock file, the backups and the temporary files belong to one machine: synced to another they
// would lock nothing there, fill its disk and race its own writes. Syncthing keeps a folder's
// exclusions in ".stignore" inside it.
class SyncIgnoreFile
{
public:
    static inline const QString kMarkerName = QStringLiteral(".stfolder");
    static inline const QString kFileName = QStringLiteral(".stignore");

    // The lines written.
    static QByteArray text();

    // Where the directory is a Syncthing folder (it holds ".stfolder") without exclusions of its
    // own, writes ".stignore" and gives true. An existing ".stignore" is the user's and stays as
    // it is. False also when the write failed (`failed` then set).
    static bool ensure(FileSystem& fileSystem, const QString& directory, bool* failed = nullptr);
};
