// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/backup/BackupInfo.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The backups of one library directory, in its "Backups" folder: one folder per backup, named by
// its UTC time, holding the document and the patch files as they were. The patch files are never
// changed in place (every write is a new file renamed over the old), so a backup holds hard links
// to them where the file system allows, and copies elsewhere; the document is always copied.
//
// A backup appears whole or not at all: it is assembled in a hidden folder and renamed into place
// at the end. A failed backup or restore leaves the library as it was and says why. Not
// thread-safe: the library storage calls it in the order of its writes.
class LibraryBackups
{
public:
    static inline const QString kFolderName = QStringLiteral("Backups");
    // Inside each backup: its patch count and size, so listing does not read every folder.
    static inline const QString kSummaryName = QStringLiteral("backup.json");

    using Clock = std::function<QDateTime()>;

    // The clock gives the time of new backups and the day of rotation (the system clock when
    // none is given).
    explicit LibraryBackups(const QString& libraryDirectory, Clock clock = {});

    QString libraryDirectory() const { return m_directory; }
    QString folder() const;
    QString pathOf(const QString& name) const;

    // Copies instead of hard links (tests of the copying path; file systems that refuse links are
    // detected without this).
    void setUseHardLinks(bool use) { m_useHardLinks = use; }

    // Backs up the library now, then drops the backups that rotation lets go.
    BackupResult make();
    // The complete backups, newest first; nothing (with the reason) when they cannot be listed.
    // No backup folder yet is an empty list.
    std::optional<QList<BackupInfo>> list(QString* error = nullptr) const;
    bool exists(const QString& name) const;
    // Puts the library back as the backup holds it, after backing up the state it replaces.
    RestoreResult restore(const QString& name);

private:
    QDateTime now() const;
    bool linksFor(const QString& name) const;
    // The newest complete backup's name, if any.
    std::optional<QString> newest() const;
    BackupResult makeUnrotated();
    void rotate();
    void removeLeftovers() const;

    QString m_directory;
    Clock m_clock;
    bool m_useHardLinks = true;
};
