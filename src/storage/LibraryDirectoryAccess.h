// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/LibraryDocument.h"
#include "library/LibraryDocumentEncoder.h"
#include "library/PatchId.h"
#include "storage/PatchFileIndex.h"
#include "storage/loading/PatchFileProblem.h"
#include "storage/loading/PatchFilesLoad.h"

#include <QHash>
#include <QString>
#include <QStringList>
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

    void save(const LibraryDocument& library, StorageOutcome& outcome);
    void encodeLibrary(const LibraryDocument& library, StorageOutcome& outcome);
    std::pair<bool, int> savePatches(const LibraryDocument& library, StorageOutcome& outcome);
    // As savePatches, also giving the positions of the patches whose file could not be written.
    std::pair<bool, int> storePatches(const LibraryDocument& library, StorageOutcome& outcome,
                                      QList<qsizetype>& unstored);

    // The library document alone; nothing when there is none ("New library") or it cannot be
    // decoded (readError).
    std::optional<LibraryDocument> readDocument(StorageOutcome& outcome);
    // The document and every patch file; a patch whose file does not load keeps its record,
    // without blocks, and is described in `problems`.
    std::unique_ptr<RavloLibrary> decodeLibrary(StorageOutcome& outcome,
                                                QList<PatchFileProblem>* problems = nullptr);
    std::pair<bool, int> loadPatches(RavloLibrary& library, QList<PatchFileProblem>* problems = nullptr);
    static QList<PatchFilesLoad::Record> recordsOf(const QList<RavloPatch>& patches);
    QString directory() const { return m_directory; }
    FileSystem& fileSystem() const { return m_fileSystem; }

    // Times the directory has been listed.
    int listings() const { return m_index.listings(); }

private:
    // Renames the patch's files to the expected name; keeps `files` in step.
    void renameFiles(const QString& expected, QStringList& files, StorageOutcome& outcome);
    // The document text (valid until the next encoding), or nothing after "cannot encode library".
    const QByteArray* encode(const LibraryDocument& library, StorageOutcome& outcome);
    void writeDocument(const QByteArray& text, StorageOutcome& outcome);
    // Keeps a copy of a document that could not be read or decoded before it is replaced.
    bool keepUnreadableDocument();

    FileSystem& m_fileSystem;
    QString m_directory;
    PatchFileIndex m_index;
    // Set when the document on disk could not be read or decoded: the next save keeps it first.
    bool m_keepDocument = false;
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
};
