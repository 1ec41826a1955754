// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/LibraryStorageManager.h"

#include "format/Diagnostics.h"
#include "library/RavloLibrary.h"
#include "storage/FileSystem.h"
#include "storage/FolderRevealer.h"
#include "storage/LibraryDirectoryAccess.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LocalFileSystem.h"
#include "storage/SerialWorker.h"
#include "storage/backup/LibraryBackups.h"
#include "storage/loading/PatchFilesLoad.h"
#include "storage/sync/LibrarySync.h"
#include "storage/sync/PatchFilesFromStore.h"
#include "storage/sync/StoredDocumentBase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileSystemWatcher>
#include <QTextBoundaryFinder>
#include <QThread>
#include <algorithm>
#include <charconv>
#include <limits>

namespace {

// Room once left for a temporary suffix (".XXXXXX"). Temporary files now have short names of their
// own, but the room stays: a longer cut would rename every long-named file of existing libraries.
constexpr int kTemporarySuffixBytes = 7;

// The longest prefix of `text` made of whole user-perceived characters within `budget` UTF-8 bytes.
QString cutToBytes(const QString& text, qsizetype budget)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype bytes = 0;
    qsizetype end = 0;
    for (qsizetype next = finder.toNextBoundary(); next != -1; next = finder.toNextBoundary()) {
        const qsizetype clusterBytes = QStringView(text).mid(end, next - end).toUtf8().size();
        if (bytes + clusterBytes > budget) {
            break;
        }
        bytes += clusterBytes;
        end = next;
    }
    return text.left(end);
}

} // namespace

LibraryStorageManager::LibraryStorageManager(QObject* parent)
    : LibraryStorageManager(LibraryManagerPreferences::instance(), LocalFileSystem::shared(), parent)
{}

LibraryStorageManager::LibraryStorageManager(LibraryManagerPreferences& prefs, FileSystem& fileManager,
                                             QObject* parent)
    : QObject(parent), m_prefs(prefs), m_fileManager(fileManager),
      m_libDirectory(prefs.getLibraryDirectory()),
      m_access(std::make_unique<LibraryDirectoryAccess>(fileManager, m_libDirectory)),
      m_worker(std::make_unique<SerialWorker>()), m_backups(std::make_unique<LibraryBackups>(m_libDirectory)),
      m_storedBase(std::make_unique<StoredDocumentBase>(m_libDirectory))
{
    m_tick.setInterval(kDefaultSavePeriod);
    connect(&m_tick, &QTimer::timeout, this, &LibraryStorageManager::onTick);
    // Often enough for a moving figure, seldom enough to cost the load nothing.
    m_loadTick.setInterval(100);
    connect(&m_loadTick, &QTimer::timeout, this, &LibraryStorageManager::loadProgressChanged);
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &LibraryStorageManager::retryUnsavedNow);
    createDirectoryLibrary();
    m_sync = std::make_unique<LibrarySync>(*this);
    connectAccess();
}

LibraryStorageManager::~LibraryStorageManager()
{
    // The records are all in the library: what a save writes from here on is whole without the
    // files still unread.
    stopLoading();
    waitForPendingSaves();
    m_worker.reset();
    // Files a delete moved into the store with no save after it (a stopped delete) are made
    // durable there all the same.
    QString unsettled;
    if (!m_backups->settleDeletedFiles(unsettled)) {
        Diagnostics::line(Diagnostics::Topic::storage,
                          QStringLiteral("Cannot keep deleted patch files: ") + unsettled);
    }
}

void LibraryStorageManager::setWriteError(bool writeError)
{
    if (writeError == m_writeError) {
        return;
    }
    m_writeError = writeError;
    if (!writeError) {
        m_writeErrorDetail.clear();
    }
    emit writeErrorChanged();
}

void LibraryStorageManager::setReadError(bool readError)
{
    if (readError == m_readError) {
        return;
    }
    m_readError = readError;
    emit readErrorChanged();
}

void LibraryStorageManager::setWaitingToSave(bool waiting)
{
    if (waiting == m_waitingToSave) {
        return;
    }
    m_waitingToSave = waiting;
    emit waitingToSaveChanged();
}

