// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QList>

// Which backups to keep: the most recent ones, plus the newest of each of the last days (UTC
// calendar days, today included), so a burst of saves in one afternoon does not push out last
// week's state.
namespace BackupRotation {

constexpr qsizetype kRecentKept = 20;
constexpr qint64 kDaysKept = 30;

// `times` newest first; the result tells for each whether it stays.
QList<bool> keep(const QList<QDateTime>& times, const QDateTime& now);

} // namespace BackupRotation
