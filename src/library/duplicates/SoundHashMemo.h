// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/RavloPatch.h"
#include "library/duplicates/PatchSound.h"
#include "library/duplicates/SoundHash.h"

#include <QByteArray>
#include <vector>

// The hashes of sounds hashed before, so that a search over the library does not read again every
// byte it has read before. An entry is known by the byte buffers of its sound and holds a reference
// to them: while it does, a buffer can be neither freed and handed out again nor written in place
// (a write through any array of the patch detaches it, the buffer being shared), so the same data
// pointer and size prove the same bytes. Arrays without storage of their own (fromRawData) are
// never kept: their bytes can change under the same pointer.
//
// Used in passes over a list of patches: begin(), hashOf() for the patches with a sound in list
// order, finish(). A finished pass keeps what it saw and drops the rest, so buffers of patches that
// left the list go with the next pass. A pass that is not finished changes nothing but the entries
// it added. One thread at a time.
//
// It also remembers which kept sounds a search found byte-identical: two held entries cannot
// change, so once equal they stay equal for as long as both are kept. Each entry carries the number
// of its class of equal bytes, drawn from a counter that never repeats (an address could: a freed
// buffer's memory is handed out again), and a new entry, for bytes hashed anew, starts a class of
// its own. A verdict speaks of positions in the last finished pass, until the next pass begins.
class SoundHashMemo
{
public:
    void begin(qsizetype patches);
    // The hash of `sound`, the sound of `patch` at `position` in the list.
    SoundHash hashOf(qsizetype position, const RavloPatch& patch, const PatchSound& sound);
    void finish();
    // One whole pass over the list: afterwards the memo holds the hashes of its sounds.
    void keep(const QList<RavloPatch>& patches);

    // After finish(): the sounds at two positions of that pass are kept and known to be identical.
    bool knownIdentical(qsizetype a, qsizetype b) const;
    // After finish(): the bytes of the sounds at two positions of that pass were compared, and found
    // identical or not. Identical kept sounds join the representative's class.
    void compared(qsizetype representative, qsizetype member, bool identical);

    // Entries kept, how many sounds the last pass had to hash, and how many pairs of sounds in
    // different buffers the search after it compared byte by byte.
    qsizetype size() const { return static_cast<qsizetype>(m_entries.size()); }
    qsizetype hashedInPass() const { return m_hashed; }
    qsizetype comparedInPass() const { return m_compared; }

    // The array may be kept: it has storage of its own, which a reference keeps unchanged.
    static bool canHold(const QByteArray& bytes);

private:
    struct Entry
    {
        QByteArray parameters;
        QByteArray impulse; // the impulse response's array; empty when the sound has no impulse bytes
        quint32 irSize = 0;
        quint32 pass = 0; // the last pass that saw it
        SoundHash hash;
        quint64 sameBytes = 0; // its class of identical bytes
    };

    bool matches(const Entry& entry, const PatchSound& sound) const;
    static quint64 keyOf(const char* parameters, qsizetype parameterLength, const char* impulse,
                         qsizetype impulseLength, quint32 irSize);
    qint32 lookUp(const PatchSound& sound) const;
    void insert(qint32 entry);
    void rebuildTable();
    // The entry kept for a position of the last finished pass, or -1.
    qint32 keptAt(qsizetype position) const;

    std::vector<Entry> m_entries;
    std::vector<qint32> m_table;     // open addressing: entry numbers, -1 for a free slot
    std::vector<qint32> m_lastOrder; // entry of each position of the last finished pass, or -1
    std::vector<qint32> m_order;     // the same for the pass under way
    quint32 m_pass = 0;
    qsizetype m_hashed = 0;
    qsizetype m_seen = 0; // entries the pass under way has seen
    qsizetype m_compared = 0;
    quint64 m_lastClass = 0; // the last class of identical bytes handed out
    bool m_finished = false; // no pass under way: m_lastOrder tells the positions
};
