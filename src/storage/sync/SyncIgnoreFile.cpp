// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/sync/SyncIgnoreFile.h"

#include "storage/FileSystem.h"

// Keeps one machine's working files out of a synced library folder by writing a fixed exclusion
// list. ensure() takes the list from text() and writes it only where the marker is present and no
// list exists yet.
QByteArray SyncIgnoreFile::text()
{
    return QByteArrayLiteral("// Written by Ravlo Library Manager: what belongs to this machine only.\n"
                             ".ravlolibrary.lock\n"
                             "Backups\n"
                             ".ravlo-*\n"
                             "ravlolibrary.unreadable*.json\n");
}

bool SyncIgnoreFile::ensure(FileSystem& fileSystem, const QString& directory, bool* failed)
{
    if (failed) {
        *failed = false;
    }
    const QString marker = directory + QLatin1Char('/') + kMarkerName;
    const QString path = directory + QLatin1Char('/') + kFileName;
    // Only a definite none counts as a missing exclusion list; with another answer the file is
    // left alone rather than overwritten.
    if (fileSystem.existence(marker) == FileExistence::none ||
        fileSystem.existence(path) != FileExistence::none) {
        return false;
    }
    if (!fileSystem.writeFile(path, text())) {
        if (failed) {
            *failed = true;
        }
        return false;
    }
    return true;
}
