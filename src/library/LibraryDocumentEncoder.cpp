// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/LibraryDocumentEncoder.h"

#include "library/LibraryDocument.h"
#include "library/LibraryJsonWriter.h"

#include <cstring>

unsigned LibraryDocumentEncoder::flagsOf(const RavloPatch& patch)
{
    const bool flags[] = {patch.hasUserIR, patch.guitar, patch.bass,  patch.clean, patch.crunch,
                          patch.drive,     patch.higain, patch.rythm, patch.solo,  patch.empty};
    // The first flag ends in the highest of ten bits and the last in bit 0: a patch with only
    // guitar and solo set gives 256 + 2 = 258. A written flag left out of the list would let
    // sameAs accept outdated text.
    unsigned bits = 0;
    for (const bool flag : flags) {
        bits = (bits << 1) | (flag ? 1U : 0U);
    }
    return bits;
}

// A false answer only costs encoding the patch again, while a wrong true would put old text into
// the document. With ==, 0.0 and -0.0 would pass as the same date although they are written
// differently.
bool LibraryDocumentEncoder::Encoded::sameAs(const RavloPatch& patch, unsigned patchFlags) const
{
    // The date compared bit for bit: it is written as the very number it holds.
    return id == patch.id && flags == patchFlags && std::memcmp(&date, &patch.date, sizeof date) == 0 &&
           std::memcmp(&modified, &patch.modified, sizeof modified) == 0 && extra == patch.extra &&
           sameStorage(name, patch.name) && sameStorage(comment, patch.comment) &&
           sameStorage(version, patch.version);
}

const QByteArray& LibraryDocumentEncoder::encode(const LibraryDocument& document)
{
    m_next.resize(0);
    // An estimate that spares regrowth: 10000 bytes of old text and two added patches reserve
    // 10704. It needs the old m_patches size, so it must come before the resize below.
    m_next.reserve(m_text.size() + 64 + 320 * qMax<qsizetype>(0, document.patches.size() - m_patches.size()));
    LibraryJsonWriter::writeDocumentStart(document, m_next);
    m_patches.resize(document.patches.size());
    for (qsizetype i = 0; i < document.patches.size(); ++i) {
        const RavloPatch& patch = document.patches.at(i);
        Encoded& encoded = m_patches[i];
        LibraryJsonWriter::writePatchSeparator(i == 0, m_next);
        const unsigned flags = flagsOf(patch);
        // Taken after the separator, which depends on the position, so the remembered range covers
        // the patch object alone.
        const qsizetype offset = m_next.size();
        if (encoded.length > 0 && encoded.sameAs(patch, flags)) {
            // The offset still refers to m_text here; it must not be updated before this copy.
            m_next.append(m_text.constData() + encoded.offset, encoded.length);
        } else {
            LibraryJsonWriter::writePatch(patch, m_next);
            encoded.id = patch.id;
            encoded.date = patch.date;
            encoded.modified = patch.modified;
            encoded.extra = patch.extra;
            encoded.flags = flags;
            encoded.name = patch.name;
            encoded.comment = patch.comment;
            encoded.version = patch.version;
        }
        // Reused patches need this too, since a change in length earlier in the document shifts
        // them.
        encoded.offset = offset;
        encoded.length = m_next.size() - offset;
    }
    LibraryJsonWriter::writeDocumentEnd(document, !document.patches.isEmpty(), m_next);
    // The text just made becomes the source of the next call; the older one's storage is reused.
    std::swap(m_text, m_next);
    return m_text;
}
