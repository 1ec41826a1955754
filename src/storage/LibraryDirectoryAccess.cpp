// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/LibraryDirectoryAccess.h"

#include "format/Diagnostics.h"
#include "format/SPresetFile.h"
#include "library/RavloLibrary.h"
#include "storage/DirectoryReader.h"
#include "storage/ExistingPatchFiles.h"
#include "storage/FileBatch.h"
#include "storage/FileSystem.h"
#include "storage/LibraryStorageManager.h"
#include "storage/guard/UnreadableDocumentCopy.h"
#include "storage/sync/ConflictCopyName.h"

#include <QDateTime>
#include <QFile>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <sys/stat.h>

namespace {

// Runs one step of a save; when it fails, keeps the system's reason for the first failure (a full
// disk, a read-only medium) so that the user is told why, not only that.
template <typename Step> bool attempt(StorageOutcome& outcome, Step step)
{
    errno = 0;
    const bool ok = step();
    if (!ok && outcome.reason.isEmpty() && errno != 0) {
        outcome.reason = QString::fromLocal8Bit(std::strerror(errno));
    }
    return ok;
}

} // namespace

LibraryDirectoryAccess::LibraryDirectoryAccess(FileSystem& fileSystem, const QString& directory)
    : m_fileSystem(fileSystem), m_directory(directory), m_index(fileSystem, directory)
{}

QString LibraryDirectoryAccess::pathOf(const QString& name) const
{
    return m_directory + QLatin1Char('/') + name;
}

QString LibraryDirectoryAccess::locationText(const QString& path)
{
    return QUrl::fromLocalFile(path).toString();
}

QStringList LibraryDirectoryAccess::pathsForPatch(PatchId patchID, StorageOutcome& outcome)
{
    const auto* files = m_index.files();
    if (!files) {
        outcome.writeError = true;
        return {};
    }
    return files->value(patchID);
}

void LibraryDirectoryAccess::renameFiles(const QString& expected, QStringList& files, StorageOutcome& outcome)
{
    // Once a file of the patch has the name, any other is a spare copy (a file written after a
    // rename failed): moving it onto the name would fail on every save from then on.
    bool named = files.contains(expected);
    for (QString& name : files) {
        if (named || name == expected) {
            continue;
        }
        if (!m_fileSystem.moveFile(pathOf(name), pathOf(expected))) {
            Diagnostics::line(Diagnostics::Topic::storage,
                              QStringLiteral("Error renaming item ") + locationText(pathOf(name)));
            outcome.writeError = true;
            continue;
        }
        // `files` is the index's own list: it follows the rename here.
        name = expected;
        m_index.renamedInPlace();
        named = true;
    }
    if (!named || files.size() < 2 || !m_keepDeleted) {
        return;
    }
    // One id keeps one file: the others (a name a sync tool brought back, a copy left by a failed
    // rename) go into the backup store, since the named one is there to stay.
    const std::optional<PatchId> id = LibraryStorageManager::patchIdOfFileName(expected);
    const QStringList spares = files; // a copy: removed() changes the index's own list
    for (const QString& spare : spares) {
        if (spare != expected && id && m_keepDeleted(pathOf(spare), *id)) {
            m_index.removed(spare);
        }
    }
}

void LibraryDirectoryAccess::renameIfNeeded(PatchId patchID, const QString& patchName,
                                            StorageOutcome& outcome)
{
    if (!mayWrite(outcome)) {
        return;
    }
    auto* files = m_index.files();
    if (!files) {
        outcome.writeError = true;
        return;
    }
    const auto found = files->find(patchID);
    if (found != files->end()) {
        renameFiles(LibraryStorageManager::patchFileName(patchID, patchName), *found, outcome);
    }
}

void LibraryDirectoryAccess::remove(PatchId patchID, StorageOutcome& outcome)
{
    if (!mayWrite(outcome)) {
        return;
    }
    for (const QString& name : pathsForPatch(patchID, outcome)) {
        // Into the backup store, so a merge that brings the patch back finds its bytes.
        if (m_keepDeleted && m_keepDeleted(pathOf(name), patchID)) {
            m_index.removed(name);
            continue;
        }
        if (!m_fileSystem.removeFile(pathOf(name))) {
            Diagnostics::line(Diagnostics::Topic::storage, QStringLiteral("Could not remove file ") + name);
            outcome.writeError = true;
            continue;
        }
        m_index.removed(name);
    }
}

