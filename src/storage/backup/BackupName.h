// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// The name of a backup folder: its UTC time to the second ("2026-12-18T10-22-05Z"), with "-2",
// "-3"... when several backups are made within one second. Names sort as their times do.
struct BackupName
{
    QDateTime time; // UTC, whole seconds
    int sequence = 1;

    static QString format(const QDateTime& time, int sequence = 1);
    static std::optional<BackupName> parse(const QString& name);
    QString text() const { return format(time, sequence); }

    // Newer first: later time, then higher sequence.
    friend bool newerThan(const BackupName& a, const BackupName& b)
    {
        return a.time != b.time ? a.time > b.time : a.sequence > b.sequence;
    }
};
