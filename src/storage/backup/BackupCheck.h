// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/backup/BackupStore.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What a whole backup puts back: the document (none when the library had none) and its patch files.
struct BackupContents
{
    struct File
    {
        QString name; // in the library folder
        qint64 size = 0;
        QByteArray hash; // the stored file of a backup record
        QString path;    // the file itself, in a backup folder of the older kind
    };
    std::optional<QByteArray> document;
    QList<File> files;
};

// Checks a backup whole before anything of it is used: the document reads as a library document,
// every patch it names has a file in the backup (or was recorded as already missing when the backup
// was made), and every file is a regular file, never a link, whose bytes are a whole one-patch
// preset file with the right checksum, named after a patch id and, for stored files, still giving
// their hash. Backups of both kinds: the records of the store and the folders of hard links made
// before it.
class BackupCheck
{
public:
    struct Outcome
    {
        std::optional<BackupContents> contents; // when whole
        QStringList problems;
        bool whole() const { return problems.isEmpty(); }
    };

    explicit BackupCheck(const BackupStore& store) : m_store(store) {}

    // `path`: a record file, or a folder of the older kind.
    Outcome check(const QString& path);
    // The bytes of a file of checked contents, checked again as they are read back.
    std::optional<QByteArray> readFile(const BackupContents::File& file, QString& problem) const;

    // Whether a check found a stored file missing or damaged since this object was made.
    bool foundDamagedStore() const { return m_damagedStore; }

    // The problems in one sentence: the first few, then how many more.
    static QString describe(const QStringList& problems);

private:
    Outcome checkRecord(const QString& path);
    Outcome checkFolder(const QString& path);
    void checkPatches(const QByteArray& document, const QList<BackupContents::File>& files,
                      const QSet<quint64>& missing, Outcome& outcome);
    // Empty when the stored file is whole; remembered, as backups share their files.
    QString storedProblem(const BackupContents::File& file);

    const BackupStore& m_store;
    QHash<QByteArray, QString> m_verdicts;
    bool m_damagedStore = false;
};