FileExistence LibraryStorageManager::existence(const QString& path) const
{
    return m_fileManager.existence(path);
}

namespace {

constexpr QLatin1StringView kPatchFilePrefix("lib-");
constexpr QLatin1StringView kPatchFileExtension(".prst");

// "." + id in decimal, into `digits`.
QLatin1StringView idSuffix(PatchId patchID, char (&digits)[24])
{
    digits[0] = '.';
    const char* const digitsEnd = std::to_chars(digits + 1, digits + sizeof digits, patchID).ptr;
    return QLatin1StringView(digits, digitsEnd);
}

// The bytes a patch's name may take in its file name.
qsizetype nameBudget(QLatin1StringView suffix)
{
    // Prefix and suffix are ASCII: their length is their byte count.
    return LibraryStorageManager::kMaxFileNameBytes - kTemporarySuffixBytes - kPatchFilePrefix.size() -
           suffix.size() - kPatchFileExtension.size();
}

// A UTF-16 unit is at most 3 UTF-8 bytes: most names fit without measuring.
bool mayNeedCut(const QString& patchName, qsizetype budget)
{
    return patchName.size() * 3 > budget;
}

} // namespace

QString LibraryStorageManager::patchFileName(PatchId patchID, const QString& patchName)
{
    // Built in one string: a save names every patch of the library.
    char digits[24];
    const QLatin1StringView suffix = idSuffix(patchID, digits);
    const qsizetype budget = nameBudget(suffix);
    QString fileName;
    fileName.reserve(kPatchFilePrefix.size() + patchName.size() + suffix.size() + kPatchFileExtension.size());
    fileName.append(kPatchFilePrefix);
    // '/' and the '$' it becomes are one byte and one character each, so the cut is the same
    // before or after.
    if (mayNeedCut(patchName, budget) && patchName.toUtf8().size() > budget) {
        fileName.append(cutToBytes(patchName, budget));
    } else {
        fileName.append(patchName);
    }
    QChar* const name = fileName.data() + kPatchFilePrefix.size();
    std::replace(name, fileName.data() + fileName.size(), QChar(u'/'), QChar(u'$'));
    // A NUL would end the name the system sees (two patches would share "lib-a" and lose their id
    // end); other control characters make names no one can type. The record keeps its name.
    std::replace_if(
        name, fileName.data() + fileName.size(),
        [](QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); },
        QChar(u'_'));
    fileName.append(suffix).append(kPatchFileExtension);
    return fileName;
}

std::optional<PatchId> LibraryStorageManager::patchIdOfFileName(const QString& fileName)
{
    static const QString extension = QStringLiteral(".prst");
    if (!fileName.endsWith(extension)) {
        return std::nullopt;
    }
    const QStringView stem = QStringView(fileName).chopped(extension.size());
    const qsizetype dot = stem.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        return std::nullopt;
    }
    const QStringView digits = stem.mid(dot + 1);
    // Decimal without leading zeros, as the file names are written: "007" is no id.
    if (digits.isEmpty() || (digits.size() > 1 && digits.front() == QLatin1Char('0'))) {
        return std::nullopt;
    }
    // Read in place: a save reads the id of every entry of the directory.
    PatchId id = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
        const PatchId digit = c.unicode() - u'0';
        if (id > (std::numeric_limits<PatchId>::max() - digit) / 10) {
            return std::nullopt; // beyond 64 bits
        }
        id = id * 10 + digit;
    }
    return id;
}

QStringList LibraryStorageManager::getPathsForPatchID(PatchId patchID)
{
    waitForWorker();
    StorageOutcome outcome;
    QStringList paths = m_access->pathsForPatch(patchID, outcome);
    if (outcome.writeError && !outcome.held) {
        setWriteError(true);
    }
    return paths;
}

void LibraryStorageManager::renameIfNeeded(PatchId patchID, const QString& patchName)
{
    waitForWorker();
    backupBeforeFirstWrite();
    StorageOutcome outcome;
    m_access->renameIfNeeded(patchID, patchName, outcome);
    if (outcome.writeError && !outcome.held) {
        setWriteError(true);
    }
}

