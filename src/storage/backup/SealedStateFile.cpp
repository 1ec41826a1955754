// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/backup/SealedStateFile.h"

#include "storage/backup/StoredFileReader.h"
#include "storage/durable/CheckedWrites.h"
#include "storage/durable/DirectoryHandle.h"

#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// Loads and replaces a small state file in a given folder. Loading hands on only the bytes the
// reader gives, with the caller's size limit. Saving writes a temporary file in the same folder
// and renames it over the old one, so a reader finds either the old content or the new, never a
// part.
std::optional<QByteArray> SealedStateFile::load(const QString& folder, const QString& name, qint64 largest)
{
    return StoredFileReader::read(folder + QLatin1Char('/') + name, largest).bytes;
}

bool SealedStateFile::save(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const DirectoryHandle directory(folder);
    if (!directory.isOpen()) {
        return false;
    }
    const QByteArray temporary = CheckedWrites::writeTemporary(directory.fd(), bytes, true);
    if (temporary.isEmpty()) {
        return false;
    }
    // Both names are relative to the one open directory, so the rename stays within a file system
    // and replaces an existing file in one step. If it fails, the old file remains and the
    // temporary one is removed.
    if (::renameat(directory.fd(), temporary.constData(), directory.fd(),
                   QFile::encodeName(name).constData()) != 0) {
        ::unlinkat(directory.fd(), temporary.constData(), 0);
        return false;
    }
    return true;
}