void LibraryDirectoryAccess::setDocumentBase(DocumentBase base, const QByteArray* bytes, bool written)
{
    m_base = std::move(base);
    if (m_keepBase) {
        m_keepBase(m_base, bytes, written);
    }
}

const QByteArray* LibraryDirectoryAccess::encode(const LibraryDocument& library, StorageOutcome& outcome)
{
    try {
        return &m_encoder.encode(library);
    } catch (const std::exception&) {
        // The encoder may hold a half-made text: the next save starts afresh.
        m_encoder = LibraryDocumentEncoder();
        Diagnostics::line(Diagnostics::Topic::storage, "cannot encode library");
        outcome.writeError = true;
        return nullptr;
    }
}

bool LibraryDirectoryAccess::keepUnreadableDocument()
{
    if (!m_keepDocument) {
        return true;
    }
    const QString document = pathOf(LibraryStorageManager::kDocumentName);
    if (m_fileSystem.existence(document) == FileExistence::none ||
        UnreadableDocumentCopy::moveAside(m_fileSystem, m_directory, document)) {
        m_keepDocument = false;
        return true;
    }
    return false;
}

bool LibraryDirectoryAccess::mayWrite(StorageOutcome& outcome)
{
    if (!m_hold) {
        return true;
    }
    Diagnostics::line(Diagnostics::Topic::storage, "Library document unreadable: nothing written");
    outcome.writeError = true;
    outcome.held = true;
    if (outcome.reason.isEmpty()) {
        outcome.reason = heldReason();
    }
    return false;
}

QString LibraryDirectoryAccess::heldReason() const
{
    return QStringLiteral("the library document of %1 cannot be read").arg(m_directory);
}

void LibraryDirectoryAccess::holdDocument(const QString& problem, const QByteArray* bytes)
{
    DocumentHold hold{problem, {}};
    if (bytes && m_keepsCopies) {
        // At once, not at the next save: whatever fails from here on, the bytes are kept.
        if (const auto kept = UnreadableDocumentCopy::keep(m_fileSystem, m_directory, *bytes)) {
            hold.keptAs = *kept;
        } else {
            Diagnostics::line(Diagnostics::Topic::storage, "Cannot keep a copy of the library document");
        }
    }
    m_hold = hold;
}

bool LibraryDirectoryAccess::release()
{
    if (!m_hold) {
        return true;
    }
    const QString document = pathOf(LibraryStorageManager::kDocumentName);
    // The document as it is now: it may have changed since it was read.
    if (m_fileSystem.existence(document) != FileExistence::none) {
        const auto bytes = m_fileSystem.readFile(document);
        const auto kept = bytes ? UnreadableDocumentCopy::keep(m_fileSystem, m_directory, *bytes)
                                : UnreadableDocumentCopy::moveAside(m_fileSystem, m_directory, document);
        if (!kept) {
            return false;
        }
        // Kept once: the save that replaces it need not keep it again.
        m_keptUnreadable = bytes ? DocumentBase::fingerprintOf(*bytes) : QByteArray();
        m_hold->keptAs = *kept;
    }
    m_hold.reset();
    m_keepDocument = false;
    return true;
}

bool LibraryDirectoryAccess::writeDocument(const QByteArray& text, const LibraryDocument& library,
                                           StorageOutcome& outcome)
{
    // The new document is swapped in with whatever stands there: a document another program put
    // in place after this one last read or wrote it is kept under a name of its own and merged,
    // never overwritten unseen.
    bool kept = false;
    const auto someoneElses = [this, &kept](const QByteArray& old) {
        // Another size is another document: no need to hash it.
        const bool sizeMatches = old.size() == DocumentBase::sizeOf(m_base.fingerprint) ||
                                 old.size() == DocumentBase::sizeOf(m_keptUnreadable);
        const QByteArray fingerprint = sizeMatches ? DocumentBase::fingerprintOf(old) : QByteArray();
        kept = !sizeMatches || (fingerprint != m_base.fingerprint && fingerprint != m_keptUnreadable);
        return kept;
    };
    QString unsettled;
    if (m_settleDeleted && !m_settleDeleted(unsettled)) {
        Diagnostics::line(Diagnostics::Topic::storage,
                          QStringLiteral("Cannot keep deleted patch files: ") + unsettled);
        if (outcome.reason.isEmpty()) {
            outcome.reason = unsettled;
        }
        outcome.writeError = true;
        return false;
    }
    const QString keptName = ConflictCopyName::unmergedDocumentName(QDateTime::currentMSecsSinceEpoch());
    std::optional<DocumentStamp> stamp;
    if (!attempt(outcome, [&] { return keepUnreadableDocument(); }) || !attempt(outcome, [&] {
            return m_fileSystem.exchangeFile(pathOf(LibraryStorageManager::kDocumentName), text, someoneElses,
                                             keptName, &stamp);
        })) {
        Diagnostics::line(Diagnostics::Topic::storage, "cannot encode library");
        outcome.writeError = true;
        return false;
    }
    if (kept) {
        Diagnostics::line(Diagnostics::Topic::storage,
                          QStringLiteral("Kept a library document changed elsewhere as ") + keptName);
        m_unmergedCopy = keptName;
    }
    m_keptUnreadable.clear();
    setDocumentBase(DocumentBase{stamp, DocumentBase::fingerprintOf(text), library}, &text, true);
    return true;
}

