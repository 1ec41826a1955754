// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/mergelog/MergeLogEntry.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

class FileSystem;

// The merges of changes made elsewhere into this machine's library, kept so the player can see
// again which values lost and take one back: "Backups/merges.jsonl" in the library folder, one
// entry per line. Backups belong to this machine (sync tools and git are told to leave the folder
// alone), so the log is never synced. It stays small: the newest entries only, each with a bounded
// number of lost values. Every write replaces the whole file through the checked writers.
class MergeLog
{
public:
    static inline const QString kFileName = QStringLiteral("merges.jsonl");
    static constexpr qsizetype kMaxEntries = 200;
    static constexpr qsizetype kMaxBytes = 512 * 1024;
    static constexpr qsizetype kMaxLostPerEntry = 500;

    using Clock = std::function<QDateTime()>;

    MergeLog(FileSystem& fileSystem, const QString& libraryDirectory, Clock clock = {});

    QString path() const;
    // Keeps the merge, if it brought anything or lost anything; false (with the reason) when the
    // log cannot be written.
    bool record(const LibraryMergeReport& report, QString* error = nullptr);
    // Every entry kept, newest first; lines that do not read are passed over.
    QList<MergeLogEntry> entries() const;

private:
    FileSystem& m_fileSystem;
    QString m_directory;
    Clock m_clock;
};
