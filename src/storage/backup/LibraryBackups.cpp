// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/backup/LibraryBackups.h"

#include "library/LibraryDocument.h"
#include "library/LibraryJsonReader.h"
#include "storage/LibraryStorageManager.h"
#include "storage/backup/BackupFiles.h"
#include "storage/backup/BackupName.h"
#include "storage/backup/BackupRecord.h"
#include "storage/backup/BackupRestoreWriter.h"
#include "storage/backup/BackupRotation.h"
#include "storage/backup/BackupStoreBatch.h"
#include "storage/backup/DeletedFileBatch.h"
#include "storage/backup/DeletedFileMarkers.h"
#include "storage/backup/LibraryScan.h"
#include "storage/backup/StoredFileReader.h"
#include "storage/backup/StoredFileSpans.h"
#include "storage/durable/CheckedWrites.h"
#include "storage/durable/DirectoryHandle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Hidden folders that interrupted backups and restores of the older kind left behind.
const QString kAssemblyPrefix = QStringLiteral(".making-");
const QString kStagingPrefix = QStringLiteral(".restoring-");
constexpr qint64 kSummaryLimit = 4096;
constexpr qint64 kLargestDocument = qint64(1) << 32;

using Entries = QList<BackupFiles::Entry>;

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// A listed entry of the backup folder: the name of the backup and whether it is a record.
struct Listed
{
    BackupName name;
    bool record = false;
};

QList<Listed> listedBackups(const QString& folder)
{
    QList<Listed> found;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString fileName = entry.fileName();
        if (fileName.endsWith(BackupRecord::kSuffix)) {
            // Whatever stands there: a record replaced by a folder or a link is a damaged backup.
            if (const auto name = BackupName::parse(fileName.chopped(BackupRecord::kSuffix.size()))) {
                found.append({*name, true});
            }
        } else if (entry.isDir() && !entry.isSymLink()) {
            if (const auto name = BackupName::parse(fileName)) {
                found.append({*name, false});
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const Listed& a, const Listed& b) {
        if (a.name.time == b.name.time && a.name.sequence == b.name.sequence) {
            return a.record > b.record;
        }
        return newerThan(a.name, b.name);
    });
    return found;
}

// Patch count and size of a folder of the older kind, from its summary or counted from the files.
void describeFolder(const QString& backupDir, BackupInfo& info)
{
    if (const auto text = BackupFiles::readSmallFile(
            backupDir + QLatin1Char('/') + LibraryBackups::kSummaryName, kSummaryLimit)) {
        try {
            const auto summary = nlohmann::json::parse(text->constData(), text->constData() + text->size());
            info.patchCount = summary.at("patches").get<qint64>();
            info.bytes = summary.at("bytes").get<qint64>();
            return;
        } catch (const nlohmann::json::exception&) {
        }
    }
    QString ignored;
    const auto files = BackupFiles::regularFiles(backupDir, ignored);
    for (const BackupFiles::Entry& e : files.value_or(Entries{})) {
        if (e.name == LibraryBackups::kSummaryName) {
            continue;
        }
        info.bytes += e.size;
        if (LibraryStorageManager::patchIdOfFileName(e.name)) {
            ++info.patchCount;
        }
    }
}

// The first bytes of a record, as many as its summary takes.
std::optional<BackupRecord::Summary> readRecordSummary(const QString& path, QString& problem)
{
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        problem = QStringLiteral("its record is not a regular file");
        if (fd >= 0) {
            ::close(fd);
        }
        return std::nullopt;
    }
    QByteArray head(64, Qt::Uninitialized);
    const auto readAt = [&](qint64 from, qint64 to) {
        head.resize(qsizetype(to));
        qint64 done = from;
        while (done < to) {
            const ssize_t got = ::pread(fd, head.data() + done, size_t(to - done), done);
            if (got <= 0) {
                break;
            }
            done += got;
        }
        head.resize(qsizetype(done));
    };
    readAt(0, 64);
    const qint64 length = BackupRecord::summaryLength(head);
    if (length > head.size()) {
        readAt(head.size(), length);
    }
    ::close(fd);
    return BackupRecord::readSummary(head, problem);
}

