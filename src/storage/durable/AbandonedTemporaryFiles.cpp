// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/durable/AbandonedTemporaryFiles.h"

#include "storage/FileSystem.h"
#include "storage/durable/CheckedWrites.h"

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

// Finds and deletes temporary files whose writing process has ended. The removal lists a
// directory, takes the process id out of each name, asks the kernel whether that process exists,
// and deletes the file only if it does not. Signal 0 delivers nothing and merely probes the id; an
// error other than ESRCH counts as running, so doubt keeps the file.
bool isRunning(qint64 pid)
{
    // EPERM: it runs under another user.
    return pid == qint64(::getpid()) || ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

} // namespace

std::optional<qint64> AbandonedTemporaryFiles::writerOf(const QString& name)
{
    const QLatin1StringView prefix(CheckedWrites::kTemporaryPrefix);
    const QLatin1StringView suffix(CheckedWrites::kTemporarySuffix);
    if (!name.startsWith(prefix) || !name.endsWith(suffix)) {
        return std::nullopt;
    }
    const QStringView middle =
        QStringView(name).mid(prefix.size(), name.size() - prefix.size() - suffix.size());
    const qsizetype dash = middle.indexOf(QLatin1Char('-'));
    if (dash <= 0) {
        return std::nullopt;
    }
    bool pidOk = false;
    bool counterOk = false;
    const qint64 pid = middle.left(dash).toLongLong(&pidOk);
    static_cast<void>(middle.mid(dash + 1).toULongLong(&counterOk));
    // kill() gives zero and negative ids a group meaning, and a larger number would not fit a
    // 32-bit pid_t; ".ravlo-4242-7.tmp" passes and gives 4242.
    if (!pidOk || !counterOk || pid <= 0 || pid > 0x7FFFFFFF) {
        return std::nullopt;
    }
    return pid;
}

int AbandonedTemporaryFiles::remove(FileSystem& fileSystem, const QString& directory)
{
    const auto names = fileSystem.listDirectory(directory);
    if (!names) {
        return 0;
    }
    int removed = 0;
    for (const QString& name : *names) {
        const auto writer = writerOf(name);
        if (writer && !isRunning(*writer) && fileSystem.removeFile(directory + QLatin1Char('/') + name)) {
            ++removed;
        }
    }
    return removed;
}
