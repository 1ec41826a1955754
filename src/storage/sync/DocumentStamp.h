// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

struct stat;

// What the system says of a file without reading it: which file it is (device and inode), its size
// and its modification time to the nanosecond. Any write or replacement moves at least one of them,
// so an equal stamp tells that the file is the one seen before; a different one only that it may
// have changed (the bytes decide). The change time takes no part: renaming a file moves it, and
// this program's own document is renamed into place after its stamp is taken.
//
// Taken before the file is read: a file replaced between the stamp and the read then shows a
// stamp that differs from the next one, never the other way round.
struct DocumentStamp
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    // Nothing when nothing stands at the path (or it cannot be examined); a link is not followed.
    static std::optional<DocumentStamp> of(const QString& path);
    static DocumentStamp fromStatus(const struct stat& status);

    bool operator==(const DocumentStamp&) const = default;
};
