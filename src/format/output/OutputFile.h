// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes to a path given from outside. A new path or a regular file is written through a
// temporary file renamed over it only once whole and synced, so a failed write leaves the old
// file as it was. A path that exists and is something else -- a FIFO, a terminal, /dev/stdout
// onto a pipe, a device -- is written straight into and never replaced: renaming over it would
// hand the reader nothing and put a regular file where the node was.
class OutputFile
{
public:
    enum class ReaderWait
    {
        No,  // a FIFO that nobody reads yet is a write error (the window must not hang)
        Yes, // wait for a reader, as a shell redirection does (the command-line tool)
    };

    // False on any failure: the target cannot be opened, a write comes short or fails, or the
    // new file cannot be made durable.
    static bool write(const QString& path, const QByteArray& data, ReaderWait wait = ReaderWait::No);
};
