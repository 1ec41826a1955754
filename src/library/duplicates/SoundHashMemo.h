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
class SoundHashMemo
{
public:
    void begin(qsizetype patches);
    // The hash of `sound`, the sound of `patch` at `position` in the list.
    SoundHash hashOf(qsizetype position, const RavloPatch& patch, const PatchSound& sound);
    void finish();
    // One whole pass over the list: afterwards the memo holds the hashes of its sounds.
    void keep(const QList<RavloPatch>& patches);

    // Entries kept, and how many sounds the last pass had to hash.
    qsizetype size() const { return static_cast<qsizetype>(m_entries.size()); }
    qsizetype hashedInPass() const { return m_hashed; }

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
    };

    bool matches(const Entry& entry, const PatchSound& sound) const;
    static quint64 keyOf(const char* parameters, qsizetype parameterLength, const char* impulse,
                         qsizetype impulseLength, quint32 irSize);
    qint32 lookUp(const PatchSound& sound) const;
    void insert(qint32 entry);
    void rebuildTable();

    std::vector<Entry> m_entries;
    std::vector<qint32> m_table;     // open addressing: entry numbers, -1 for a free slot
    std::vector<qint32> m_lastOrder; // entry of each position of the last finished pass, or -1
    std::vector<qint32> m_order;     // the same for the pass under way
    quint32 m_pass = 0;
    qsizetype m_hashed = 0;
    qsizetype m_seen = 0; // entries the pass under way has seen
};
