// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>

// Writes bytes to a path given from outside. A new path or a regular file is written through a
// temporary file renamed over it only once whole and synced, so a failed write leaves the old
// file as it was. A path that exists and is something else -- a FIFO, a terminal, /dev/stdout
// onto a pipe, a device -- is written straight into and never replaced: renaming over it would
// hand the reader nothing and put a regular file where the node was.
//
// Nothing here waits without end for somebody else: a FIFO nobody reads is a failure (at once, or
// after a short grace for a reader that is just starting), and a file the writer may not write
// is not replaced by a rename behind its owner's back.
class OutputFile
{
public:
    enum class ReaderWait
    {
        No,  // a FIFO that nobody reads yet is a write error at once (the window must not hang)
        Yes, // a reader that opens the FIFO within kReaderGrace is served, as a shell script
             // that starts the reader just after the writer expects (the command-line tool)
    };

    static constexpr std::chrono::milliseconds kReaderGrace{5000};

    // False on any failure: the target is a folder, cannot be opened, has no reader, may not be
    // written, a write comes short or fails, or the new file cannot be made durable. `reason`,
    // when given, receives the system's words for it ("Is a directory").
    static bool write(const QString& path, const QByteArray& data, ReaderWait wait = ReaderWait::No,
                      QString* reason = nullptr);
};