bool LibraryDirectoryAccess::writeDocumentOf(const LibraryDocument& library, StorageOutcome& outcome)
{
    const QByteArray* text = encode(library, outcome);
    return text && writeDocument(*text, library, outcome);
}

void LibraryDirectoryAccess::encodeLibrary(const LibraryDocument& library, StorageOutcome& outcome)
{
    if (mayWrite(outcome)) {
        writeDocumentOf(library, outcome);
    }
}

void LibraryDirectoryAccess::withdraw(const QList<std::pair<qsizetype, QString>>& placed)
{
    for (const auto& [i, name] : placed) {
        // A file that cannot be removed stays; it carries its id, so a later save of the patch
        // finds it instead of writing another.
        if (m_fileSystem.removeFile(pathOf(name))) {
            m_index.removed(name);
            if (i < m_filed.size()) {
                m_filed[i].valid = false;
            }
        }
    }
}

void LibraryDirectoryAccess::save(const LibraryDocument& library, StorageOutcome& outcome, bool whole)
{
    Diagnostics::line(Diagnostics::Topic::storage, "Saving in progress...");
    if (!mayWrite(outcome)) {
        return;
    }
    // The patch files go first and the document last, and the document names only patches whose
    // file is there: whenever a save stops or fails, every patch of the document on disk loads (a
    // file whose rename did not happen is found by its id).
    QList<qsizetype> unstored;
    QList<std::pair<qsizetype, QString>> placed;
    auto [ok, n] = storePatches(library, outcome, unstored, &placed);
    bool named = false;
    if (unstored.isEmpty()) {
        named = writeDocumentOf(library, outcome);
    } else if (!whole) {
        LibraryDocument stored = library;
        for (auto it = unstored.crbegin(); it != unstored.crend(); ++it) {
            stored.patches.removeAt(*it);
        }
        named = writeDocumentOf(stored, outcome);
    }
    if (!named && !placed.isEmpty()) {
        // No document names them: they would be files of patches no record knows.
        withdraw(placed);
        n = 0;
    }
    if (ok) {
        Diagnostics::line(Diagnostics::Topic::storage, "Saving done " + std::to_string(n) + " patches");
    } else {
        Diagnostics::line(Diagnostics::Topic::storage, "Error: " + std::to_string(n) +
                                                           " patches stored out of " +
                                                           std::to_string(library.count()));
        outcome.writeError = true;
    }
}

std::pair<bool, int> LibraryDirectoryAccess::savePatches(const LibraryDocument& library,
                                                         StorageOutcome& outcome)
{
    QList<qsizetype> unstored;
    return storePatches(library, outcome, unstored);
}