// The list of files of a record, reading no more of it than that.
std::optional<QList<BackupRecord::File>> recordFiles(const QString& path)
{
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0) {
            ::close(fd);
        }
        return std::nullopt;
    }
    QByteArray head;
    const auto readUpTo = [&](qint64 end) {
        end = std::min<qint64>(end, st.st_size);
        const qint64 from = head.size();
        head.resize(qsizetype(std::max(end, from)));
        qint64 done = from;
        while (done < end) {
            const ssize_t got = ::pread(fd, head.data() + done, size_t(end - done), done);
            if (got <= 0) {
                break;
            }
            done += got;
        }
        head.resize(qsizetype(done));
    };
    readUpTo(64);
    readUpTo(BackupRecord::summaryLength(head));
    readUpTo(BackupRecord::filesEnd(head));
    ::close(fd);
    QString ignored;
    return BackupRecord::decodeFiles(head, ignored);
}

// What a record holds, as the state of the library it was made from, without the files' stamps.
std::optional<BackupState> stateOfRecord(const QString& path, const QString& name)
{
    const StoredFileReader::Result read = StoredFileReader::read(path, qint64(1) << 32);
    QString ignored;
    const auto summary = read.bytes ? BackupRecord::readSummary(*read.bytes, ignored) : std::nullopt;
    const auto files = summary ? BackupRecord::decodeFiles(*read.bytes, ignored) : std::nullopt;
    if (!files) {
        return std::nullopt;
    }
    BackupState state;
    state.backupName = name;
    state.hasDocument = summary->hasDocument;
    state.documentHash = summary->documentHash;
    for (const BackupRecord::File& file : *files) {
        state.files.insert(file.name, {FileStamp{}, file.hash});
    }
    return state;
}

// The ids the document names without a file among `files`, with their names.
QList<BackupRecord::Missing> missingPatches(const QByteArray& document, const QSet<PatchId>& withFile)
{
    std::optional<LibraryDocument> library = LibraryJsonReader::read(document);
    if (!library) {
        library = LibraryDocument::read(document);
    }
    QList<BackupRecord::Missing> missing;
    if (!library) {
        return missing;
    }
    for (const RavloPatch& patch : std::as_const(library->patches)) {
        if (!patch.empty && !withFile.contains(patch.id)) {
            missing.append({patch.id, patch.name});
        }
    }
    return missing;
}

// A new file in the folder, written, synced and put in place without replacing anything.
bool writeRecord(const QString& folder, const QString& name, const QByteArray& bytes, QString& error)
{
    const DirectoryHandle handle(folder);
    const QByteArray temporary =
        handle.isOpen() ? CheckedWrites::writeTemporary(handle.fd(), bytes, true) : QByteArray();
    if (temporary.isEmpty()) {
        error = BackupFiles::failure(QStringLiteral("cannot write"), folder + QLatin1Char('/') + name, errno);
        return false;
    }
    if (!CheckedWrites::placeWithoutReplacing(handle.fd(), temporary, native(name)) ||
        !CheckedWrites::syncDirectory(handle.fd())) {
        error = BackupFiles::failure(QStringLiteral("cannot move into place"),
                                     folder + QLatin1Char('/') + name, errno);
        ::unlinkat(handle.fd(), temporary.constData(), 0);
        return false;
    }
    return true;
}

} // namespace

LibraryBackups::LibraryBackups(const QString& libraryDirectory, Clock clock)
    : m_directory(libraryDirectory), m_clock(std::move(clock)),
      m_store(libraryDirectory + QLatin1Char('/') + kFolderName)
{}

LibraryBackups::~LibraryBackups() = default;

QString LibraryBackups::folder() const
{
    return m_directory + QLatin1Char('/') + kFolderName;
}

QString LibraryBackups::recordPath(const QString& name) const
{
    return folder() + QLatin1Char('/') + name + BackupRecord::kSuffix;
}

QString LibraryBackups::pathOf(const QString& name) const
{
    const QString record = recordPath(name);
    struct stat st;
    if (::lstat(native(record).constData(), &st) == 0) {
        return record;
    }
    return folder() + QLatin1Char('/') + name;
}

QDateTime LibraryBackups::now() const
{
    const QDateTime time = m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
    // Names carry whole seconds.
    return QDateTime::fromSecsSinceEpoch(time.toSecsSinceEpoch(), Qt::UTC);
}

