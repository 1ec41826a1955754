// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Reads a whole input file that is a regular file, without blocking on it and without reading
// more than it holds: a FIFO, a device, a directory or a link to one of them is refused as soon as
// it is opened (non-blocking, so a FIFO without a writer cannot hold the program), and a file is
// read with one read of the size its status gives. Safe on any thread.
class RegularFileReader
{
public:
    enum class Outcome
    {
        read,
        cannotOpen, // missing, no permission, ...
        notRegular, // a FIFO, device, socket or directory
        tooLarge,   // beyond the limit, or beyond the layout a preset file declares
        readFailed, // the system refused a read
    };

    struct Result
    {
        Outcome outcome = Outcome::cannotOpen;
        // The whole file when outcome is read.
        QByteArray bytes;
        // The system's error number of a failed open or read.
        int error = 0;

        bool ok() const { return outcome == Outcome::read; }
        // Why the file was not read, for messages ("No such file or directory", "not a regular
        // file", ...).
        QString reason() const;
    };

    static constexpr qint64 kNoLimit = -1;

    // `name` is relative to the open directory `directoryFd` (or a path: AT_FDCWD, or any handle
    // for an absolute path). A regular file larger than `limit` bytes is refused unread.
    static Result read(int directoryFd, const QByteArray& name, qint64 limit = kNoLimit);
    static Result read(const QString& path, qint64 limit = kNoLimit);

    // As read(), for a preset file: also refused when it is larger than the layout its header,
    // directory and block sizes declare, so no more is ever read than a preset file can hold.
    static Result readPresetFile(int directoryFd, const QByteArray& name);
    static Result readPresetFile(const QString& path);
    // As readPresetFile, for preset files handed to the program from outside: bytes after the
    // tail, which the reader ignores, are dropped instead of the file being refused (files the
    // device or other programs wrote with padding keep opening). A file up to 1 MiB is read in
    // one read; beyond that only the declared layout is read. Memory never exceeds the file.
    static Result readPresetBytes(const QString& path);
};