void LibraryStorageManager::remove(PatchId patchID)
{
    waitForWorker();
    backupBeforeFirstWrite();
    StorageOutcome outcome;
    m_access->remove(patchID, outcome);
    if (outcome.writeError && !outcome.held) {
        setWriteError(true);
    }
}

void LibraryStorageManager::save(const RavloLibrary& library)
{
    // What changed on disk since this program last looked goes into the library first.
    if (&library == m_sync->library() && !m_sync->beforeSave()) {
        refuseWhileLockLost(const_cast<RavloLibrary&>(library));
        return;
    }
    saveDocument(library.document(), const_cast<RavloLibrary*>(&library));
    m_sync->afterSave();
}

void LibraryStorageManager::save(const LibraryDocument& library)
{
    saveDocument(library, nullptr);
}

void LibraryStorageManager::saveDocument(const LibraryDocument& library, RavloLibrary* live)
{
    // A save may rename files the load has still to read.
    finishLoading();
    waitForWorker();
    // A delayed save still to come must not write anything older than this.
    if (m_libraryToSave) {
        m_libraryToSave = library;
    }
    backupBeforeFirstWrite();
    StorageOutcome outcome;
    m_access->save(library, outcome, m_wholeSaves);
    if (outcome.writeError && !outcome.held) {
        noteWriteFailure(outcome.reason);
    }
    noteSaveOutcome({outcome.writeError, outcome.held, outcome.reason},
                    outcome.writeError ? std::make_shared<const LibraryDocument>(library) : nullptr, live);
}

void LibraryStorageManager::delayedSave(const RavloLibrary& library)
{
    m_libraryToSave.reset();
    if (m_liveLibraryToSave != &library) {
        if (m_liveLibraryToSave) {
            disconnect(m_liveLibraryToSave, &RavloLibrary::aboutToBeDestroyed, this, nullptr);
        }
        m_liveLibraryToSave = const_cast<RavloLibrary*>(&library);
        // A library that goes away before the wait ends is saved as it was at its end.
        connect(m_liveLibraryToSave, &RavloLibrary::aboutToBeDestroyed, this, [this] {
            if (m_liveLibraryToSave) {
                m_libraryToSave = m_liveLibraryToSave->document();
                m_liveLibraryToSave.clear();
            }
        });
    }
    scheduleDelayedSave();
}

void LibraryStorageManager::delayedSave(const LibraryDocument& library)
{
    if (m_liveLibraryToSave) {
        disconnect(m_liveLibraryToSave, &RavloLibrary::aboutToBeDestroyed, this, nullptr);
        m_liveLibraryToSave.clear();
    }
    m_libraryToSave = library;
    scheduleDelayedSave();
}

void LibraryStorageManager::scheduleDelayedSave()
{
    if (m_waitingToSave) {
        // Waiting: one more period. Saving: the change gets a save of its own once this one ends.
        m_waitMore = true;
        return;
    }
    setWaitingToSave(true);
    startWaiting();
}

void LibraryStorageManager::startWaiting()
{
    Diagnostics::line(Diagnostics::Topic::storage, "Waiting to save library...");
    m_waitMore = true;
    m_tick.start();
}