std::optional<QList<BackupInfo>> LibraryBackups::list(QString* error) const
{
    QList<BackupInfo> backups;
    const QFileInfo info(folder());
    if (!info.exists()) {
        return backups;
    }
    if (!info.isReadable() || !info.isDir()) {
        if (error) {
            *error = QStringLiteral("cannot read the folder %1").arg(folder());
        }
        return std::nullopt;
    }
    for (const Listed& listed : listedBackups(folder())) {
        BackupInfo backup;
        backup.name = listed.name.text();
        backup.time = listed.name.time;
        if (listed.record) {
            if (const auto summary = readRecordSummary(recordPath(backup.name), backup.problem)) {
                backup.reason = summary->reason;
                backup.patchCount = summary->patches;
                backup.bytes = summary->bytes;
                backup.missingCount = summary->missing.size();
            }
        } else {
            backup.olderKind = true;
            describeFolder(folder() + QLatin1Char('/') + backup.name, backup);
        }
        // A name met twice (a record and a folder of one second) is listed once: the record.
        if (backups.isEmpty() || backups.constLast().name != backup.name) {
            backups.append(backup);
        }
    }
    return backups;
}

bool LibraryBackups::exists(const QString& name) const
{
    if (!BackupName::parse(name)) {
        return false;
    }
    struct stat st;
    if (::lstat(native(recordPath(name)).constData(), &st) == 0) {
        return true;
    }
    const QFileInfo info(folder() + QLatin1Char('/') + name);
    return info.isDir() && !info.isSymLink();
}

BackupCheck::Outcome LibraryBackups::check(const QString& name) const
{
    BackupCheck session = checkSession();
    return check(name, session);
}

BackupCheck::Outcome LibraryBackups::check(const QString& name, BackupCheck& session) const
{
    if (!exists(name)) {
        return {std::nullopt, {QStringLiteral("there is no backup named \"%1\" in %2").arg(name, folder())}};
    }
    BackupCheck::Outcome outcome = session.check(pathOf(name));
    if (session.foundDamagedStore()) {
        // The next backup must not take the shortcut past a stored file that is gone or changed:
        // it lists the store and writes again what the library still has.
        BackupState::forget(folder());
    }
    return outcome;
}

std::optional<BackupInfo> LibraryBackups::newestWhole() const
{
    BackupCheck session = checkSession();
    for (const BackupInfo& backup : list().value_or(QList<BackupInfo>{})) {
        if (backup.problem.isEmpty() && check(backup.name, session).whole()) {
            return backup;
        }
    }
    return std::nullopt;
}

std::optional<QString> LibraryBackups::newest() const
{
    const QList<Listed> backups = listedBackups(folder());
    if (backups.isEmpty()) {
        return std::nullopt;
    }
    return backups.constFirst().name.text();
}

QString LibraryBackups::nextName() const
{
    const QDateTime time = now();
    // Later than every backup there is, so the newest stays the one made last even when the clock
    // went back.
    if (const auto previous = newest()) {
        const auto last = BackupName::parse(*previous);
        if (last && last->time >= time) {
            return BackupName::format(last->time, last->sequence + 1);
        }
    }
    return BackupName::format(time);
}

void LibraryBackups::removeLeftovers() const
{
    // What an interrupted backup or restore of the older kind left behind: never a backup.
    const QStringList names =
        QDir(folder()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& name : names) {
        if (name.startsWith(kAssemblyPrefix) || name.startsWith(kStagingPrefix)) {
            BackupFiles::removeTree(folder() + QLatin1Char('/') + name);
        }
    }
}

bool LibraryBackups::prepareFolder(QString& error) const
{
    const QFileInfo backupFolder(folder());
    if (!backupFolder.exists() && !BackupFiles::makeDirectory(folder(), error)) {
        return false;
    }
    if (!backupFolder.exists() || (backupFolder.isDir() && !backupFolder.isSymLink())) {
        return true;
    }
    error = QStringLiteral("%1 is not a folder").arg(folder());
    return false;
}

BackupResult LibraryBackups::make(const QString& reason)
{
    BackupResult result = makeUnrotated(reason);
    if (result.status == BackupResult::Status::made) {
        rotate();
    }
    return result;
}

