// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/sync/LibrarySync.h"

#include "format/Diagnostics.h"
#include "format/SPresetFile.h"
#include "library/RavloLibrary.h"
#include "library/sync/LibraryMerge.h"
#include "storage/FileSystem.h"
#include "storage/LibraryDirectoryAccess.h"
#include "storage/LibraryStorageManager.h"
#include "storage/adoption/OrphanAdoption.h"
#include "storage/backup/LibraryBackups.h"
#include "storage/loading/PatchFilesLoad.h"
#include "storage/mergelog/MergeLog.h"
#include "storage/owner/LibraryLock.h"
#include "storage/owner/LockHolder.h"
#include "storage/sync/ConflictCopyName.h"
#include "storage/sync/FolderWatcher.h"
#include "storage/sync/StoredDocumentBase.h"
#include "storage/sync/SyncIgnoreFile.h"

namespace {

// Whether the bytes are a whole one-patch file whose blocks are the patch `id` names.
bool isPatchFileOf(const std::optional<QByteArray>& bytes, PatchId id)
{
    if (!bytes) {
        return false;
    }
    Diagnostics::ThreadCapture quiet;
    const std::optional<SPresetFile> file = SPresetFile::fromData(*bytes);
    if (!file || file->patches.size() != 1 || file->userIRs.size() != 1) {
        return false;
    }
    return RavloPatch(file->patches.front(), file->userIRs.front(), file->headerDesc).id == id;
}

} // namespace

LibrarySync::LibrarySync(LibraryStorageManager& storage)
    : m_storage(storage), m_watcher(std::make_unique<FolderWatcher>(storage.libDirectory()))
{
    connect(m_watcher.get(), &FolderWatcher::changed, this, &LibrarySync::onFolderChanged);
    m_orphanTimer.setSingleShot(true);
    m_orphanTimer.setInterval(kOrphanQuiet);
    connect(&m_orphanTimer, &QTimer::timeout, this, [this] { adoptOrphans(); });
    // Every merge is kept on this machine, so the values that lost can be seen and taken back.
    connect(this, &LibrarySync::changesTakenIn, this, [this](const LibraryMergeReport& report) {
        QString error;
        if (!MergeLog(m_storage.fileManager(), m_storage.libDirectory()).record(report, &error)) {
            Diagnostics::line(Diagnostics::Topic::storage,
                              QStringLiteral("The merge log cannot be written: ") + error);
        }
    });
    ensureSyncIgnore();
}

qsizetype LibrarySync::adoptOrphans()
{
    if (!m_library || m_merging) {
        return 0;
    }
    if (m_storage.m_saving || m_storage.loading() || m_lockLost) {
        // Not while this program writes or reads: looked at again after another quiet period.
        m_orphanTimer.start();
        return 0;
    }
    const OrphanAdoption::Found found =
        OrphanAdoption::find(m_storage.fileManager(), m_storage.libDirectory(), m_library->document());
    if (found.adoptable.isEmpty()) {
        return 0;
    }
    for (const OrphanAdoption::Orphan& orphan : found.adoptable) {
        Diagnostics::line(Diagnostics::Topic::storage,
                          QStringLiteral("Adopted ") + OrphanAdoption::describe(orphan));
    }
    // As found: their time of change stays the oldest there is, so a record that arrives later
    // wins (a change made here would mark them as changed now).
    LibraryDocument document = m_library->document();
    OrphanAdoption::adoptInto(document, found.adoptable);
    replaceRecords(document);
    m_storage.delayedSave(*m_library);
    LibraryMergeReport report;
    report.added = found.adoptable.size();
    emit changesTakenIn(report);
    return found.adoptable.size();
}

LibrarySync::~LibrarySync() = default;

QString LibrarySync::pathOf(const QString& name) const
{
    return m_storage.libDirectory() + QLatin1Char('/') + name;
}

void LibrarySync::attach(RavloLibrary& library)
{
    const bool first = !m_library;
    m_library = &library;
    if (first) {
        // Conflict copies left while no window was open are merged once the load is in; queued,
        // since a load's end may come from inside a merge.
        connect(&m_storage, &LibraryStorageManager::libraryLoaded, this, &LibrarySync::checkFolder,
                Qt::QueuedConnection);
        QMetaObject::invokeMethod(this, &LibrarySync::checkFolder, Qt::QueuedConnection);
    }
}

RavloLibrary* LibrarySync::library() const
{
    return m_library.data();
}

QString LibrarySync::lockLostReason() const
{
    // Naming the holder lets the user end it or wait for it, rather than guess which program it is.
    const QString holder = LockHolder::describe(pathOf(LibraryLock::kFileName));
    if (holder.isEmpty()) {
        return QStringLiteral(
                   "%1 was replaced and another program holds the new one: nothing is written to %2")
            .arg(LibraryLock::kFileName, m_storage.libDirectory());
    }
    return QStringLiteral(
               "%1 was replaced and another program (%2) holds the new one: nothing is written to %3")
        .arg(LibraryLock::kFileName, holder, m_storage.libDirectory());
}

