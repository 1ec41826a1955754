// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

struct stat;

// Which file stands at a name, as far as the system tells without reading it: its inode, size and
// the times its bytes and its inode last changed (nanoseconds). Writing to a file, even in place,
// changes its inode's time, which no program can set back; so a file with the same stamp as before
// holds the bytes it held then.
struct FileStamp
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    static FileStamp of(const struct stat& status);
    bool operator==(const FileStamp&) const = default;
};
