// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/LibraryDocument.h"
#include "library/LibraryDocumentEncoder.h"
#include "library/PatchId.h"
#include "storage/PatchFileIndex.h"
#include "storage/loading/PatchFileProblem.h"
#include "storage/loading/PatchFilesLoad.h"
#include "storage/sync/DocumentBase.h"
#include "storage/sync/SharedBaseRecords.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class DirectoryReader;
class FileSystem;
class RavloLibrary;

// What the disk operations of the library storage report back to it.
struct StorageOutcome
{
    bool writeError = false;
    bool readError = false;
    // The system's reason for the first write that failed ("No space left on device"), when known.
    QString reason;
    // Nothing was written: the document on disk could not be read and is kept as it is.
    bool held = false;
};

// A library document that is there but could not be read or decoded. Nothing is written over it,
// nor any patch file touched, until it is released: its records may be the whole library.
struct DocumentHold
{
    // What is wrong, for the user ("ravlolibrary.json cannot be decoded: ...").
    QString problem;
    // The name of the copy of its bytes kept beside it, if one could be made.
    QString keptAs;
};

// The disk work of the library storage, without any state of the run beyond the directory: used
// by the storage on the main thread and by its worker, never by both at once.
class LibraryDirectoryAccess
{
public:
    static inline const QString kUnreadableDocumentName = QStringLiteral("ravlolibrary.unreadable.json");

    LibraryDirectoryAccess(FileSystem& fileSystem, const QString& directory);

    QString pathOf(const QString& name) const;
    // A location as diagnostics name it: a file URL.
    static QString locationText(const QString& path);

    QStringList pathsForPatch(PatchId patchID, StorageOutcome& outcome);
    void renameIfNeeded(PatchId patchID, const QString& patchName, StorageOutcome& outcome);
    void remove(PatchId patchID, StorageOutcome& outcome);

    // With `whole`, a save that cannot write every new patch file writes no document and keeps
    // none of its new files (an import is all or nothing); otherwise the document names the
    // patches whose file is there. Either way, new files that no written document names are
    // removed again.
    void save(const LibraryDocument& library, StorageOutcome& outcome, bool whole = false);
    void encodeLibrary(const LibraryDocument& library, StorageOutcome& outcome);
    std::pair<bool, int> savePatches(const LibraryDocument& library, StorageOutcome& outcome);
    // As savePatches, also giving the positions of the patches whose file could not be written.
    std::pair<bool, int> storePatches(const LibraryDocument& library, StorageOutcome& outcome,
                                      QList<qsizetype>& unstored,
                                      QList<std::pair<qsizetype, QString>>* placed = nullptr);

    // The library document alone; nothing when there is none ("New library") or it cannot be
    // decoded (readError).
    std::optional<LibraryDocument> readDocument(StorageOutcome& outcome);
    // The document and every patch file; a patch whose file does not load keeps its record,
    // without blocks, and is described in `problems`.
    std::unique_ptr<RavloLibrary> decodeLibrary(StorageOutcome& outcome,
                                                QList<PatchFileProblem>* problems = nullptr);
    std::pair<bool, int> loadPatches(RavloLibrary& library, QList<PatchFileProblem>* problems = nullptr);
    // The document's records without reading any patch file: a patch's file is read when its
    // blocks are needed (RavloLibrary::requireBlocksOf). The library must not outlive this
    // access. Nothing when there is no library or it holds no patch.
    std::unique_ptr<RavloLibrary> decodeRecords(StorageOutcome& outcome);
    static QList<PatchFilesLoad::Record> recordsOf(const QList<RavloPatch>& patches);
    QString directory() const { return m_directory; }
    // Set by a read that found a document it could not read or decode; cleared by one that reads
    // it, or by release().
    const std::optional<DocumentHold>& hold() const { return m_hold; }
    // Lets saves write a new document: a copy of the held one's bytes is kept first (or, when it
    // cannot be read, the file itself moved aside). False, still held, when neither can be done.
    bool release();
    // Whether a read that finds an undecodable document keeps a copy of its bytes at once (the
    // application does; a command that only refuses leaves the folder as it is).
    void setKeepsCopies(bool keep) { m_keepsCopies = keep; }
    // Why a write was refused while the document is held.
    QString heldReason() const;
    FileSystem& fileSystem() const { return m_fileSystem; }

