// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryDocument.h"
#include "library/sync/LibraryMergeReport.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

class FolderWatcher;
class LibraryLock;
class LibraryStorageManager;
class RavloLibrary;

// Keeps the open library and its folder in step when someone else changes the folder: a sync
// tool bringing another machine's changes, git, the command-line tool, another program. Whenever
// the document on disk is not the one this program last read or wrote (see DocumentBase), it is
// read and merged into the open library at once, and again before each save; the conflict copies
// that sync tools leave are merged too and then moved into Backups; a save that swapped out
// someone else's document merges it straight after. Every window shows the one shared library,
// so every window shows the merge.
//
// The undo history keeps what still applies after a merge: the library's reset tells which records
// changed in place (see RavloLibrary::lastReplaceChangedInPlace), and the history drops the steps
// that would undo or redo over them; a merge that adds, removes or moves patches clears it.
//
// Lives on the main thread, owned by the storage.
class LibrarySync : public QObject
{
    Q_OBJECT
public:
    // Where conflict copies go once merged (inside Backups, which sync tools are told to leave
    // alone), and patch files the program no longer names.
    static inline const QString kConflictCopiesFolder = QStringLiteral("Conflict copies");

    explicit LibrarySync(LibraryStorageManager& storage);
    ~LibrarySync() override;

    // The library the folder's changes go into (the window's shared library); from its first
    // load on. Not owned.
    void attach(RavloLibrary& library);
    RavloLibrary* library() const;
    // The lock held for the folder, if any: followed when its file is replaced.
    void setLock(LibraryLock* lock) { m_lock = lock; }
    // Writing stopped because another program holds the lock file now at the path.
    bool lockLost() const { return m_lockLost; }
    QString lockLostReason() const;

    FolderWatcher* watcher() const { return m_watcher.get(); }

    // How long the folder stays quiet after a patch file no record names appeared before the file
    // is adopted as a record: a sync tool may bring a file before its record, and another
    // program's import writes its files before its document.
    static constexpr std::chrono::milliseconds kOrphanQuiet{5000};
    void setOrphanQuiet(std::chrono::milliseconds quiet) { m_orphanTimer.setInterval(quiet); }
    // Adopts now the patch files no record names and no delete covers; gives how many.
    qsizetype adoptOrphans();

    // Before a save of the attached library: the lock is followed and a document changed on disk
    // is merged in first. False when the save must not write (the lock went to another program).
    bool beforeSave();
    // After a save: merges a document the save found in its place.
    void afterSave();
    // Looks at the whole folder now (as at load): the document, conflict copies, patch files.
    void checkFolder();

    // Merges a document changed on disk into the open library now, if it changed; true when
    // anything came in.
    bool takeInDocument();

signals:
    // Something made elsewhere came into the open library (report.tookIn() is true).
    void changesTakenIn(const LibraryMergeReport& report);
    // The lock file now at the path is held by another program: nothing is written.
    void lockLostChanged();
    // A .stignore was written into a Syncthing folder (said once).
    void syncIgnoreWritten(const QString& path);

private:
    void onFolderChanged(const QSet<QString>& names, bool complete);
    void followLock();
    // Merges `other` into the library; base nullptr: two-way. `otherIsOurs`: the report tells what
    // the open library brings to `other` (the merge itself is the same).
    LibraryMergeReport merge(const LibraryDocument* base, const LibraryDocument& other,
                             bool otherIsOurs = false);
    void takeInCopies(const QStringList& names, const LibraryDocument* base = nullptr);
    void resolvePatchCopies(const QStringList& names);
    void attachMissingBlocks();
    // Gives the library these records, keeping the selection and the checked patches.
    void replaceRecords(const LibraryDocument& document);
    void rewriteVanishedFiles(const QSet<QString>& names);
    QString pathOf(const QString& name) const;
    bool moveIntoBackups(const QString& name);
    void ensureSyncIgnore();

    LibraryStorageManager& m_storage;
    QPointer<RavloLibrary> m_library;
    std::unique_ptr<FolderWatcher> m_watcher;
    LibraryLock* m_lock = nullptr;
    bool m_lockLost = false;
    bool m_merging = false;
    // A look at the folder that came while a save was being written, made once it ends.
    bool m_checkAfterSave = false;
    // Whether the base kept from before this run was looked at.
    bool m_startBaseTaken = false;
    QTimer m_orphanTimer;
};
