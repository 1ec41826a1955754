// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

// How an exchange of a preset file with the user ended, beyond true or false: whether the user
// dismissed the dialog, which file was concerned and, after a failure, why, in words for the user.
struct FileOutcome
{
    bool cancelled = false;
    QString path;
    QString reason;

    // The alert's details: the file, then the reason; empty when nothing is known.
    QString details() const;

    // Why a file could not be read: it is missing, a folder, not a regular file, not readable by
    // this user, or the read itself failed.
    static QString readReason(const QString& path);
    // Why bytes read whole are not a preset file; `failedAt` is where the reader stopped.
    static QString parseReason(qint64 failedAt, qint64 size);
    // Why a file could not be written at a location, judged after the failed write.
    static QString writeReason(const QString& path);
};