    // The document as this program last read or wrote it here (see DocumentBase). A merge of a
    // document changed elsewhere sets the one it merged, since that is what the next write
    // replaces.
    const DocumentBase& documentBase() const { return m_base; }
    // `bytes`: the document's, when the caller has them (see setBaseKeeper).
    void setDocumentBase(DocumentBase base, const QByteArray* bytes = nullptr, bool written = false);
    // Told of every new base, with the document's bytes where they are at hand: keeps it beyond
    // the run (see StoredDocumentBase).
    using BaseKeeper = std::function<void(const DocumentBase& base, const QByteArray* bytes, bool written)>;
    void setBaseKeeper(BaseKeeper keeper) { m_keepBase = std::move(keeper); }
    // After the patch files are read: the base shares the library's records while they are still
    // the ones it holds (see SharedBaseRecords).
    void shareBaseRecords(const QList<RavloPatch>& patches) { SharedBaseRecords::share(m_base, patches); }
    // The name of a document the last save found in its place and kept (someone else's write
    // since the base), once: the caller merges it.
    QString takeUnmergedCopy() { return std::exchange(m_unmergedCopy, QString()); }

    // Where a patch file goes instead of being removed (the backup store); false when it could not
    // be kept there, and the file is then removed as before.
    using DeletedFileKeeper = std::function<bool(const QString& path, PatchId id)>;
    void setDeletedFileKeeper(DeletedFileKeeper keeper) { m_keepDeleted = std::move(keeper); }
    // Makes the files the keeper took durable where they went; called before every document
    // write, which must not stop naming a patch before its file is safe. False (with the reason)
    // fails the write.
    using DeletedFileSettler = std::function<bool(QString& error)>;
    void setDeletedFileSettler(DeletedFileSettler settler) { m_settleDeleted = std::move(settler); }

    // Times the directory has been listed.
    int listings() const { return m_index.listings(); }

private:
    // Renames the patch's files to the expected name; keeps `files` in step.
    void renameFiles(const QString& expected, QStringList& files, StorageOutcome& outcome);
    // The document text (valid until the next encoding), or nothing after "cannot encode library".
    const QByteArray* encode(const LibraryDocument& library, StorageOutcome& outcome);
    bool writeDocument(const QByteArray& text, const LibraryDocument& library, StorageOutcome& outcome);
    bool writeDocumentOf(const LibraryDocument& library, StorageOutcome& outcome);
    // Moves aside a document that is no regular file (a FIFO, a device) before it is replaced.
    bool keepUnreadableDocument();
    // Refuses a write while the document is held; true when it may go on.
    bool mayWrite(StorageOutcome& outcome);
    void holdDocument(const QString& problem, const QByteArray* bytes);
    // Removes the new files a save placed once it turns out it cannot name them.
    void withdraw(const QList<std::pair<qsizetype, QString>>& placed);

    FileSystem& m_fileSystem;
    QString m_directory;
    PatchFileIndex m_index;
    // Set when the document on disk is no regular file: the next save moves it aside first.
    bool m_keepDocument = false;
    std::optional<DocumentHold> m_hold;
    bool m_keepsCopies = false;
    // The patches the last save found or wrote under their name, by position, and the generation
    // of the index they were found at.
    struct FiledPatch
    {
        PatchId id = 0;
        QString name;
        bool valid = false;
    };
    QList<FiledPatch> m_filed;
    quint64 m_filedGeneration = ~quint64(0);
    // Keeps the text of every patch written, for the next save to reuse.
    LibraryDocumentEncoder m_encoder;
    DeletedFileKeeper m_keepDeleted;
    DeletedFileSettler m_settleDeleted;
    BaseKeeper m_keepBase;
    DocumentBase m_base;
    QString m_unmergedCopy;
    // The fingerprint of an unreadable document whose bytes were kept already: not kept twice.
    QByteArray m_keptUnreadable;
};