void LibraryStorageManager::onTick()
{
    if (m_waitMore) {
        m_waitMore = false;
        return;
    }
    if (m_load) {
        // Nothing is written while the patch files are being read: the save waits for the load.
        return;
    }
    m_tick.stop();
    Diagnostics::line(Diagnostics::Topic::storage, "Saving library...");
    m_inFlightLibrary.clear();
    if (m_liveLibraryToSave && m_liveLibraryToSave == m_sync->library() && !m_sync->beforeSave()) {
        // Nothing is written beside the program that holds the lock now; the change stays in the
        // library, unsaved, and the lock is tried again with each retry (the sync asks for the
        // save as soon as it has it back).
        refuseWhileLockLost(*m_liveLibraryToSave);
        m_tick.stop();
        m_waitMore = false;
        setWaitingToSave(false);
        emit delayedSaveFinished();
        return;
    }
    if (m_liveLibraryToSave) {
        disconnect(m_liveLibraryToSave, &RavloLibrary::aboutToBeDestroyed, this, nullptr);
        m_libraryToSave = m_liveLibraryToSave->document();
        m_inFlightLibrary = m_liveLibraryToSave;
        m_liveLibraryToSave.clear();
    }
    if (!m_libraryToSave) {
        finishDelayedSave(false);
        return;
    }
    m_saving = true;
    // The snapshot moves into the job: the worker reads nothing the main thread may change.
    auto snapshot = std::make_shared<const LibraryDocument>(std::move(*m_libraryToSave));
    m_libraryToSave.reset();
    m_inFlight = snapshot;
    const bool whole = m_wholeSaves;
    m_worker->post([this, snapshot, whole] {
        backupBeforeFirstWrite();
        StorageOutcome outcome;
        m_access->save(*snapshot, outcome, whole);
        {
            std::lock_guard lock(m_resultMutex);
            m_workerSaveFailed = outcome.writeError;
            m_workerSaveHeld = outcome.held;
            m_workerSaveReason = outcome.reason;
        }
        // Named, so that the call carries no data of this thread: the outcome goes through the
        // mutex, which also orders everything this save wrote before whatever the main thread
        // does next.
        QMetaObject::invokeMethod(this, "onWorkerSaveDone", Qt::QueuedConnection);
    });
}

void LibraryStorageManager::noteWriteFailure(const QString& reason)
{
    m_writeFailureReason = reason;
    // The pane's alert says why when the system told (a full disk), unless it already says more.
    if (!reason.isEmpty() && !m_writeError) {
        setWriteErrorDetail(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(m_libDirectory), reason));
    }
    setWriteError(true);
}

void LibraryStorageManager::refuseWhileLockLost(RavloLibrary& live)
{
    const QString reason = m_sync->lockLostReason();
    noteWriteFailure(reason);
    // As unsaved as a change a full disk refused: quitting asks, and the end of a session keeps it.
    noteSaveOutcome({true, false, reason}, nullptr, &live);
}

void LibraryStorageManager::onWorkerSaveDone()
{
    QString reason;
    bool failed = false;
    bool held = false;
    {
        std::lock_guard lock(m_resultMutex);
        failed = m_workerSaveFailed;
        held = m_workerSaveHeld;
        if (failed) {
            reason = m_workerSaveReason;
        }
    }
    if (failed && !held) {
        noteWriteFailure(reason);
    }
    const std::shared_ptr<const LibraryDocument> written = std::exchange(m_inFlight, nullptr);
    const QPointer<RavloLibrary> live = std::exchange(m_inFlightLibrary, nullptr);
    noteSaveOutcome({failed, held, reason}, failed ? written : nullptr, live.data());
    finishDelayedSave(failed && !held);
    m_sync->afterSave();
}

void LibraryStorageManager::noteSaveOutcome(const StorageOutcomeSummary& outcome,
                                            std::shared_ptr<const LibraryDocument> failed, RavloLibrary* live)
{
    m_lastSaveEnd = std::chrono::steady_clock::now();
    const auto takenBack = [&] {
        return !outcome.held && (live ? isOnDisk(live->document()) : failed && isOnDisk(*failed));
    };
    if (!outcome.failed || takenBack()) {
        // A save that failed to write what the folder already holds (the change was taken back)
        // leaves nothing of the user's unsaved.
        forgetUnsaved();
        return;
    }
    const QString reason =
        outcome.held ? m_access->heldReason()
        : outcome.reason.isEmpty()
            ? QStringLiteral("the library files in %1 could not be written").arg(m_libDirectory)
            : outcome.reason;
    const bool changed = !m_unsaved || reason != m_unsavedReason;
    m_unsaved = true;
    m_unsavedReason = reason;
    m_unsavedHeld = outcome.held;
    m_unsavedDocument = std::move(failed);
    m_unsavedLibrary = live;
    if (outcome.held) {
        // Trying again cannot help: the document reads again, or is let go, first.
        m_retry.stop();
    } else {
        scheduleRetry();
    }
    if (changed) {
        emit unsavedChanged();
    }
}

