// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class FileSystem;

// The temporary files of writes that never finished: a program killed in the middle of a save
// leaves ".ravlo-<pid>-<n>.tmp" behind. Those of processes that are gone are removed; those of a
// running process (this one, or another writing at the same moment) are left alone.
class AbandonedTemporaryFiles
{
public:
    // The process id a temporary file's name carries, or nothing for any other name.
    static std::optional<qint64> writerOf(const QString& name);
    // Removes the abandoned temporary files directly inside the directory; gives how many.
    static int remove(FileSystem& fileSystem, const QString& directory);
};
