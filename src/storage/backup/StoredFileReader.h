// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Reads a file the backups wrote themselves: only a regular file is read, never what a link
// points to, a FIFO or a device, and never more than a limit.
namespace StoredFileReader {

struct Result
{
    std::optional<QByteArray> bytes;
    // "is missing", "is not a regular file", "is larger than expected" or the system's reason.
    QString problem;
};

Result read(const QString& path, qint64 limit);
// The same for a name in an open folder.
Result read(int directoryFd, const QByteArray& name, qint64 limit);

} // namespace StoredFileReader
