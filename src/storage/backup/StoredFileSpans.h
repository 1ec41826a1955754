// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/backup/BackupRecord.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

// For each stored file, the first and the last backup (in the order of their names) whose record
// names it. A stored file is needed while a kept backup lies within its span: every backup that
// names it does, and one between them that does not costs only the room of a file kept a little
// longer. So rotation knows what to let go from the records it keeps and this index, without
// reading every kept record again. It covers the records up to the newest it took in; a newer
// record is taken in before anything is let go, and without the index every kept record is read.
struct StoredFileSpans
{
    static inline const QString kFileName = QStringLiteral(".spans");

    struct Span
    {
        qint64 first = 0;
        qint64 last = 0;
    };

    // The order of a backup's name: its time, then its sequence within the second.
    static qint64 keyOf(const QString& backupName);

    qint64 covered = -1; // the key of the newest record taken in
    QHash<QByteArray, Span> spans;

    void takeIn(qint64 key, const QList<BackupRecord::File>& files);
    // The stored files no backup of `kept` (keys in any order) lies within the span of.
    QSet<QByteArray> unneeded(QList<qint64> kept) const;

    QByteArray encode() const;
    static std::optional<StoredFileSpans> decode(const QByteArray& bytes);
    static std::optional<StoredFileSpans> load(const QString& storeFolder);
    bool save(const QString& storeFolder) const;
};