void LibrarySync::ensureSyncIgnore()
{
    bool failed = false;
    if (SyncIgnoreFile::ensure(m_storage.fileManager(), m_storage.libDirectory(), &failed)) {
        const QString path = pathOf(SyncIgnoreFile::kFileName);
        Diagnostics::line(
            Diagnostics::Topic::storage,
            QStringLiteral("Wrote ") + path +
                QStringLiteral(": the lock file, Backups and temporary files stay on this machine"));
        emit syncIgnoreWritten(path);
    } else if (failed) {
        Diagnostics::line(Diagnostics::Topic::storage,
                          QStringLiteral("Cannot write ") + pathOf(SyncIgnoreFile::kFileName));
    }
}

void LibrarySync::followLock()
{
    if (!m_lock || (m_lock->isHeld() && m_lock->stillAtPath()) || (!m_lock->isHeld() && !m_lockLost)) {
        return;
    }
    // A lock lost to another program is tried again at each look: once that program lets go,
    // writing goes on.
    const LibraryLock::State state = m_lock->isHeld() ? m_lock->follow() : m_lock->tryLock();
    const bool lost = state != LibraryLock::State::Held;
    if (lost == m_lockLost) {
        if (!lost) {
            Diagnostics::line(Diagnostics::Topic::storage,
                              QStringLiteral("Locked the new ") + LibraryLock::kFileName);
        }
        return;
    }
    // Said once per change, never at each look.
    Diagnostics::line(Diagnostics::Topic::storage,
                      lost ? lockLostReason() : QStringLiteral("Locked the new ") + LibraryLock::kFileName);
    m_lockLost = lost;
    emit lockLostChanged();
    if (!lost && m_library) {
        // What could not be written meanwhile is written now.
        m_storage.delayedSave(*m_library);
    }
}

bool LibrarySync::beforeSave()
{
    followLock();
    if (m_lockLost) {
        return false;
    }
    takeInDocument();
    return true;
}

void LibrarySync::afterSave()
{
    const QString unmerged = m_storage.m_access->takeUnmergedCopy();
    if (!unmerged.isEmpty()) {
        takeInCopies({unmerged});
    }
    if (std::exchange(m_checkAfterSave, false)) {
        checkFolder();
    }
}

void LibrarySync::onFolderChanged(const QSet<QString>& names, bool complete)
{
    if (!complete || names.contains(LibraryLock::kFileName)) {
        followLock();
    }
    if (m_storage.m_saving || m_storage.loading()) {
        // The access is the worker's until the save ends; the load's files are still being read.
        m_checkAfterSave = true;
        return;
    }
    if (!complete || names.contains(SyncIgnoreFile::kMarkerName)) {
        ensureSyncIgnore();
    }
    QStringList copies;
    QStringList patchCopies;
    bool patchFiles = !complete;
    for (const QString& name : names) {
        if (ConflictCopyName::isDocumentCopy(name)) {
            copies.append(name);
        } else if (ConflictCopyName::patchOriginal(name)) {
            patchCopies.append(name);
        } else if (const std::optional<PatchId> id = LibraryStorageManager::patchIdOfFileName(name)) {
            patchFiles = true;
            if (m_library && !m_library->indexOf(*id)) {
                m_orphanTimer.start();
            }
        }
    }
    if (!complete) {
        checkFolder();
        return;
    }
    if (names.contains(LibraryStorageManager::kDocumentName)) {
        takeInDocument();
    }
    takeInCopies(copies);
    resolvePatchCopies(patchCopies);
    if (patchFiles) {
        attachMissingBlocks();
        rewriteVanishedFiles(names);
    }
}

void LibrarySync::rewriteVanishedFiles(const QSet<QString>& names)
{
    if (!m_library) {
        return;
    }
    // A sync tool carries a delete made elsewhere to the file of a patch this library keeps (the
    // other copy changed it later, or never saw the delete): the patch's blocks are here, and the
    // next save writes its file again.
    for (const QString& name : names) {
        const std::optional<PatchId> id = LibraryStorageManager::patchIdOfFileName(name);
        const std::optional<qsizetype> at = id ? m_library->indexOf(*id) : std::nullopt;
        if (at && m_library->patches().at(*at).patchData &&
            m_storage.fileManager().existence(pathOf(name)) == FileExistence::none &&
            m_storage.fileManager().existence(pathOf(LibraryStorageManager::patchFileName(
                *id, m_library->patches().at(*at).name))) == FileExistence::none) {
            m_storage.delayedSave(*m_library);
            return;
        }
    }
}

