// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/backup/FileStamp.h"

#include <sys/stat.h>

FileStamp FileStamp::of(const struct stat& status)
{
    // Each time becomes one nanosecond count, widened to 64 bits before multiplying: 2 s and 5 ns
    // give 2000000005.
    return {quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
            qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
            qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec};
}
