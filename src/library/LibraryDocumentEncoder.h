// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"
#include "library/sync/UnknownMembers.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct LibraryDocument;
struct RavloPatch;

// Writes the library document's text as LibraryJsonWriter does, reusing the text of each patch
// that has not changed since the last call: saving a large library after one edit then costs a
// pass over the records and a copy of the bytes, not the encoding of every patch again.
//
// A patch counts as unchanged when it stands at the same position with the same id, flags, date,
// modified time and unknown members, and its texts are the very strings encoded last time (same storage, same
// length). The encoder keeps a copy of each of those strings: Qt's strings never change storage that is
// shared, so a changed text always comes in new storage, and equal storage means equal text.
class LibraryDocumentEncoder
{
public:
    // The document's text, valid until the next call.
    const QByteArray& encode(const LibraryDocument& document);

    // True when both are the same storage with the same length; then, while one of them is kept,
    // neither can ever differ from the other.
    static bool sameStorage(const QString& a, const QString& b)
    {
        return a.constData() == b.constData() && a.size() == b.size();
    }

private:
    struct Encoded
    {
        PatchId id = 0;
        double date = 0;
        double modified = 0;
        unsigned flags = 0;
        UnknownMembers extra;
        QString name;
        QString comment;
        QString version;
        qsizetype offset = 0; // of the patch's object in m_text
        qsizetype length = 0;

        bool sameAs(const RavloPatch& patch, unsigned patchFlags) const;
    };

    static unsigned flagsOf(const RavloPatch& patch);

    QList<Encoded> m_patches;
    QByteArray m_text;
    QByteArray m_next;
};
