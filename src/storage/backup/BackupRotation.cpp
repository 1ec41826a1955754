// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/backup/BackupRotation.h"

#include <QDate>
#include <QSet>

QList<bool> BackupRotation::keep(const QList<QDateTime>& times, const QDateTime& now)
{
    QList<bool> kept(times.size(), false);
    const QDate today = now.toUTC().date();
    QSet<qint64> daysSeen;
    for (qsizetype i = 0; i < times.size(); ++i) {
        if (i < kRecentKept) {
            kept[i] = true;
        }
        const QDate day = times[i].toUTC().date();
        const qint64 age = day.daysTo(today);
        // Newest first: the first one met on a day is that day's newest. A backup dated after
        // today (a clock set back) counts as today's.
        if (age < kDaysKept && !daysSeen.contains(day.toJulianDay())) {
            daysSeen.insert(day.toJulianDay());
            kept[i] = true;
        }
    }
    return kept;
}
