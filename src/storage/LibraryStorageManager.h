// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/LibraryDocument.h"
#include "library/LibraryStorage.h"
#include "library/PatchId.h"
#include "library/RavloLibrary.h"
#include "storage/FileExistence.h"
#include "storage/backup/BackupInfo.h"
#include "storage/loading/PatchFileProblem.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

class FileSystem;
class QFileSystemWatcher;
class FolderRevealer;
class LibraryBackups;
class StoredDocumentBase;
class LibraryDirectoryAccess;
class LibrarySync;
class LibraryManagerPreferences;
class PatchFilesLoad;
class SerialWorker;

// Keeps the library in its directory: "ravlolibrary.json" with every patch's descriptive fields,
// plus one preset file per patch holding its blocks. One instance lives for the whole run, on the
// main thread.
//
// Saves never overlap: a delayed save writes a snapshot of the library taken on the main thread,
// on one background worker; every other disk operation (an immediate save, a removal, a load)
// first waits for the write in flight. Failures raise writeError / readError, which stay set until
// the library pane clears them.
// What a save gave, as the storage's main thread keeps it.
struct StorageOutcomeSummary
{
    bool failed = false;
    bool held = false;
    QString reason;
};

class LibraryStorageManager : public QObject, public LibraryStorage
{
    Q_OBJECT
    Q_PROPERTY(QString libDirectory READ libDirectory CONSTANT)
    Q_PROPERTY(bool waitingToSave READ waitingToSave NOTIFY waitingToSaveChanged)
    Q_PROPERTY(bool writeError READ writeError WRITE setWriteError NOTIFY writeErrorChanged)
    Q_PROPERTY(bool readError READ readError WRITE setReadError NOTIFY readErrorChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    static inline const QString kDocumentName = QStringLiteral("ravlolibrary.json");
    static inline const QString kTestFileName = QStringLiteral("testfile.txt");
    static inline const QByteArray kTestFileText = QByteArrayLiteral("Test file that can be removed");
    // A patch's file name, including the temporary suffix of an atomic write, stays within the
    // file-system limit of 255 bytes per name.
    static constexpr int kMaxFileNameBytes = 255;
    static constexpr std::chrono::milliseconds kDefaultSavePeriod{1000};

    // init(): the shared preferences and the process's file system; makes sure the directory
    // exists (creating it and testing that it can be written when it is missing).
    explicit LibraryStorageManager(QObject* parent = nullptr);
    // The same with given preferences and file system (both must outlive the storage).
    LibraryStorageManager(LibraryManagerPreferences& prefs, FileSystem& fileManager,
                          QObject* parent = nullptr);
    // Writes any pending save first.
    ~LibraryStorageManager() override;

    QString libDirectory() const { return m_libDirectory; }
    LibraryManagerPreferences& prefs() const { return m_prefs; }
    FileSystem& fileManager() const { return m_fileManager; }

    bool waitingToSave() const { return m_waitingToSave; }
    bool waitMore() const { return m_waitMore; }
    bool writeError() const { return m_writeError; }
    bool readError() const { return m_readError; }
    // The library pane clears the flags when the user closes their alert; the one-patch export
    // sets writeError when it fails.
    void setWriteError(bool writeError);
    // What the write alert adds to its text (the file concerned and why), for a failure whose
    // cause is known; set before raising writeError, cleared when it is lowered.
    QString writeErrorDetail() const { return m_writeErrorDetail; }
    void setWriteErrorDetail(const QString& detail) { m_writeErrorDetail = detail; }
    // The system's reason for the latest save that failed ("No space left on device"); empty when
    // it is not known.
    QString writeFailureReason() const { return m_writeFailureReason; }
    void setReadError(bool readError);

    // The document on disk is there but could not be read or decoded: every write is refused,
    // so that nothing replaces the records it may hold, until it reads again (repaired or
    // restored) or releaseDocument().
    bool documentHeld() const;
    // What is wrong with it, and where its bytes are kept, for the read alert's details.
    QString documentProblem() const;
    // The words every refusal gives: "the library document of DIR cannot be read".
    QString documentHeldReason() const;
    // Goes on without the held document (its bytes are kept beside it first); false when they
    // cannot be kept, and the document stays held.
    bool releaseDocument();
    // The application keeps a copy of an undecodable document's bytes as soon as it reads it.
    void setKeepsUnreadableCopies(bool keep);

    // Changes that a save could not write (a full disk, a read-only medium, a held document):
    // they stay in memory, and the storage tries again every few seconds (waiting longer after
    // each failure) and whenever the folder changes, until a save works.
    bool unsaved() const { return m_unsaved; }
    // The system's reason for the last failed save ("No space left on device").
    QString unsavedReason() const { return m_unsavedReason; }
    // Tries the unsaved changes again now (after the usual short wait); the folder watch calls it.
    void retryUnsavedNow();
    // When the library in memory is what the folder holds (its only unsaved change was taken
    // back), nothing is unsaved any more; true when nothing is.
    bool forgetUnsavedIfOnDisk(const RavloLibrary& library);
    // One more immediate save of the unsaved changes; true when nothing is left unsaved.
    bool saveUnsavedNow();
    // The changes not on disk, as the document they belong to (nothing when all is saved).
    std::optional<LibraryDocument> unsavedDocument() const;
    // The document as this program last read it from the folder or wrote it there: what the
    // unsaved changes were made against. Between saves only (after waitForPendingSaves()).
    std::optional<LibraryDocument> lastKnownDocument() const;
    // The first wait before a retry; doubles after each failure up to kLongestRetry. Tests shorten it.
    void setRetryWait(std::chrono::milliseconds first);
    static constexpr std::chrono::milliseconds kFirstRetry{2000};
    static constexpr std::chrono::milliseconds kLongestRetry{60000};

    // Imports save all or nothing: a save that cannot write every new patch file writes no
    // document and keeps none of its new files.
    void setWholeSaves(bool whole) { m_wholeSaves = whole; }

    // existence(atUrl:)
    FileExistence existence(const QString& path) const;

    // "lib-" + name with "/" as "$" and control characters (NUL included) as "_" + "." + id +
    // ".prst": the name always ends with the patch's own id. A name too long for the file system is cut
    // at a character boundary; the "." + id + ".prst" end is always kept whole.
    static QString patchFileName(PatchId patchID, const QString& patchName);
    // The id a file name carries at its end (".<id>.prst", id in decimal without leading zeros).
    static std::optional<PatchId> patchIdOfFileName(const QString& fileName);

    // The entries of the library directory that are files of the patch: their name ends with
    // ".<id>.prst". Raises writeError and gives nothing when the directory cannot be listed.
    QStringList getPathsForPatchID(PatchId patchID);
    // Moves the patch's files to the name the patch has now.
    void renameIfNeeded(PatchId patchID, const QString& patchName);

    // LibraryStorage
    void remove(PatchId patchID) override;
    void save(const RavloLibrary& library) override;
    void delayedSave(const RavloLibrary& library) override;

    // The same for a snapshot of a library (the command-line companion saves these).
    void save(const LibraryDocument& library);
    void delayedSave(const LibraryDocument& library);

    // The steps of a save, each synchronous.
    void encodeLibrary(const LibraryDocument& library);
    // (all written, files written by this save)
    std::pair<bool, int> savePatches(const LibraryDocument& library);

    // Reads the directory back; nothing when there is no library to load (the library in use then
    // stays). Pending saves are written first, so the result is never older than memory. A patch
    // whose file cannot be loaded keeps its record (without blocks) and is listed in
    // unreadablePatches().
    std::unique_ptr<RavloLibrary> decodeLibrary();
    // The same without reading the patch files: each is read when its patch's blocks are needed
    // (an import compares only the patches whose ids come in). The library must not outlive the
    // storage.
    std::unique_ptr<RavloLibrary> decodeRecords();
    // (all loaded, files loaded): restores every patch's blocks from its file.
    std::pair<bool, int> loadPatches(RavloLibrary& library);
    // The library document alone, without reading any patch file; nothing when there is none or
    // it cannot be decoded (readError).
    std::optional<LibraryDocument> readDocument();

    // Loads the directory into `library` without keeping its thread waiting: the document now (the
    // library holds every record at once, and can be filtered, edited and saved), the patch files
    // on threads of their own. Until they are in, loading() is true, loadProgressChanged() tells
    // how far the reading is, commands that need blocks wait for them (requireBlocks()), and
    // delayed saves wait too. False, with the library left as it was, when there is nothing to
    // load. A load still running is dropped first.
    bool startLoading(RavloLibrary& library);
    // Waits for the patch files of the running load and gives them to its library now.
    void finishLoading();
    bool loading() const { return m_load != nullptr; }
    qsizetype loadDone() const;
    qsizetype loadTotal() const;
    // The patches of the last load whose file could not be loaded, and why; they stay until the
    // user has been told (clearUnreadablePatches()) or the next load.
    const QList<PatchFileProblem>& unreadablePatches() const { return m_unreadable; }
    void clearUnreadablePatches();
    // One line per unreadable patch, for the alert's details.
    QString unreadablePatchesText() const;

    // Shows the library directory in the file browser; false without a revealer or on failure.
    bool openLibraryInFinder();
    void setFolderRevealer(FolderRevealer* revealer) { m_revealer = revealer; }

    // Writes a delayed save that is still waiting now, and waits until no save is running. The
    // application calls it before it quits.
    void waitForPendingSaves();
    void flush() { waitForPendingSaves(); }

    // The wait of the delayed save (one second): a save starts one to two periods after the last
    // change. Tests shorten it.
    void setSavePeriod(std::chrono::milliseconds period);

    void createDirectoryLibrary();
    void testWrite();

    // The backups of the directory. Automatic backups (one before the first write of the run) are
    // off until the application or the tool turns them on.
    LibraryBackups& backups() const { return *m_backups; }
    // The merge base kept on this machine across runs.
    StoredDocumentBase& storedBase() const { return *m_storedBase; }
    void setAutomaticBackups(bool on) { m_automaticBackups = on; }
    bool automaticBackups() const { return m_automaticBackups; }
    // A backup now, after the write in flight: before a large delete or an import of a folder.
    // It stands for the backup before the first write when none was made yet.
    BackupResult backupNow(const QString& reason);
    // Why the automatic backup before the first write is made ("before importing bank.prst");
    // "before the first change of the run" unless a caller says otherwise.
    void setAutomaticBackupReason(const QString& reason);
    QString automaticBackupReason() const;
    // After the pending saves, a backup when the library changed since the newest one: the
    // application calls it as it quits.
    BackupResult backupAtQuit();
    // Tells that a backup could not be made (a diagnostic line and backupFailed on the main
    // thread), from any thread. The change it would have preceded goes on: the user's change
    // matters more than the copy of the state before it, but the user is told.
    void reportBackupFailure(const QString& reason);
    // Writes what is pending, then puts the directory back as the backup holds it (the state it
    // replaces backed up first). The caller reads the library again afterwards.
    RestoreResult restoreBackup(const QString& name);

    // Keeps the open library in step with changes made to the folder elsewhere (a sync tool, git,
    // another program).
    LibrarySync& sync() const { return *m_sync; }

signals:
    void waitingToSaveChanged();
    void writeErrorChanged();
    void readErrorChanged();
    // A delayed save has been written (whatever its outcome).
    void delayedSaveFinished();
    void loadingChanged();
    void loadProgressChanged();
    // Every patch file of a load has been read and given to the library.
    void libraryLoaded();
    void unreadablePatchesChanged();
    // An automatic or asked-for backup could not be made; the reason as the system gave it.
    void backupFailed(const QString& reason);
    void documentHeldChanged();
    void unsavedChanged();

private:
    void connectAccess();
    // It reads the directory access and the save's state between saves.
    friend class LibrarySync;
    // The main thread's end of a delayed save the worker has written.
    Q_INVOKABLE void onWorkerSaveDone();
    // The main thread's end of a load whose reading threads are done.
    Q_INVOKABLE void onLoadThreadsDone();
    // The main thread's end of a backup failure reported by the worker.
    Q_INVOKABLE void onBackupFailed();
    void noteWriteFailure(const QString& reason);
    // A save of the live library refused because another program holds the lock now.
    void refuseWhileLockLost(RavloLibrary& live);
    // After every save: marks the changes saved, or keeps what failed for the retries.
    void noteSaveOutcome(const StorageOutcomeSummary& outcome, std::shared_ptr<const LibraryDocument> failed,
                         RavloLibrary* live);
    void scheduleRetry();
    void saveDocument(const LibraryDocument& library, RavloLibrary* live);
    void onFolderChanged();
    // Tells whether a read changed the hold. A document that reads again (repaired, restored)
    // replaces what was made without it: the refused changes are not written over it.
    void followHold(bool heldBefore);
    void forgetUnsaved();
    // Whether `document` is the one this program last read from the folder or wrote there.
    bool isOnDisk(const LibraryDocument& document) const;
    void onTick();
    void startWaiting();
    void scheduleDelayedSave();
    void finishDelayedSave(bool writeFailed);
    void waitForWorker();
    void setWaitingToSave(bool waiting);
    // On the thread that writes, before it writes: the run's automatic backup, once.
    void backupBeforeFirstWrite();
    void stopLoading();
    void setUnreadablePatches(QList<PatchFileProblem> problems);

    LibraryManagerPreferences& m_prefs;
    FileSystem& m_fileManager;
    QString m_libDirectory;
    QString m_writeErrorDetail;
    std::unique_ptr<LibraryDirectoryAccess> m_access;
    std::unique_ptr<SerialWorker> m_worker;
    std::unique_ptr<LibraryBackups> m_backups;
    std::unique_ptr<StoredDocumentBase> m_storedBase;
    bool m_automaticBackups = false;
    std::atomic<bool> m_backedUp{false};
    QString m_automaticBackupReason; // guarded by m_resultMutex; empty: the first change of the run
    // A backup failure reported by the worker, for the main thread (guarded by m_resultMutex).
    QString m_backupFailureReason;
    FolderRevealer* m_revealer = nullptr;
    QTimer m_tick;
    bool m_waitingToSave = false;
    bool m_waitMore = false;
    bool m_saving = false;
    std::optional<LibraryDocument> m_libraryToSave;
    // A library whose snapshot is taken only when the wait ends: copying a large library at every
    // change would make the next edit copy all of it again.
    QPointer<RavloLibrary> m_liveLibraryToSave;
    bool m_writeError = false;
    bool m_readError = false;
    std::unique_ptr<PatchFilesLoad> m_load;
    QPointer<RavloLibrary> m_loadTarget;
    QTimer m_loadTick;
    QList<PatchFileProblem> m_unreadable;
    mutable std::mutex m_resultMutex;
    bool m_workerSaveFailed = false; // guarded by m_resultMutex
    QString m_workerSaveReason;      // guarded by m_resultMutex
    QString m_writeFailureReason;
    bool m_workerSaveHeld = false; // guarded by m_resultMutex
    // The snapshot the worker is writing, and the live library it was taken of.
    std::shared_ptr<const LibraryDocument> m_inFlight;
    QPointer<RavloLibrary> m_inFlightLibrary;
    bool m_wholeSaves = false;
    bool m_keepsUnreadableCopies = false;
    bool m_unsaved = false;
    QString m_unsavedReason;
    // The unsaved changes were refused for a held document, not failed on the disk.
    bool m_unsavedHeld = false;
    std::shared_ptr<const LibraryDocument> m_unsavedDocument;
    QPointer<RavloLibrary> m_unsavedLibrary;
    QTimer m_retry;
    std::chrono::milliseconds m_firstRetry = kFirstRetry;
    std::chrono::milliseconds m_nextRetry = kFirstRetry;
    QFileSystemWatcher* m_folderWatch = nullptr;
    // When the last save ended: the folder changes a failing save makes itself are no reason to
    // try again at once.
    std::chrono::steady_clock::time_point m_lastSaveEnd;
    // Last: gone before anything it uses.
    std::unique_ptr<LibrarySync> m_sync;
};
