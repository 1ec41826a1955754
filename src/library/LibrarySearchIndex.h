// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/RavloPatch.h"

#include <QList>
#include <QString>
#include <vector>

// The lower-cased names and comments and the flags of a library's patches, side by side in one
// compact list, so filtering a large library reads little memory and maps no text per keystroke.
class LibrarySearchIndex
{
public:
    enum Flag : quint16
    {
        userIR = 1 << 0,
        guitar = 1 << 1,
        bass = 1 << 2,
        clean = 1 << 3,
        crunch = 1 << 4,
        drive = 1 << 5,
        higain = 1 << 6,
        rythm = 1 << 7,
        solo = 1 << 8,
    };

    struct Entry
    {
        QString name;    // lower-cased
        QString comment; // lower-cased
        quint16 flags = 0;
    };

    // From this many patches on, rebuild() spreads over a few threads.
    static constexpr qsizetype kParallelFrom = 20000;

    static quint16 flagsOf(const RavloPatch& patch);
    static Entry entryOf(const RavloPatch& patch);

    void rebuild(const QList<RavloPatch>& patches);
    void append(const RavloPatch& patch) { m_entries.append(entryOf(patch)); }
    void update(qsizetype index, const RavloPatch& patch) { m_entries[index] = entryOf(patch); }
    void insert(qsizetype index, const RavloPatch& patch) { m_entries.insert(index, entryOf(patch)); }
    void removeAt(qsizetype index) { m_entries.removeAt(index); }
    // The entries of the patches removed from these positions (ascending), in one pass.
    void removeAt(const QList<qsizetype>& positions);
    // Entries for the patches that landed at these positions (ascending) of `patches`, the list
    // after their insertion, in one pass.
    void insertAt(const QList<qsizetype>& landed, const QList<RavloPatch>& patches);
    // Drops the entries of the patches that `drop` picks, `patches` being the list they mirror.
    template <typename Pred> void removeWhere(const QList<RavloPatch>& patches, Pred drop)
    {
        QList<Entry> kept;
        kept.reserve(m_entries.size());
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            if (!drop(patches.at(i))) {
                kept.append(std::move(m_entries[i]));
            }
        }
        m_entries = std::move(kept);
    }
    // Reorders the entries as the patches were: entry i of the result is old entry positions[i].
    void permute(const std::vector<qsizetype>& positions);

    const QList<Entry>& entries() const { return m_entries; }

private:
    QList<Entry> m_entries;
};

Q_DECLARE_TYPEINFO(LibrarySearchIndex::Entry, Q_RELOCATABLE_TYPE);