void LibrarySync::checkFolder()
{
    if (m_storage.m_saving || m_storage.loading()) {
        m_checkAfterSave = true;
        return;
    }
    ensureSyncIgnore();
    takeInDocument();
    // At the first look after the load, what this program last read or wrote here before this
    // run is the base: a document changed meanwhile merges three-way against it (a delete made
    // here before the last quit stays, the other side's edits come in), and so do the conflict
    // copies found now.
    std::optional<StoredDocumentBase::StartBase> startBase;
    if (!std::exchange(m_startBaseTaken, true)) {
        startBase = m_storage.storedBase().takeStartBase(m_storage.m_access->documentBase());
        if (startBase && !startBase->sameAsCurrent) {
            // This machine's last state is "ours": the report tells what came from elsewhere.
            merge(&startBase->document, startBase->document, true);
        }
    }
    const std::optional<QStringList> names = m_storage.fileManager().listDirectory(m_storage.libDirectory());
    if (!names) {
        return;
    }
    QStringList copies;
    QStringList patchCopies;
    for (const QString& name : *names) {
        if (ConflictCopyName::isDocumentCopy(name)) {
            copies.append(name);
        } else if (ConflictCopyName::patchOriginal(name)) {
            patchCopies.append(name);
        }
    }
    takeInCopies(copies, startBase ? &startBase->document : nullptr);
    resolvePatchCopies(patchCopies);
    attachMissingBlocks();
    m_orphanTimer.start();
}

bool LibrarySync::takeInDocument()
{
    if (!m_library || m_merging || m_storage.m_saving) {
        return false;
    }
    LibraryDirectoryAccess& access = *m_storage.m_access;
    const QString path = pathOf(LibraryStorageManager::kDocumentName);
    const DocumentBase& base = access.documentBase();
    // Before the read, as the access takes its own.
    const std::optional<DocumentStamp> stamp = DocumentStamp::of(path);
    if (!stamp || (base.stamp && *stamp == *base.stamp)) {
        return false;
    }
    const std::optional<QByteArray> bytes = m_storage.fileManager().readFile(path);
    if (!bytes) {
        return false;
    }
    const QByteArray fingerprint = DocumentBase::fingerprintOf(*bytes);
    if (fingerprint == base.fingerprint) {
        // The same bytes in another file (copied back, touched): nothing to merge.
        DocumentBase same = base;
        same.stamp = stamp;
        access.setDocumentBase(std::move(same));
        return false;
    }
    const std::optional<LibraryDocument> theirs = LibraryDocument::read(*bytes);
    if (!theirs) {
        // Half written by a program that writes in place: looked at again at its next change, and
        // a save swaps it out and keeps it rather than writing over it.
        Diagnostics::line(Diagnostics::Topic::storage,
                          "The library document changed elsewhere cannot be read yet");
        return false;
    }
    // What the merge starts from is what this program knew before; what the next save replaces
    // is the document just read.
    const std::optional<LibraryDocument> before = base.document;
    access.setDocumentBase(DocumentBase{stamp, fingerprint, *theirs}, &*bytes);
    return merge(before ? &*before : nullptr, *theirs).tookIn();
}

void LibrarySync::replaceRecords(const LibraryDocument& document)
{
    // The records change; what the player has selected and checked stays where it still can.
    const std::optional<PatchId> selection = m_library->selection();
    const MultiSelections checked = m_library->multiSelections();
    const bool multi = m_library->isMultiSel();
    m_library->replaceWith(document);
    m_library->saveOrder();
    if (selection && m_library->indexOf(*selection)) {
        m_library->setSelection(selection);
    }
    m_library->setMultiSelections(checked);
    m_library->setIsMultiSel(multi);
    attachMissingBlocks();
}

LibraryMergeReport LibrarySync::merge(const LibraryDocument* base, const LibraryDocument& other,
                                      bool otherIsOurs)
{
    m_merging = true;
    // Patch files still being read would arrive after the merge and belong to the records before it.
    m_storage.finishLoading();
    const LibraryDocument open = m_library->document();
    // The merge is the same both ways; which copy is "ours" only decides what the report counts
    // as taken in. The open library's records keep their blocks either way.
    LibraryMerge::Result result =
        otherIsOurs ? LibraryMerge::merge(base, other, open) : LibraryMerge::merge(base, open, other);
    if (!(result.merged == open)) {
        replaceRecords(result.merged);
    }
    const LibraryMergeReport& report = result.report;
    if (report.tookIn()) {
        Diagnostics::line(Diagnostics::Topic::storage, report.summary());
    }
    for (const LibraryMergeConflict& conflict : report.conflicts) {
        Diagnostics::line(Diagnostics::Topic::storage,
                          QStringLiteral("Lost to a later change: %1 of \"%2\" was \"%3\"")
                              .arg(conflict.field, conflict.patchName, conflict.losingValue));
    }
    // What the document on disk lacks goes there, so the other side gets it too.
    const std::optional<LibraryDocument>& onDisk = m_storage.m_access->documentBase().document;
    if (!onDisk || !(result.merged == *onDisk)) {
        m_storage.delayedSave(*m_library);
    }
    m_merging = false;
    if (report.tookIn() || !report.conflicts.isEmpty()) {
        emit changesTakenIn(report);
    }
    return report;
}