BackupResult LibraryBackups::makeUnrotated(const QString& reason, bool verifyStore)
{
    BackupResult result;
    const DirectoryHandle library(m_directory);
    if (!library.isOpen()) {
        result.error =
            BackupFiles::failure(QStringLiteral("cannot read the folder"), m_directory, library.openError());
        return result;
    }
    const auto scanned = LibraryScan::scan(library.fd(), m_directory, result.error);
    if (!scanned) {
        return result;
    }
    if (!scanned->document && scanned->patches.isEmpty()) {
        result.status = BackupResult::Status::emptyLibrary;
        return result;
    }
    if (!prepareFolder(result.error)) {
        return result;
    }
    const std::optional<QString> previous = newest();
    std::optional<BackupState> known = verifyStore ? std::nullopt : BackupState::load(folder());
    if (known && known->backupName != previous) {
        known.reset();
    }
    QSet<QByteArray> present;
    if (!known && !verifyStore) {
        // Without the shortcut, every file is read again, the store is listed, and the newest
        // record tells whether the library still is what it holds.
        const auto listed = m_store.list(result.error);
        if (!listed) {
            return result;
        }
        present = *listed;
        if (previous) {
            known = stateOfRecord(recordPath(*previous), *previous);
        }
    }

    BackupStoreBatch batch(m_store, std::move(present));
    BackupRecord record;
    record.time = now();
    record.reason = reason;
    BackupState state;
    state.files.reserve(scanned->patches.size());
    record.files.reserve(scanned->patches.size());
    QSet<PatchId> withFile;
    withFile.reserve(scanned->patches.size());
    // Whether every file is one the newest backup found as it is.
    bool allKnown = known.has_value();
    for (const LibraryScan::File& file : scanned->patches) {
        BackupState::File kept{file.stamp, QByteArray()};
        qint64 size = file.stamp.size;
        const auto cached = known ? known->files.constFind(file.name)
                                  : QHash<QByteArray, BackupState::File>::const_iterator();
        if (known && cached != known->files.cend() && cached->stamp == file.stamp &&
            !cached->hash.isEmpty()) {
            // The very file hashed before: nothing to read.
            kept.hash = cached->hash;
        } else {
            allKnown = false;
            const StoredFileReader::Result read =
                StoredFileReader::read(library.fd(), file.name, BackupStore::kLargestFile);
            if (!read.bytes) {
                if (read.problem == QLatin1String("is missing")) {
                    continue; // removed since it was listed: as if it had not been there
                }
                result.error =
                    QStringLiteral("%1/%2 %3").arg(m_directory, QFile::decodeName(file.name), read.problem);
                return result;
            }
            const auto stored = batch.add(*read.bytes, result.error);
            if (!stored) {
                return result;
            }
            kept.hash = stored->hash;
            size = stored->size;
        }
        record.files.append({file.name, kept.hash, size});
        state.files.insert(file.name, kept);
        withFile.insert(file.id);
    }
    state.hasDocument = scanned->document.has_value();
    state.documentStamp = state.hasDocument ? scanned->document->stamp : FileStamp{};
    if (allKnown && known->files.size() == state.files.size() && known->hasDocument == state.hasDocument &&
        known->documentStamp == state.documentStamp && !known->documentHash.isEmpty() == state.hasDocument) {
        // Not one file changed since the newest backup, which stands for the library: nothing is
        // read (the backup at quit of a library left alone).
        result.status = BackupResult::Status::unchanged;
        result.name = known->backupName;
        m_state = std::move(*known);
        return result;
    }
    if (scanned->document) {
        const StoredFileReader::Result read =
            StoredFileReader::read(library.fd(), scanned->document->name, kLargestDocument);
        if (!read.bytes) {
            result.error = QStringLiteral("%1/%2 %3")
                               .arg(m_directory, LibraryStorageManager::kDocumentName, read.problem);
            return result;
        }
        record.document = read.bytes;
    }
    // Which patches have no file is read from the document while the record is packed.
    const QByteArray bytes = record.encode(&state.documentHash, [&] {
        return record.document ? missingPatches(*record.document, withFile) : QList<BackupRecord::Missing>{};
    });
    if (known && known->hasDocument == state.hasDocument && known->documentHash == state.documentHash &&
        known->sameFilesAs(state)) {
        // The library is as the newest backup holds it, which stands for it.
        result.status = BackupResult::Status::unchanged;
        result.name = known->backupName;
        state.backupName = result.name;
        state.save(folder());
        m_state = std::move(state);
        return result;
    }
    const QString name = nextName();
    if (!batch.commit(result.error) ||
        !writeRecord(folder(), name + BackupRecord::kSuffix, bytes, result.error)) {
        return result;
    }
    result.filesStored = batch.written();
    m_madeName = name;
    m_madeFiles = std::move(record.files);
    result.status = BackupResult::Status::made;
    result.name = name;
    state.backupName = name;
    // Only a shortcut for the next backup: one that cannot be written costs that one time.
    state.save(folder());
    m_state = std::move(state);
    return result;
}