bool LibraryStorageManager::isOnDisk(const LibraryDocument& document) const
{
    const std::optional<LibraryDocument>& onDisk = m_access->documentBase().document;
    if (!onDisk || document.patches != onDisk->patches || document.defaultPatch != onDisk->defaultPatch ||
        !(document.extra == onDisk->extra)) {
        return false;
    }
    // Every delete the folder holds is kept; a delete it does not hold is of a patch that was added
    // and taken out again in memory, which tells no other copy of the library anything.
    for (const DeletedPatch& deleted : onDisk->deleted.list()) {
        if (document.deleted.find(deleted.id) != deleted.time) {
            return false;
        }
    }
    return true;
}

bool LibraryStorageManager::forgetUnsavedIfOnDisk(const RavloLibrary& library)
{
    if (m_unsaved && !m_unsavedHeld && isOnDisk(library.document())) {
        forgetUnsaved();
    }
    return !m_unsaved;
}

void LibraryStorageManager::forgetUnsaved()
{
    if (!m_unsaved) {
        return;
    }
    m_unsaved = false;
    m_unsavedHeld = false;
    m_unsavedReason.clear();
    m_unsavedDocument.reset();
    m_unsavedLibrary.clear();
    m_retry.stop();
    m_nextRetry = m_firstRetry;
    delete std::exchange(m_folderWatch, nullptr);
    emit unsavedChanged();
}

void LibraryStorageManager::scheduleRetry()
{
    m_retry.start(m_nextRetry);
    m_nextRetry = std::min(m_nextRetry * 2, kLongestRetry);
    if (!m_folderWatch) {
        m_folderWatch = new QFileSystemWatcher(this);
        // Space made in the folder, a medium writable again: worth a try before the timer says so.
        m_folderWatch->addPath(m_libDirectory);
        connect(m_folderWatch, &QFileSystemWatcher::directoryChanged, this,
                &LibraryStorageManager::onFolderChanged);
    }
}

void LibraryStorageManager::onFolderChanged()
{
    if (!m_unsaved || m_saving || m_waitingToSave ||
        std::chrono::steady_clock::now() - m_lastSaveEnd < kDefaultSavePeriod) {
        return;
    }
    retryUnsavedNow();
}

void LibraryStorageManager::setRetryWait(std::chrono::milliseconds first)
{
    m_firstRetry = first;
    m_nextRetry = first;
}

void LibraryStorageManager::retryUnsavedNow()
{
    if (!m_unsaved || documentHeld()) {
        return;
    }
    Diagnostics::line(Diagnostics::Topic::storage, "Trying again to save library...");
    if (m_unsavedLibrary) {
        delayedSave(*m_unsavedLibrary);
    } else if (m_unsavedDocument) {
        delayedSave(*m_unsavedDocument);
    }
}

bool LibraryStorageManager::saveUnsavedNow()
{
    waitForPendingSaves();
    if (!m_unsaved) {
        return true;
    }
    if (documentHeld()) {
        return false;
    }
    if (m_unsavedLibrary) {
        save(*m_unsavedLibrary);
    } else if (const std::shared_ptr<const LibraryDocument> document = m_unsavedDocument) {
        save(*document);
    }
    return !m_unsaved;
}

std::optional<LibraryDocument> LibraryStorageManager::unsavedDocument() const
{
    if (!m_unsaved) {
        return std::nullopt;
    }
    if (m_unsavedLibrary) {
        return m_unsavedLibrary->document();
    }
    if (m_unsavedDocument) {
        return *m_unsavedDocument;
    }
    return std::nullopt;
}

std::optional<LibraryDocument> LibraryStorageManager::lastKnownDocument() const
{
    return m_access->documentBase().document;
}

bool LibraryStorageManager::documentHeld() const
{
    return m_access->hold().has_value();
}

QString LibraryStorageManager::documentHeldReason() const
{
    return m_access->heldReason();
}

QString LibraryStorageManager::documentProblem() const
{
    const auto& hold = m_access->hold();
    if (!hold) {
        return {};
    }
    QStringList lines{hold->problem};
    lines << (hold->keptAs.isEmpty()
                  ? QCoreApplication::translate("LibraryStorageManager",
                                                "No copy of it could be made: it is left exactly as it is.")
                  : QCoreApplication::translate("LibraryStorageManager", "A copy of its bytes is kept as %1.")
                        .arg(hold->keptAs));
    lines << QCoreApplication::translate(
        "LibraryStorageManager", "Nothing is saved over it until the library is restored from a backup or "
                                 "taken up again from its patch files.");
    return lines.join(QLatin1Char('\n'));
}