std::pair<bool, int> LibraryDirectoryAccess::storePatches(const LibraryDocument& library,
                                                          StorageOutcome& outcome, QList<qsizetype>& unstored,
                                                          QList<std::pair<qsizetype, QString>>* placedFiles)
{
    if (!mayWrite(outcome)) {
        return {false, 0};
    }
    if (library.count() == 0) {
        Diagnostics::line(Diagnostics::Topic::storage, "Nothing to save in library");
        return {true, 0};
    }
    // One listing at most serves every patch: a save of a large library costs one pass over the
    // directory, not one per patch, and none when the directory's changes are followed. Every
    // entry that could stand at a patch's file name carries the patch's id at its end, so the
    // entries grouped by id also tell what exists.
    PatchFileIndex::FilesById* const files = m_index.files();
    if (!files) {
        outcome.writeError = true;
    }

    // What the last save found stays true while the files have not changed since: a patch at the
    // same position with the same id and the very same name still has its file.
    const bool recent = files && m_filedGeneration == m_index.generation();
    m_filed.resize(library.patches.size());
    // The new files are written together and made durable with one barrier before any of them
    // takes its name; the document, written after this, names only those that did.
    const std::unique_ptr<FileBatch> batch = m_fileSystem.startBatch(m_directory);
    QList<std::pair<qsizetype, QString>> added;
    ExistingPatchFiles existing(m_fileSystem, m_base.document);
    int n = 0;
    bool ok = true;
    for (qsizetype i = 0; i < library.patches.size(); ++i) {
        const RavloPatch& patch = library.patches.at(i);
        FiledPatch& filed = m_filed[i];
        if (recent && filed.valid && filed.id == patch.id &&
            LibraryDocumentEncoder::sameStorage(filed.name, patch.name)) {
            continue;
        }
        filed = FiledPatch{patch.id, patch.name, false};
        const QString expected = LibraryStorageManager::patchFileName(patch.id, patch.name);
        bool exists = false;
        if (files) {
            const auto found = files->find(patch.id);
            if (found != files->end()) {
                renameFiles(expected, *found, outcome);
                exists = found->contains(expected);
            }
        } else {
            exists = m_fileSystem.existence(pathOf(expected)) != FileExistence::none;
        }
        const ExistingPatchFiles::Verdict verdict =
            exists ? existing.of(patch, pathOf(expected)) : ExistingPatchFiles::Verdict::itsFile;
        if (verdict == ExistingPatchFiles::Verdict::otherFile) {
            // Nothing is ever written over a file of the library: the user has to look at it.
            outcome.reason =
                QStringLiteral("%1 already exists with other contents and is kept as it is").arg(expected);
            ok = false;
            unstored.append(i);
            continue;
        }
        if (exists && verdict == ExistingPatchFiles::Verdict::itsFile) {
            filed.valid = true;
            continue;
        }
        if (!patch.patchData) {
            // A patch whose file could not be loaded (or is still being read) has no blocks to
            // write: its record stays in the document, and whatever is on disk stays as it is.
            continue;
        }
        const bool written = attempt(outcome, [&] {
            return batch ? batch->add(patch, expected) : m_fileSystem.writePatchFile(patch, pathOf(expected));
        });
        if (!written) {
            if (errno == EEXIST) {
                // Nothing is ever written over a file of the library: the user has to look at it.
                outcome.reason = QStringLiteral("%1 already exists with other contents and is kept as it is")
                                     .arg(expected);
            }
            ok = false;
            unstored.append(i);
        } else if (batch) {
            added.append({i, expected});
        } else {
            ++n;
            m_index.added(expected);
            filed.valid = true;
        }
    }
    if (!added.isEmpty()) {
        const bool synced = attempt(outcome, [&] { return batch->sync(); });
        QList<std::pair<qsizetype, QString>> placed;
        for (const auto& [i, name] : added) {
            // A structured binding cannot be captured by clang 14: the lambda takes a reference.
            const QString& placing = name;
            if (synced && attempt(outcome, [&] { return batch->place(placing); })) {
                m_index.added(name);
                if (batch->created(placing)) {
                    placed.append({i, name});
                } else {
                    // The very file this save would have made was there already: it is the
                    // patch's file, and no failure later takes it back.
                    m_filed[i].valid = true;
                }
            } else {
                ok = false;
                unstored.append(i);
            }
        }
        // A name that may not survive a power cut is not one the document may rely on.
        const bool durable = placed.isEmpty() || attempt(outcome, [&] { return batch->syncDirectory(); });
        for (const auto& [i, name] : placed) {
            if (durable) {
                ++n;
                m_filed[i].valid = true;
            } else {
                ok = false;
                unstored.append(i);
            }
        }
        if (!durable) {
            withdraw(placed);
        } else if (placedFiles) {
            *placedFiles = placed;
        }
        std::sort(unstored.begin(), unstored.end());
    }
    m_filedGeneration = m_index.generation();
    return {ok, n};
}

