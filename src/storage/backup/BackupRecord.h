// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// One backup: why and when it was made, the library document as it was (compressed on disk), and
// which stored file each patch file of the library was. It is one small file, "<name>.backup" in
// the backup folder; the patch files themselves are in the store, once for all backups.
//
// The file: a first line naming the format, a summary (JSON, with the SHA-256 of itself after it)
// that listing reads alone, then the list of files and the document, each compressed in pieces of
// 1 MiB (on a few threads: a large library's document compresses in a fraction of the time), each
// piece with the SHA-256 of its stored bytes in the summary, so damage anywhere is found before
// anything is restored.
struct BackupRecord
{
    static inline const QString kSuffix = QStringLiteral(".backup");
    // A backup's summary is read alone; nothing larger is one.
    static constexpr qint64 kLargestSummary = qint64(64) << 20;

    struct File
    {
        QByteArray name; // its name in the library folder, as the system gives it
        QByteArray hash;
        qint64 size = 0;
        bool operator==(const File&) const = default;
    };
    // A patch the document names whose file was not there when the backup was made: recorded, so
    // its absence is no damage of the backup.
    struct Missing
    {
        PatchId id = 0;
        QString name;
        bool operator==(const Missing&) const = default;
    };

    // What listing shows, from the summary alone.
    struct Summary
    {
        QDateTime time;
        QString reason;
        qint64 patches = 0;
        qint64 bytes = 0; // the document's and the files' sizes together
        QList<Missing> missing;
        bool hasDocument = false;
        // The SHA-256 of the document's pieces' hashes: equal documents give equal values.
        QByteArray documentHash;
    };

    QDateTime time;
    QString reason;
    std::optional<QByteArray> document;
    QList<File> files;
    QList<Missing> missing;

    // The file's bytes; `documentHash` gets the document's value as the summary holds it.
    // `findMissing`, when given, runs on a thread of its own while the pieces are compressed, and
    // its list goes into the summary instead of `missing`.
    QByteArray encode(QByteArray* documentHash = nullptr,
                      const std::function<QList<Missing>()>& findMissing = {}) const;
    // The summary of a record file whose first bytes are `head` (as many as the summary needs:
    // summaryLength() tells how many once the first line and the length are in).
    static std::optional<Summary> readSummary(const QByteArray& head, QString& problem);
    // How many bytes from the start hold the summary, or -1 when `start` (at least 20 bytes) is not
    // the beginning of a record file.
    static qint64 summaryLength(const QByteArray& start);
    // The whole record, every piece checked; nothing, with what is wrong, when it is damaged.
    static std::optional<BackupRecord> decode(const QByteArray& bytes, QString& problem);
    // The list of files alone, from the first bytes of a record file up to the end of the list
    // (filesEnd() of its summary tells how many).
    static std::optional<QList<File>> decodeFiles(const QByteArray& head, QString& problem);
    static qint64 filesEnd(const QByteArray& head);
};
