// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/backup/BackupName.h"

namespace {

const QString kTimeFormat = QStringLiteral("yyyy-MM-ddTHH-mm-ss");
constexpr qsizetype kTimeLength = 19; // "2026-12-18T10-22-05"

} // namespace

QString BackupName::format(const QDateTime& time, int sequence)
{
    QString name = time.toUTC().toString(kTimeFormat) + QLatin1Char('Z');
    if (sequence > 1) {
        name += QLatin1Char('-') + QString::number(sequence);
    }
    return name;
}

std::optional<BackupName> BackupName::parse(const QString& name)
{
    if (name.size() < kTimeLength + 1 || name.at(kTimeLength) != QLatin1Char('Z')) {
        return std::nullopt;
    }
    QDateTime time = QDateTime::fromString(name.left(kTimeLength), kTimeFormat);
    if (!time.isValid()) {
        return std::nullopt;
    }
    time.setTimeSpec(Qt::UTC);
    BackupName parsed{time, 1};
    const QStringView rest = QStringView(name).mid(kTimeLength + 1);
    if (!rest.isEmpty()) {
        // "-N" with N from 2, written without leading zeros.
        if (rest.size() < 2 || rest.front() != QLatin1Char('-') || rest.at(1) == QLatin1Char('0')) {
            return std::nullopt;
        }
        bool ok = false;
        const int sequence = rest.mid(1).toInt(&ok);
        if (!ok || sequence < 2 || QString::number(sequence) != rest.mid(1)) {
            return std::nullopt;
        }
        parsed.sequence = sequence;
    }
    // One spelling per time: "2026-02-30T..." and other oddities that do not print back are refused.
    if (parsed.text() != name) {
        return std::nullopt;
    }
    return parsed;
}
