// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryDocument.h"
#include "library/PatchId.h"
#include "library/RavloPatch.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Assembles a library as the program holds one, from synthetic banks or from plain records, and
// saves it through the storage as the application does.
class LibraryBuilder
{
public:
    // Every patch of the bank with its user IR, as an import takes them: each one's id is the
    // fingerprint of its blocks. A bank that does not parse stops the program: whoever built it
    // made a mistake no later result would show.
    LibraryBuilder& addBank(const QByteArray& bank);
    // `count` patches named "Patch N" after those already there, each from a bank of its own (a
    // bank holds fewer patches than the largest libraries), every third with a user IR.
    LibraryBuilder& addSynthetic(int count, int paramBytes, int irBytes);
    LibraryBuilder& add(const RavloPatch& patch);
    // A patch without blocks, as a library document lists it.
    LibraryBuilder& addRecord(const QString& name, PatchId id, double date = 0);
    LibraryBuilder& defaultPatch(qsizetype index);

    // The patches so far, to give them flags, comments and dates.
    QList<RavloPatch>& patches() { return m_document.patches; }
    const LibraryDocument& document() const { return m_document; }

    // Saves the library into `directory`, made when missing, and gives the files written (the
    // document first, then every patch's file). Each is read once, so that whichever program reads
    // them first does not pay alone for bringing them into the system's caches. Nothing when the
    // storage reports that a file could not be written.
    std::optional<QStringList> save(const QString& directory) const { return save(m_document, directory); }
    static std::optional<QStringList> save(const LibraryDocument& document, const QString& directory);

    static RavloPatch record(const QString& name, PatchId id, double date = 0);

private:
    LibraryDocument m_document;
};
