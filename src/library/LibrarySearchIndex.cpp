// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/LibrarySearchIndex.h"

#include "library/LibraryText.h"

quint16 LibrarySearchIndex::flagsOf(const RavloPatch& p)
{
    return static_cast<quint16>((p.hasUserIR ? userIR : 0) | (p.guitar ? guitar : 0) | (p.bass ? bass : 0) |
                                (p.clean ? clean : 0) | (p.crunch ? crunch : 0) | (p.drive ? drive : 0) |
                                (p.higain ? higain : 0) | (p.rythm ? rythm : 0) | (p.solo ? solo : 0));
}

LibrarySearchIndex::Entry LibrarySearchIndex::entryOf(const RavloPatch& patch)
{
    return Entry{LibraryText::lowerCase(patch.name), LibraryText::lowerCase(patch.comment), flagsOf(patch)};
}

void LibrarySearchIndex::rebuild(const QList<RavloPatch>& patches)
{
    m_entries.clear();
    m_entries.reserve(patches.size());
    for (const RavloPatch& patch : patches) {
        m_entries.append(entryOf(patch));
    }
}

void LibrarySearchIndex::permute(const std::vector<qsizetype>& positions)
{
    QList<Entry> out;
    out.reserve(m_entries.size());
    for (qsizetype i : positions) {
        out.append(std::move(m_entries[i]));
    }
    m_entries = std::move(out);
}
