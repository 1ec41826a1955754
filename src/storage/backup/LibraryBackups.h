// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"
#include "storage/backup/BackupCheck.h"
#include "storage/backup/BackupInfo.h"
#include "storage/backup/BackupRecord.h"
#include "storage/backup/BackupState.h"
#include "storage/backup/BackupStore.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class DeletedFileBatch;

// The backups of one library directory, in its "Backups" folder. Each backup is one small record,
// "<UTC time>.backup" (see BackupRecord): why it was made, the document, and which stored file
// each patch file was. The patch files are in the store (see BackupStore), each distinct file once,
// written when a backup first meets it; so a backup costs what changed since the last one plus the
// document, is the same size on every machine, and shares no bytes with the library. Files no
// backup needs any more go with the rotation. Folders of the older kind (hard links to the
// library's files, made before the store) are listed, checked and restored as well.
//
// A backup appears whole or not at all: its stored files are durable before the record names them,
// and the record is renamed into place at the end. A restore checks the backup whole first and
// changes nothing when it is damaged. A failed backup or restore leaves the library as it was and
// says why. Not thread-safe: the library storage calls it in the order of its writes.
class LibraryBackups
{
public:
    static inline const QString kFolderName = QStringLiteral("Backups");
    // Inside each folder of the older kind: its patch count and size.
    static inline const QString kSummaryName = QStringLiteral("backup.json");
    // Files that left the library by a delete, kept in the store: one empty marker each.
    static inline const QString kDeletedFolderName = QStringLiteral("deleted");

    using Clock = std::function<QDateTime()>;

    // The clock gives the time of new backups and the day of rotation (the system clock when
    // none is given).
    explicit LibraryBackups(const QString& libraryDirectory, Clock clock = {});
    ~LibraryBackups();
    LibraryBackups(const LibraryBackups&) = delete;
    LibraryBackups& operator=(const LibraryBackups&) = delete;

    QString libraryDirectory() const { return m_directory; }
    QString folder() const;
    // The record or folder of a listed backup.
    QString pathOf(const QString& name) const;
    const BackupStore& store() const { return m_store; }

    // Backs up the library now, saying why ("before importing bank.prst"), then drops the backups
    // that rotation lets go and the stored files none of the others needs.
    BackupResult make(const QString& reason);
    // Every backup, newest first, damaged ones too (with their problem when even their summary
    // cannot be read); nothing (with the reason) when they cannot be listed. No backup folder yet
    // is an empty list.
    std::optional<QList<BackupInfo>> list(QString* error = nullptr) const;
    bool exists(const QString& name) const;
    // Checks a backup whole (see BackupCheck). A session shares what it learnt of the stored files
    // between the backups it checks (they share most of them): one per look at the backups, since
    // the store changes between them.
    BackupCheck::Outcome check(const QString& name) const;
    BackupCheck checkSession() const { return BackupCheck(m_store); }
    BackupCheck::Outcome check(const QString& name, BackupCheck& session) const;
    // The newest backup that is whole, if any: what to offer when the library cannot be read.
    std::optional<BackupInfo> newestWhole() const;
    // Puts the library back as the backup holds it, after checking it whole and backing up the
    // state it replaces.
    RestoreResult restore(const QString& name);

    // A patch file that a delete takes out of the library goes into the store by a rename (its
    // bytes are not copied), with a marker naming the patch, so a merge can bring the patch back;
    // kept for as long as rotation keeps daily backups. Gives the stored file, durable.
    std::optional<BackupStore::Stored> keepDeletedFile(const QString& path, PatchId id, QString& error);
    // The same for one of many files a delete takes out: moved now, made durable together by
    // settleDeletedFiles(), which must have returned true before the document stops naming them.
    std::optional<BackupStore::Stored> keepDeletedFileLater(const QString& path, PatchId id, QString& error);
    bool settleDeletedFiles(QString& error);
    // The bytes of the newest file kept so for the patch, checked against their hash.
    std::optional<QByteArray> deletedFile(PatchId id) const;

    // The texts of the reasons the program gives.
    static QString reasonBeforeImporting(const QStringList& paths);
    static QString reasonBeforeDeleting(qsizetype patches);
    static QString reasonBeforeRestoring(const QString& name);
    static inline const QString kReasonByHand = QStringLiteral("made by hand");
    static inline const QString kReasonAtQuit = QStringLiteral("at quit");
    static inline const QString kReasonFirstChange = QStringLiteral("before the first change of the run");

private:
    QDateTime now() const;
    std::optional<QString> newest() const;
    QString recordPath(const QString& name) const;
    QString nextName() const;
    bool prepareFolder(QString& error) const;
    // `verifyStore`: trust neither the state of stamps nor the newest record nor the store's list:
    // every file is read and its stored copy compared (a damaged one is written again), and a new
    // record is made even when the library is what the newest one names.
    BackupResult makeUnrotated(const QString& reason, bool verifyStore = false);
    void rotate();
    void removeLeftovers() const;

    QString m_directory;
    Clock m_clock;
    BackupStore m_store;
    // What the newest backup found, as it was found (the restore compares the library with it).
    std::optional<BackupState> m_state;
    // The files of the backup just made, which rotation takes in without reading them back.
    QString m_madeName;
    QList<BackupRecord::File> m_madeFiles;
    // Deleted files moved into the store and not yet durable there.
    std::unique_ptr<DeletedFileBatch> m_deletes;
};