std::optional<LibraryDocument> LibraryDirectoryAccess::readDocument(StorageOutcome& outcome)
{
    Diagnostics::line(Diagnostics::Topic::storage, "Loading library from directory");
    const QString document = pathOf(LibraryStorageManager::kDocumentName);
    // Before the read: a document replaced in between shows as changed at the next look.
    const std::optional<DocumentStamp> stamp = DocumentStamp::of(document);
    errno = 0;
    const auto text = m_fileSystem.readFile(document);
    if (!text) {
        const int error = errno != 0 ? errno : EIO;
        m_base = DocumentBase{};
        Diagnostics::line(Diagnostics::Topic::storage, "New library");
        struct stat status;
        if (::stat(QFile::encodeName(document).constData(), &status) == 0 && S_ISREG(status.st_mode)) {
            // A file whose bytes cannot be had (its permissions, a failing disk) may still hold the
            // whole library: it is no new library to write over.
            outcome.readError = true;
            holdDocument(
                QStringLiteral("%1 cannot be read: %2")
                    .arg(LibraryStorageManager::kDocumentName, QString::fromLocal8Bit(std::strerror(error))),
                nullptr);
            return std::nullopt;
        }
        // Something that holds no document (a FIFO, a device, a folder) is moved aside by the next
        // save.
        m_keepDocument = m_fileSystem.existence(document) != FileExistence::none;
        m_hold.reset();
        return std::nullopt;
    }
    std::string error;
    auto decoded = LibraryDocument::read(*text, &error);
    if (!decoded) {
        Diagnostics::line(Diagnostics::Topic::storage, "Cannot decode library");
        outcome.readError = true;
        holdDocument(QStringLiteral("%1 cannot be decoded (%2 bytes): %3")
                         .arg(LibraryStorageManager::kDocumentName)
                         .arg(text->size())
                         .arg(QString::fromStdString(error)),
                     &*text);
        return std::nullopt;
    }
    m_keepDocument = false;
    m_hold.reset();
    setDocumentBase(DocumentBase{stamp, DocumentBase::fingerprintOf(*text), *decoded}, &*text);
    return decoded;
}

QList<PatchFilesLoad::Record> LibraryDirectoryAccess::recordsOf(const QList<RavloPatch>& patches)
{
    QList<PatchFilesLoad::Record> records;
    records.reserve(patches.size());
    for (const RavloPatch& patch : patches) {
        records.append({patch.id, patch.name});
    }
    return records;
}

std::unique_ptr<RavloLibrary> LibraryDirectoryAccess::decodeLibrary(StorageOutcome& outcome,
                                                                    QList<PatchFileProblem>* problems)
{
    const auto decoded = readDocument(outcome);
    if (!decoded) {
        return nullptr;
    }
    auto library = RavloLibrary::fromDocument(*decoded);
    const auto [ok, n] = loadPatches(*library, problems);
    if (ok) {
        return library;
    }
    Diagnostics::line(Diagnostics::Topic::storage, "Incomplete library loading: " + std::to_string(n) +
                                                       " out of " + std::to_string(decoded->patches.size()));
    // A patch whose file could not be loaded keeps its record: it is written back by every save,
    // and loads again once its file is repaired.
    if (library->count() == 0) {
        return nullptr;
    }
    return library;
}

std::unique_ptr<RavloLibrary> LibraryDirectoryAccess::decodeRecords(StorageOutcome& outcome)
{
    const auto decoded = readDocument(outcome);
    if (!decoded) {
        return nullptr;
    }
    auto library = RavloLibrary::fromDocument(*decoded);
    if (library->count() == 0) {
        return nullptr;
    }
    auto reader =
        std::make_shared<PatchFilesLoad>(m_fileSystem, m_directory, QList<PatchFilesLoad::Record>{});
    RavloLibrary* target = library.get();
    library->setBlockSource([reader, target](qsizetype index) {
        const RavloPatch& patch = target->patches().at(index);
        const PatchFilesLoad::Outcome read = reader->read({patch.id, patch.name}, nullptr);
        for (const QString& line : read.lines) {
            Diagnostics::line(Diagnostics::Topic::storage, line);
        }
        if (read.file) {
            target->attachBlocksAt(index, *read.file);
        }
    });
    return library;
}

std::pair<bool, int> LibraryDirectoryAccess::loadPatches(RavloLibrary& library,
                                                         QList<PatchFileProblem>* problems)
{
    if (library.patches().isEmpty()) {
        Diagnostics::line(Diagnostics::Topic::storage, "Nothing to load into library");
        return {false, 0};
    }
    PatchFilesLoad load(m_fileSystem, m_directory, recordsOf(library.patches()));
    load.start();
    load.wait();
    PatchFilesLoad::Applied applied = load.applyTo(library);
    library.saveOrder();
    const bool ok = applied.loaded == library.patches().size();
    if (problems) {
        *problems = std::move(applied.problems);
    }
    return {ok, applied.loaded};
}
