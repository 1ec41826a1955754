// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryDocument.h"
#include "storage/sync/DocumentStamp.h"

#include <QByteArray>
#include <optional>

// The library document as this program last read or wrote it on this machine: what it knows to
// be on disk, so that a document someone else put there is told apart from its own, and the base
// that a change made elsewhere is merged against.
struct DocumentBase
{
    // The file's stamp when it was read (taken before the read) or written (taken before its
    // rename); nothing when unknown.
    std::optional<DocumentStamp> stamp;
    // fingerprint() of its bytes; empty while no document has been read or written.
    QByteArray fingerprint;
    // The document itself, as decoded or as written.
    std::optional<LibraryDocument> document;

    bool known() const { return !fingerprint.isEmpty(); }

    // The size and 64 bits of the bytes: one seeded pass of Qt's hash, which runs at memory speed
    // where a cryptographic hash would cost more than the save it checks. It tells this program's
    // own bytes from someone else's; nothing here needs to resist a forger.
    static QByteArray fingerprintOf(const QByteArray& bytes);
    // The size a fingerprint holds (-1 for none).
    static qint64 sizeOf(const QByteArray& fingerprint);
};
