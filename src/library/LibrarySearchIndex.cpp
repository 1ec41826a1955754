// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/LibrarySearchIndex.h"

#include "library/LibraryText.h"
#include "library/ListSplice.h"

#include <algorithm>
#include <thread>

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
    const qsizetype n = patches.size();
    QList<Entry> entries(n);
    Entry* const out = entries.data();
    const RavloPatch* const in = patches.constData();
    const auto fill = [out, in](qsizetype first, qsizetype last) {
        for (qsizetype i = first; i < last; ++i) {
            out[i] = entryOf(in[i]);
        }
    };
    // Lower-casing the texts of a large library takes most of a frame on one core (the first
    // filtering after a library is read pays it): a few threads share it, each filling entries of
    // its own. The patches' texts are only read, and their sharing counts are atomic.
    const qsizetype threads =
        n < kParallelFrom ? 1 : std::clamp<qsizetype>(std::thread::hardware_concurrency(), 1, 4);
    const qsizetype chunk = (n + threads - 1) / std::max<qsizetype>(threads, 1);
    std::vector<std::thread> helpers;
    for (qsizetype t = 1; t < threads; ++t) {
        helpers.emplace_back(fill, std::min(n, t * chunk), std::min(n, (t + 1) * chunk));
    }
    fill(0, std::min(n, chunk));
    for (std::thread& helper : helpers) {
        helper.join();
    }
    m_entries = std::move(entries);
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

void LibrarySearchIndex::removeAt(const QList<qsizetype>& positions)
{
    ListSplice::removeAt(m_entries, positions);
}

void LibrarySearchIndex::insertAt(const QList<qsizetype>& landed, const QList<RavloPatch>& patches)
{
    QList<std::pair<qsizetype, Entry>> entries;
    entries.reserve(landed.size());
    for (qsizetype position : landed) {
        entries.append({position, entryOf(patches.at(position))});
    }
    ListSplice::insertAt(m_entries, entries);
}