void LibraryStorageManager::setKeepsUnreadableCopies(bool keep)
{
    m_keepsUnreadableCopies = keep;
    m_access->setKeepsCopies(keep);
}

bool LibraryStorageManager::releaseDocument()
{
    waitForWorker();
    if (!documentHeld()) {
        return true;
    }
    if (!m_access->release()) {
        return false;
    }
    emit documentHeldChanged();
    retryUnsavedNow();
    return true;
}

void LibraryStorageManager::followHold(bool heldBefore)
{
    const bool held = documentHeld();
    if (held == heldBefore) {
        return;
    }
    emit documentHeldChanged();
    if (!held && m_unsavedHeld) {
        forgetUnsaved();
    }
}

void LibraryStorageManager::finishDelayedSave(bool writeFailed)
{
    m_saving = false;
    m_waitMore = false;
    if (writeFailed) {
        setWriteError(true);
    }
    if (m_libraryToSave || m_liveLibraryToSave) {
        startWaiting();
    } else {
        setWaitingToSave(false);
    }
    emit delayedSaveFinished();
}

void LibraryStorageManager::waitForWorker()
{
    if (!m_saving) {
        return;
    }
    m_worker->waitIdle();
    // The save's end is posted to this object: deliver it now, so its flags are set on return.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void LibraryStorageManager::waitForPendingSaves()
{
    finishLoading();
    for (;;) {
        waitForWorker();
        if (!m_tick.isActive()) {
            return;
        }
        m_waitMore = false;
        onTick();
    }
}

void LibraryStorageManager::setSavePeriod(std::chrono::milliseconds period)
{
    m_tick.setInterval(period);
}

void LibraryStorageManager::encodeLibrary(const LibraryDocument& library)
{
    waitForWorker();
    StorageOutcome outcome;
    m_access->encodeLibrary(library, outcome);
    if (outcome.writeError && !outcome.held) {
        setWriteError(true);
    }
}

std::pair<bool, int> LibraryStorageManager::savePatches(const LibraryDocument& library)
{
    waitForWorker();
    StorageOutcome outcome;
    const auto result = m_access->savePatches(library, outcome);
    if (outcome.writeError && !outcome.held) {
        setWriteError(true);
    }
    return result;
}

std::unique_ptr<RavloLibrary> LibraryStorageManager::decodeLibrary()
{
    stopLoading();
    // Whatever is still to be written goes first: the library read back is never older than the
    // one in memory.
    waitForPendingSaves();
    StorageOutcome outcome;
    QList<PatchFileProblem> problems;
    const bool heldBefore = documentHeld();
    auto library = m_access->decodeLibrary(outcome, &problems);
    if (outcome.readError) {
        setReadError(true);
    }
    followHold(heldBefore);
    setUnreadablePatches(std::move(problems));
    return library;
}

std::unique_ptr<RavloLibrary> LibraryStorageManager::decodeRecords()
{
    stopLoading();
    waitForPendingSaves();
    StorageOutcome outcome;
    const bool heldBefore = documentHeld();
    auto library = m_access->decodeRecords(outcome);
    if (outcome.readError) {
        setReadError(true);
    }
    followHold(heldBefore);
    return library;
}

std::pair<bool, int> LibraryStorageManager::loadPatches(RavloLibrary& library)
{
    waitForWorker();
    QList<PatchFileProblem> problems;
    const auto result = m_access->loadPatches(library, &problems);
    setUnreadablePatches(std::move(problems));
    return result;
}

std::optional<LibraryDocument> LibraryStorageManager::readDocument()
{
    waitForPendingSaves();
    StorageOutcome outcome;
    const bool heldBefore = documentHeld();
    auto document = m_access->readDocument(outcome);
    if (outcome.readError) {
        setReadError(true);
    }
    followHold(heldBefore);
    return document;
}

bool LibraryStorageManager::startLoading(RavloLibrary& library)
{
    stopLoading();
    waitForPendingSaves();
    m_sync->attach(library);
    StorageOutcome outcome;
    const bool heldBefore = documentHeld();
    const std::optional<LibraryDocument> document = m_access->readDocument(outcome);
    if (outcome.readError) {
        setReadError(true);
    }
    followHold(heldBefore);
    if (!document) {
        return false;
    }
    if (document->patches.isEmpty()) {
        Diagnostics::line(Diagnostics::Topic::storage, "Nothing to load into library");
        Diagnostics::line(Diagnostics::Topic::storage, "Incomplete library loading: 0 out of 0");
        return false;
    }
    setUnreadablePatches({});
    library.replaceWith(*document);
    library.saveOrder();
    m_loadTarget = &library;
    m_load = std::make_unique<PatchFilesLoad>(
        m_fileManager, m_libDirectory, LibraryDirectoryAccess::recordsOf(document->patches), [this] {
            // Named and without arguments, so the call carries no data of the reading thread: the
            // load itself tells whether it is done.
            QMetaObject::invokeMethod(this, "onLoadThreadsDone", Qt::QueuedConnection);
        });
    library.setBlocksPending([this] { finishLoading(); });
    emit loadingChanged();
    emit loadProgressChanged();
    m_loadTick.start();
    m_load->start();
    return true;
}

void LibraryStorageManager::onLoadThreadsDone()
{
    // A call left over from a load that was stopped or already finished finds nothing to do.
    if (m_load && m_load->isFinished()) {
        finishLoading();
    }
}

void LibraryStorageManager::finishLoading()
{
    if (!m_load) {
        return;
    }
    const std::unique_ptr<PatchFilesLoad> load = std::move(m_load);
    m_loadTick.stop();
    load->wait();
    const QPointer<RavloLibrary> target = std::exchange(m_loadTarget, nullptr);
    if (target) {
        target->setBlocksPending(nullptr);
        PatchFilesLoad::Applied applied = load->applyTo(*target);
        applied.problems =
            PatchFilesFromStore::bringBack(*this, *target, std::move(applied.problems), &applied.loaded);
        if (applied.loaded != load->total()) {
            Diagnostics::line(Diagnostics::Topic::storage,
                              "Incomplete library loading: " + std::to_string(applied.loaded) + " out of " +
                                  std::to_string(load->total()));
        }
        setUnreadablePatches(std::move(applied.problems));
        if (m_access) {
            m_access->shareBaseRecords(target->patches());
        }
    }
    emit loadProgressChanged();
    emit loadingChanged();
    emit libraryLoaded();
}

void LibraryStorageManager::stopLoading()
{
    if (!m_load) {
        return;
    }
    m_loadTick.stop();
    m_load.reset();
    if (const QPointer<RavloLibrary> target = std::exchange(m_loadTarget, nullptr)) {
        target->setBlocksPending(nullptr);
    }
    emit loadingChanged();
}

qsizetype LibraryStorageManager::loadDone() const
{
    return m_load ? m_load->done() : 0;
}

qsizetype LibraryStorageManager::loadTotal() const
{
    return m_load ? m_load->total() : 0;
}

void LibraryStorageManager::setUnreadablePatches(QList<PatchFileProblem> problems)
{
    if (problems == m_unreadable) {
        return;
    }
    m_unreadable = std::move(problems);
    emit unreadablePatchesChanged();
}

void LibraryStorageManager::clearUnreadablePatches()
{
    setUnreadablePatches({});
}

QString LibraryStorageManager::unreadablePatchesText() const
{
    QStringList lines;
    lines.reserve(m_unreadable.size());
    for (const PatchFileProblem& problem : m_unreadable) {
        lines.append(problem.describe());
    }
    return lines.join(QLatin1Char('\n'));
}

bool LibraryStorageManager::openLibraryInFinder()
{
    return m_revealer && m_revealer->revealFolder(m_libDirectory);
}

void LibraryStorageManager::createDirectoryLibrary()
{
    if (m_fileManager.existence(m_libDirectory) != FileExistence::directory) {
        if (!m_fileManager.createDirectory(m_libDirectory)) {
            Diagnostics::line(Diagnostics::Topic::storage, "Cannot create library directory");
            setWriteError(true);
            return;
        }
        testWrite();
    }
    if (!m_writeError) {
        m_prefs.setLibraryDirectory(m_libDirectory);
    }
}

void LibraryStorageManager::testWrite()
{
    const QString path = m_access->pathOf(kTestFileName);
    if (!m_fileManager.writeFile(path, kTestFileText) || !m_fileManager.removeFile(path)) {
        setWriteError(true);
    }
}

void LibraryStorageManager::backupBeforeFirstWrite()
{
    if (!m_automaticBackups || m_backedUp.exchange(true)) {
        return;
    }
    // A backup that cannot be made does not stop the save: the user's change matters more than
    // the copy of the state before it.
    const BackupResult result = m_backups->make(automaticBackupReason());
    if (!result.ok()) {
        reportBackupFailure(result.error);
    }
}

QString LibraryStorageManager::automaticBackupReason() const
{
    std::lock_guard lock(m_resultMutex);
    return m_automaticBackupReason.isEmpty() ? LibraryBackups::kReasonFirstChange : m_automaticBackupReason;
}

void LibraryStorageManager::setAutomaticBackupReason(const QString& reason)
{
    std::lock_guard lock(m_resultMutex);
    m_automaticBackupReason = reason;
}

void LibraryStorageManager::reportBackupFailure(const QString& reason)
{
    Diagnostics::line(Diagnostics::Topic::storage, QStringLiteral("Cannot back up library: ") + reason);
    if (QThread::currentThread() == thread()) {
        emit backupFailed(reason);
        return;
    }
    {
        std::lock_guard lock(m_resultMutex);
        m_backupFailureReason = reason;
    }
    // Named, so that the call carries no data of this thread: the reason goes through the mutex.
    QMetaObject::invokeMethod(this, "onBackupFailed", Qt::QueuedConnection);
}

void LibraryStorageManager::onBackupFailed()
{
    QString reason;
    {
        std::lock_guard lock(m_resultMutex);
        reason = std::exchange(m_backupFailureReason, QString());
    }
    if (!reason.isEmpty()) {
        emit backupFailed(reason);
    }
}

BackupResult LibraryStorageManager::backupNow(const QString& reason)
{
    waitForWorker();
    m_backedUp = true;
    return m_backups->make(reason);
}

BackupResult LibraryStorageManager::backupAtQuit()
{
    waitForPendingSaves();
    // Only what changed since the newest backup makes a new one: an unchanged library gives the
    // newest backup back, and a library made in this run gets its first.
    return m_backups->make(LibraryBackups::kReasonAtQuit);
}

RestoreResult LibraryStorageManager::restoreBackup(const QString& name)
{
    waitForPendingSaves();
    m_backedUp = true;
    RestoreResult result = m_backups->restore(name);
    if (result.ok) {
        // What the directory access learnt of the files no longer holds, nor does the hold of a
        // document the restore replaced.
        const bool heldBefore = documentHeld();
        m_access = std::make_unique<LibraryDirectoryAccess>(m_fileManager, m_libDirectory);
        connectAccess();
        m_access->setKeepsCopies(m_keepsUnreadableCopies);
        followHold(heldBefore);
    }
    return result;
}

void LibraryStorageManager::connectAccess()
{
    // A deleted patch's file is moved into this machine's backup store, never only removed: a
    // merge with a copy of the library that changed the patch after the delete brings it back.
    // The files of one delete are made durable there together, before the document that no
    // longer names them is written.
    m_access->setDeletedFileKeeper([this](const QString& path, PatchId id) {
        QString error;
        if (m_backups->keepDeletedFileLater(path, id, error)) {
            return true;
        }
        Diagnostics::line(Diagnostics::Topic::storage,
                          QStringLiteral("Cannot keep a deleted patch file: ") + error);
        return false;
    });
    m_access->setDeletedFileSettler([this](QString& error) { return m_backups->settleDeletedFiles(error); });
    m_access->setBaseKeeper([this](const DocumentBase& base, const QByteArray* bytes, bool written) {
        m_storedBase->keep(base, m_libDirectory + QLatin1Char('/') + kDocumentName, bytes, written);
    });
}