void LibraryBackups::rotate()
{
    const auto backups = list();
    if (!backups) {
        return;
    }
    QList<QDateTime> times;
    for (const BackupInfo& b : *backups) {
        times.append(b.time);
    }
    const QList<bool> kept = BackupRotation::keep(times, now());

    // The spans of the stored files take in every kept record they do not cover yet (the one just
    // made, usually), before anything is let go.
    std::optional<StoredFileSpans> spans = StoredFileSpans::load(m_store.folder());
    const bool rebuilt = !spans;
    if (!spans) {
        spans = StoredFileSpans{};
    }
    const qint64 covered = spans->covered;
    QList<qint64> keptKeys;
    bool readable = true;
    for (qsizetype i = 0; i < backups->size() && readable; ++i) {
        if (!kept[i] || backups->at(i).olderKind) {
            continue;
        }
        const qint64 key = StoredFileSpans::keyOf(backups->at(i).name);
        keptKeys.append(key);
        if (key <= covered) {
            continue;
        }
        const auto files = backups->at(i).name == m_madeName ? std::optional(m_madeFiles)
                                                             : recordFiles(recordPath(backups->at(i).name));
        // A record that cannot be read says nothing of what it needs: nothing is let go.
        readable = files.has_value();
        if (files) {
            spans->takeIn(key, *files);
        }
    }
    m_madeFiles.clear();
    m_madeName.clear();

    bool dropped = false;
    for (qsizetype i = 0; i < backups->size(); ++i) {
        if (!kept[i]) {
            const QString path = pathOf(backups->at(i).name);
            if (path.endsWith(BackupRecord::kSuffix)) {
                QFile::remove(path);
            } else {
                BackupFiles::removeTree(path);
            }
            dropped = true;
        }
    }
    // Markers of deleted files older than the daily backups go too, and the file with them when no
    // backup names it.
    const QString deleted = folder() + QLatin1Char('/') + kDeletedFolderName;
    const qint64 oldest = now().addDays(-BackupRotation::kDaysKept).toSecsSinceEpoch();
    QSet<QByteArray> marked;
    QSet<QByteArray> unmarked;
    QSet<QString> expired;
    for (const DeletedFileMarkers::Marker& marker : DeletedFileMarkers::read(deleted)) {
        if (marker.time < oldest) {
            expired.insert(marker.path);
            unmarked.insert(marker.hash);
        } else {
            marked.insert(marker.hash);
        }
    }
    for (const QString& path : std::as_const(expired)) {
        QFile::remove(path);
    }
    if (!readable) {
        return;
    }
    QSet<QByteArray> gone = dropped ? spans->unneeded(keptKeys) : QSet<QByteArray>{};
    for (const QByteArray& hash : std::as_const(unmarked)) {
        if (!spans->spans.contains(hash)) {
            gone.insert(hash);
        }
    }
    if (rebuilt) {
        // Without the index, stored files that no record names (a backup stopped before its
        // record) were never counted: they go now.
        QString ignored;
        for (const QByteArray& hash : m_store.list(ignored).value_or(QSet<QByteArray>{})) {
            if (!spans->spans.contains(hash)) {
                gone.insert(hash);
            }
        }
    }
    for (const QByteArray& hash : std::as_const(gone)) {
        if (marked.contains(hash)) {
            continue;
        }
        QFile::remove(m_store.pathOf(hash));
        spans->spans.remove(hash);
    }
    spans->save(m_store.folder());
}