void LibrarySync::takeInCopies(const QStringList& names, const LibraryDocument* base)
{
    if (!m_library) {
        return;
    }
    for (const QString& name : names) {
        const std::optional<QByteArray> bytes = m_storage.fileManager().readFile(pathOf(name));
        const std::optional<LibraryDocument> copy = bytes ? LibraryDocument::read(*bytes) : std::nullopt;
        if (!copy) {
            // Still arriving, or not a library: left where it is.
            continue;
        }
        // Without a base kept from before, two-way: the copy may be older or newer than anything
        // this program read. Either way a patch missing from it is no delete.
        merge(base, *copy);
        if (moveIntoBackups(name)) {
            Diagnostics::line(Diagnostics::Topic::storage,
                              QStringLiteral("Merged and moved into ") + LibraryBackups::kFolderName +
                                  QLatin1Char('/') + kConflictCopiesFolder + QStringLiteral(": ") + name);
        }
    }
}

bool LibrarySync::moveIntoBackups(const QString& name)
{
    FileSystem& files = m_storage.fileManager();
    const QString folder = pathOf(LibraryBackups::kFolderName + QLatin1Char('/') + kConflictCopiesFolder);
    if (files.existence(folder) != FileExistence::directory && !files.createDirectory(folder)) {
        return false;
    }
    QString target = folder + QLatin1Char('/') + name;
    for (int k = 2; files.existence(target) != FileExistence::none && k < 1000; ++k) {
        target = folder + QLatin1Char('/') + QString::number(k) + QLatin1Char('-') + name;
    }
    return files.moveFile(pathOf(name), target);
}

void LibrarySync::resolvePatchCopies(const QStringList& names)
{
    FileSystem& files = m_storage.fileManager();
    for (const QString& name : names) {
        const std::optional<QString> original = ConflictCopyName::patchOriginal(name);
        const std::optional<PatchId> id =
            original ? LibraryStorageManager::patchIdOfFileName(*original) : std::nullopt;
        if (!id) {
            continue;
        }
        const bool copyMatches = isPatchFileOf(files.readFile(pathOf(name)), *id);
        const bool originalThere = files.existence(pathOf(*original)) != FileExistence::none;
        const bool originalMatches = originalThere && isPatchFileOf(files.readFile(pathOf(*original)), *id);
        if (originalMatches || (!copyMatches && originalThere)) {
            // The file of the patch stays; the copy is kept in Backups.
            moveIntoBackups(name);
        } else if (copyMatches) {
            // The copy is the sound the id names: it takes the name, the other goes to Backups.
            if (!originalThere || moveIntoBackups(*original)) {
                files.moveFile(pathOf(name), pathOf(*original));
            }
        }
    }
    if (!names.isEmpty()) {
        attachMissingBlocks();
    }
}

void LibrarySync::attachMissingBlocks()
{
    if (!m_library || m_storage.loading()) {
        return;
    }
    QList<PatchFilesLoad::Record> records;
    for (const RavloPatch& patch : m_library->patches()) {
        if (!patch.empty && !patch.patchData) {
            records.append({patch.id, patch.name});
        }
    }
    if (records.isEmpty()) {
        return;
    }
    // A patch that came back (changed elsewhere after it was deleted here) finds its bytes in the
    // backup store when no file of it is in the folder.
    FileSystem& files = m_storage.fileManager();
    for (const PatchFilesLoad::Record& record : records) {
        const QString path = pathOf(LibraryStorageManager::patchFileName(record.id, record.name));
        if (files.existence(path) == FileExistence::none &&
            m_storage.getPathsForPatchID(record.id).isEmpty()) {
            if (const std::optional<QByteArray> bytes = m_storage.backups().deletedFile(record.id)) {
                files.writeFile(path, *bytes);
            }
        }
    }
    // Only the files of the patches that came without blocks: a few, read here at once. Those
    // whose file has not arrived yet get it when it does.
    Diagnostics::ThreadCapture quiet;
    PatchFilesLoad load(m_storage.fileManager(), m_storage.libDirectory(), std::move(records));
    load.start(1);
    load.wait();
    load.applyTo(*m_library);
}
