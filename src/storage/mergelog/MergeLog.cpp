// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/mergelog/MergeLog.h"

#include "storage/FileSystem.h"
#include "storage/backup/LibraryBackups.h"

#include <QDir>
#include <cerrno>
#include <cstring>

// Keeps the log of merges as a text file that is rewritten whole on each record. Nothing is cached
// between calls: record() rereads the file, keeps the lines that still parse, adds the new entry
// at the end and trims from the front, while entries() rereads it and walks it backwards. Both
// rely on MergeLogEntry::fromLine() to decide which lines count. Times come from the clock passed
// in, or from the current UTC time when none is given.
MergeLog::MergeLog(FileSystem& fileSystem, const QString& libraryDirectory, Clock clock)
    : m_fileSystem(fileSystem), m_directory(libraryDirectory), m_clock(std::move(clock))
{
    if (!m_clock) {
        m_clock = [] { return QDateTime::currentDateTimeUtc(); };
    }
}

QString MergeLog::path() const
{
    return QDir(m_directory).filePath(LibraryBackups::kFolderName + QLatin1Char('/') + kFileName);
}

bool MergeLog::record(const LibraryMergeReport& report, QString* error)
{
    if (!report.tookIn() && report.conflicts.isEmpty()) {
        return true;
    }
    MergeLogEntry entry{m_clock(), report, 0};
    if (entry.report.conflicts.size() > kMaxLostPerEntry) {
        // Counted before the list is cut: with 620 conflicts the first 500 stay and lostLeftOut
        // becomes 120.
        entry.lostLeftOut = entry.report.conflicts.size() - kMaxLostPerEntry;
        entry.report.conflicts.resize(kMaxLostPerEntry);
    }
    // The lines kept, oldest first, then the new one; the oldest go while there are too many.
    QList<QByteArray> lines;
    if (const std::optional<QByteArray> old = m_fileSystem.readFile(path())) {
        for (const QByteArray& line : old->split('\n')) {
            // Parsing serves only as a filter here. The original bytes are kept, and the empty
            // piece after the last line break falls out.
            if (MergeLogEntry::fromLine(line)) {
                lines.append(line);
            }
        }
    }
    lines.append(entry.toLine());
    qsizetype bytes = 0;
    for (const QByteArray& line : std::as_const(lines)) {
        // The extra byte is the line break added below, so the total is the exact size of the
        // file.
        bytes += line.size() + 1;
    }
    qsizetype drop = 0;
    // The new entry is last and stays even when it alone exceeds kMaxBytes. With 201 short lines,
    // drop ends at 1.
    while (lines.size() - drop > 1 && (lines.size() - drop > kMaxEntries || bytes > kMaxBytes)) {
        bytes -= lines.at(drop).size() + 1;
        ++drop;
    }
    QByteArray text;
    text.reserve(bytes);
    for (qsizetype i = drop; i < lines.size(); ++i) {
        text.append(lines.at(i));
        text.append('\n');
    }
    const QString folder = QDir(m_directory).filePath(LibraryBackups::kFolderName);
    // Cleared so that an error left by an earlier call is not reported as the reason for this one.
    errno = 0;
    if (!m_fileSystem.createDirectory(folder) || !m_fileSystem.writeFile(path(), text)) {
        if (error) {
            *error = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno))
                                : QStringLiteral("the merge log could not be written");
        }
        return false;
    }
    return true;
}

QList<MergeLogEntry> MergeLog::entries() const
{
    QList<MergeLogEntry> result;
    const std::optional<QByteArray> text = m_fileSystem.readFile(path());
    if (!text) {
        return result;
    }
    const QList<QByteArray> lines = text->split('\n');
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        if (std::optional<MergeLogEntry> entry = MergeLogEntry::fromLine(*it)) {
            result.append(std::move(*entry));
        }
    }
    return result;
}
