// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryDocument.h"
#include "storage/sync/DocumentBase.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The merge base kept across runs on this machine: the document as this program last read or
// wrote it here, in Backups (which sync tools are told to leave alone, so it is never synced). A
// document changed while no window was open, or a conflict copy found at the start, then merges
// three-way against it instead of two-way.
//
// Kept as a second name of the document file itself (a hard link), named by the document's
// fingerprint: a save costs a link and a rename, not a second document written; every writer of
// this program and the sync tools replace the document by a rename, so the kept file stays as it
// was. One that was changed in place no longer gives its name's fingerprint and is not used. Where
// the file system has no hard links, the bytes are written instead, compressed, through the
// checked writers. A base lost to a power cut is an older one, which merges as well, only with more
// changes to take in.
class StoredDocumentBase
{
public:
    static inline const QString kFolderName = QStringLiteral("Merge base");

    explicit StoredDocumentBase(const QString& libraryDirectory);

    QString folder() const { return m_folder; }

    // Keeps `base` when it is not the one kept already. `documentPath` is the document file the
    // base was read from or written to; it is taken only while it is still the file the base's
    // stamp names. `bytes`, when given, are the document's bytes, for a file system without links.
    // Only a write makes the folder: a program that only reads the library leaves it as it is.
    void keep(const DocumentBase& base, const QString& documentPath, const QByteArray* bytes, bool written);

    // The base that was kept when this storage started, given once (its file stays until then):
    // `current` itself (the base of the document read since) when it is the same document, else
    // read back, checked against its fingerprint and decoded. Nothing when none was kept or it
    // cannot be used.
    struct StartBase
    {
        LibraryDocument document;
        bool sameAsCurrent = false;
    };
    std::optional<StartBase> takeStartBase(const DocumentBase& current);

private:
    bool linkDocument(const DocumentBase& base, const QString& documentPath, const QString& name);
    void removeAllBut(const QString& name);

    QString m_folder;
    QByteArray m_kept;
    // The name of the base found at the start, kept until takeStartBase().
    QString m_startName;
};