RestoreResult LibraryBackups::restore(const QString& name)
{
    RestoreResult result;
    if (!exists(name)) {
        result.error = QCoreApplication::translate("LibraryBackups", "there is no backup named \"%1\" in %2")
                           .arg(name, folder());
        return result;
    }
    const BackupCheck::Outcome checked = check(name);
    if (!checked.whole()) {
        result.error = QCoreApplication::translate("LibraryBackups", "the backup %1 is damaged: %2")
                           .arg(name, BackupCheck::describe(checked.problems));
        return result;
    }
    removeLeftovers();
    // The state being replaced is kept first, so the restore can be taken back.
    // Rotation waits until the end: it could let go of the backup being restored.
    BackupResult before = makeUnrotated(reasonBeforeRestoring(name));
    if (before.status == BackupResult::Status::unchanged && before.name != name &&
        !check(before.name).whole()) {
        // The record that stands for the library has lost a stored file since: the restore would
        // take the library's own good copy away and leave nothing to take it back with.
        before = makeUnrotated(reasonBeforeRestoring(name), true);
    }
    if (!before.ok()) {
        result.error = QCoreApplication::translate(
                           "LibraryBackups", "the library could not be backed up before the restore: %1")
                           .arg(before.error);
        return result;
    }
    result.previousState = before.name;
    if (before.name == name) {
        // The library already is that backup.
        result.ok = true;
        result.unchanged = true;
        return result;
    }
    QHash<QString, QByteArray> live;
    if (m_state && before.status != BackupResult::Status::emptyLibrary) {
        live = m_state->hashes();
    }
    if (!BackupRestoreWriter::write(m_directory, *checked.contents, live, checkSession(), result.error)) {
        return result;
    }
    result.ok = true;
    rotate();
    return result;
}

std::optional<BackupStore::Stored> LibraryBackups::keepDeletedFile(const QString& path, PatchId id,
                                                                   QString& error)
{
    auto stored = keepDeletedFileLater(path, id, error);
    if (!stored || !settleDeletedFiles(error)) {
        return std::nullopt;
    }
    return stored;
}

std::optional<BackupStore::Stored> LibraryBackups::keepDeletedFileLater(const QString& path, PatchId id,
                                                                        QString& error)
{
    if (!prepareFolder(error)) {
        return std::nullopt;
    }
    const QString markers = folder() + QLatin1Char('/') + kDeletedFolderName;
    if (!QFileInfo(markers).isDir() && !BackupFiles::makeDirectory(markers, error)) {
        return std::nullopt;
    }
    if (!m_deletes) {
        // The markers say when (the backups' own clock, as rotation reads it); one time for the
        // whole batch.
        m_deletes = std::make_unique<DeletedFileBatch>(m_store, markers, now().toSecsSinceEpoch());
    }
    return m_deletes->add(path, id, error);
}

bool LibraryBackups::settleDeletedFiles(QString& error)
{
    if (!m_deletes) {
        return true;
    }
    if (!m_deletes->commit(error)) {
        // Kept: the next settle tries the barrier again.
        return false;
    }
    m_deletes.reset();
    return true;
}

std::optional<QByteArray> LibraryBackups::deletedFile(PatchId id) const
{
    QList<DeletedFileMarkers::Marker> markers;
    for (DeletedFileMarkers::Marker& marker :
         DeletedFileMarkers::read(folder() + QLatin1Char('/') + kDeletedFolderName)) {
        if (marker.id == id) {
            markers.append(std::move(marker));
        }
    }
    // The newest first; of the same time, the later line of a log.
    std::reverse(markers.begin(), markers.end());
    std::stable_sort(markers.begin(), markers.end(),
                     [](const DeletedFileMarkers::Marker& a, const DeletedFileMarkers::Marker& b) {
                         return a.time > b.time;
                     });
    for (const DeletedFileMarkers::Marker& marker : std::as_const(markers)) {
        const QFileInfo stored(m_store.pathOf(marker.hash));
        if (!stored.isFile()) {
            continue;
        }
        BackupStore::ReadBack back = m_store.read(marker.hash, stored.size());
        if (back.bytes) {
            return back.bytes;
        }
    }
    return std::nullopt;
}

QString LibraryBackups::reasonBeforeImporting(const QStringList& paths)
{
    if (paths.isEmpty()) {
        return QStringLiteral("before an import");
    }
    const QString first = QFileInfo(paths.constFirst()).fileName();
    if (paths.size() == 1) {
        return QStringLiteral("before importing %1").arg(first);
    }
    return QStringLiteral("before importing %1 and %2 more").arg(first).arg(paths.size() - 1);
}

QString LibraryBackups::reasonBeforeDeleting(qsizetype patches)
{
    return patches == 1 ? QStringLiteral("before deleting 1 patch")
                        : QStringLiteral("before deleting %1 patches").arg(patches);
}

QString LibraryBackups::reasonBeforeRestoring(const QString& name)
{
    return QStringLiteral("before restoring %1").arg(name);
}
