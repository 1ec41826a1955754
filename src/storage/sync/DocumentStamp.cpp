// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/sync/DocumentStamp.h"

#include <QFile>
#include <sys/stat.h>

std::optional<DocumentStamp> DocumentStamp::of(const QString& path)
{
    struct stat status
    {};
    // lstat() gives 0 on success; a missing file and a folder that may not be searched both end as
    // nothing.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return std::nullopt;
    }
    return fromStatus(status);
}

DocumentStamp DocumentStamp::fromStatus(const struct stat& status)
{
    constexpr qint64 kNs = 1000000000;
    // Seconds and nanoseconds become one count: 5 s and 20 ns give 5000000020.
    return DocumentStamp{static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino),
                         static_cast<qint64>(status.st_size),
                         static_cast<qint64>(status.st_mtim.tv_sec) * kNs + status.st_mtim.tv_nsec};
}
