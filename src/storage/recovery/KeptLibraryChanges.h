// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryDocument.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// Library changes that could not be saved when the application had to quit without asking (a
// logout, `kill`, a full disk): kept in a file of their own outside the library folder, which a
// sync tool may carry to other machines, until the next start puts them back.
//
// The file holds the library as this program last knew it on disk (the base) beside the changed
// library, so that putting them back merges only what changed here into the library as it is by
// then, and the blocks of every patch the disk did not hold yet.
struct KeptLibraryChanges
{
    // The library folder the changes belong to.
    QString library;
    QDateTime written;
    // Why they could not be saved ("No space left on device").
    QString reason;
    // What this program last read from or wrote to the folder; nothing when it knew no document.
    std::optional<LibraryDocument> base;
    LibraryDocument changed;
    // Where it was read from or written to.
    QString path;

    // What the changes do to the base, counted per patch.
    struct Counts
    {
        qsizetype added = 0;
        qsizetype changed = 0;
        qsizetype removed = 0;
    };
    Counts counts() const;

    // "Recovered library changes" in the application's local data folder.
    static QString defaultFolder();

    // Writes them into `folder` (made when missing) under a new name, durably (written, synced,
    // renamed, the folder synced); sets `path`. False with the system's reason in `error`.
    bool write(const QString& folder, QString& error);
    // Reads a file write() made; nothing (and why in `error`) when it cannot be read whole.
    static std::optional<KeptLibraryChanges> read(const QString& path, QString& error);
    // The files kept for the library folder, oldest first. Files that cannot be read are left
    // where they are (and named on the diagnostics stream).
    static QList<KeptLibraryChanges> forLibrary(const QString& folder, const QString& library);
    // Removes the file; false with the reason when it stays.
    bool remove(QString& error) const;
};
