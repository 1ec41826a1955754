// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/duplicates/SoundHashMemo.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>

namespace {

// The impulse bytes of a sound start after the 4-byte IR number of its array.
constexpr qsizetype kIrNumberBytes = 4;

} // namespace

// Qt gives an array a header only when it allocated the storage itself, and isMutable() reports
// whether that header is there. A fromRawData() array has none, so holding a reference to it would
// not pin its bytes.
bool SoundHashMemo::canHold(const QByteArray& bytes)
{
    // data_ptr() only hands out the array's pointer; nothing is written or detached.
    return const_cast<QByteArray&>(bytes).data_ptr().isMutable();
}

// Opens a pass over a list of `patches` positions, each starting at -1. m_lastOrder and the
// entries stay as they are, because hashOf() reads them to find the sounds of the previous pass
// again.
void SoundHashMemo::begin(qsizetype patches)
{
    ++m_pass;
    m_hashed = 0;
    m_seen = 0;
    m_compared = 0;
    m_finished = false;
    m_order.assign(static_cast<size_t>(patches), -1);
}

// Compares addresses and sizes, never contents. Equal bytes in another buffer do not match here
// and get an entry of their own, which compared() may later put in the same class.
bool SoundHashMemo::matches(const Entry& entry, const PatchSound& sound) const
{
    if (entry.irSize != sound.irSize || entry.parameters.constData() != sound.parameters.data() ||
        entry.parameters.size() != sound.parameters.size()) {
        return false;
    }
    if (sound.impulse.isEmpty()) {
        return entry.impulse.isEmpty();
    }
    // The entry holds the whole IR array while the sound's view starts after the IR number, so
    // both pointer and size are shifted by 4: an array of 1028 bytes matches a view of 1024.
    return entry.impulse.constData() + kIrNumberBytes == sound.impulse.data() &&
           entry.impulse.size() - kIrNumberBytes == sound.impulse.size();
}

// Mixes the addresses and lengths that matches() compares, so the key costs the same for a sound
// of any size. It only chooses the first slot to probe; a clash costs further steps, not a wrong
// entry.
quint64 SoundHashMemo::keyOf(const char* parameters, qsizetype parameterLength, const char* impulse,
                             qsizetype impulseLength, quint32 irSize)
{
    const auto word = [](const void* p) { return static_cast<quint64>(reinterpret_cast<quintptr>(p)); };
    return SoundHash::mix(
        word(parameters) ^ (static_cast<quint64>(parameterLength) << 40) ^
        SoundHash::mix(word(impulse) ^ (static_cast<quint64>(impulseLength) << 32) ^ irSize));
}

// Linear probing: a free slot ends the search, since insert() would have used it. The loop has no
// other bound and relies on insert() and rebuildTable() leaving free slots. The mask replaces a
// modulo because the capacity is a power of two.
qint32 SoundHashMemo::lookUp(const PatchSound& sound) const
{
    if (m_table.empty()) {
        return -1;
    }
    const size_t mask = m_table.size() - 1;
    for (size_t slot = keyOf(sound.parameters.data(), sound.parameters.size(), sound.impulse.data(),
                             sound.impulse.size(), sound.irSize) &
                       mask;
         ; slot = (slot + 1) & mask) {
        const qint32 e = m_table[slot];
        if (e < 0) {
            return -1;
        }
        if (matches(m_entries[static_cast<size_t>(e)], sound)) {
            return e;
        }
    }
}

// `entry` must already be in m_entries, as a rebuild places only what it finds there. With 64
// slots, the 32nd entry makes 2 * 33 = 66 > 64 and the table grows to 128.
void SoundHashMemo::insert(qint32 entry)
{
    // At most half full, so a probe ends soon at a free slot.
    if (2 * (m_entries.size() + 1) > m_table.size()) {
        rebuildTable();
        return; // the rebuild placed every entry, this one too
    }
    const Entry& e = m_entries[static_cast<size_t>(entry)];
    const qsizetype impulseLength = e.impulse.isEmpty() ? 0 : e.impulse.size() - kIrNumberBytes;
    const char* impulse = e.impulse.isEmpty() ? nullptr : e.impulse.constData() + kIrNumberBytes;
    const size_t mask = m_table.size() - 1;
    size_t slot =
        keyOf(e.parameters.constData(), e.parameters.size(), impulse, impulseLength, e.irSize) & mask;
    while (m_table[slot] >= 0) {
        slot = (slot + 1) & mask;
    }
    m_table[slot] = entry;
}

// Fills a new table from m_entries alone, at most a quarter full: 100 entries ask for 400 slots
// and get 512. Single slots are never cleared elsewhere, so no probe run gets a hole in it.
void SoundHashMemo::rebuildTable()
{
    const size_t capacity = std::bit_ceil(std::max<size_t>(64, 4 * m_entries.size()));
    m_table.assign(capacity, -1);
    const size_t mask = capacity - 1;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& e = m_entries[i];
        const qsizetype impulseLength = e.impulse.isEmpty() ? 0 : e.impulse.size() - kIrNumberBytes;
        const char* impulse = e.impulse.isEmpty() ? nullptr : e.impulse.constData() + kIrNumberBytes;
        size_t slot =
            keyOf(e.parameters.constData(), e.parameters.size(), impulse, impulseLength, e.irSize) & mask;
        while (m_table[slot] >= 0) {
            slot = (slot + 1) & mask;
        }
        m_table[slot] = static_cast<qint32>(i);
    }
}

// `sound` must be a view into the buffers of `patch`, and `position` must lie below the count
// given to begin(). A sound that cannot be held is hashed on every pass and leaves its position at
// -1.
SoundHash SoundHashMemo::hashOf(qsizetype position, const RavloPatch& patch, const PatchSound& sound)
{
    const QByteArray& parameters = patch.patchData->data;
    const bool withImpulse = !sound.impulse.isEmpty();
    // Both buffers must be holdable, as one that can change under its pointer would make the entry
    // unreliable. The size limit keeps entry numbers within qint32.
    const bool holdable = canHold(parameters) && (!withImpulse || canHold(patch.userIRData->data)) &&
                          m_entries.size() < INT32_MAX;
    if (holdable) {
        // Where the list kept its order, the entry of the same position, else the table.
        qint32 found = -1;
        if (position < static_cast<qsizetype>(m_lastOrder.size())) {
            const qint32 last = m_lastOrder[static_cast<size_t>(position)];
            if (last >= 0 && matches(m_entries[static_cast<size_t>(last)], sound)) {
                found = last;
            }
        }
        if (found < 0) {
            found = lookUp(sound);
        }
        if (found >= 0) {
            Entry& entry = m_entries[static_cast<size_t>(found)];
            // Several positions can share one entry, for instance a patch and its copy. It counts
            // once per pass, so that finish() can compare m_seen with the number of entries.
            m_seen += entry.pass == m_pass ? 0 : 1;
            entry.pass = m_pass;
            m_order[static_cast<size_t>(position)] = found;
            return entry.hash;
        }
    }
    ++m_hashed;
    const SoundHash hash = SoundHash::of(sound);
    if (holdable) {
        Entry entry;
        entry.parameters = parameters;
        if (withImpulse) {
            entry.impulse = patch.userIRData->data;
        }
        entry.irSize = sound.irSize;
        entry.pass = m_pass;
        entry.hash = hash;
        entry.sameBytes = ++m_lastClass;
        m_entries.push_back(std::move(entry));
        ++m_seen;
        const auto added = static_cast<qint32>(m_entries.size() - 1);
        insert(added);
        m_order[static_cast<size_t>(position)] = added;
    }
    return hash;
}

void SoundHashMemo::finish()
{
    if (m_seen < static_cast<qsizetype>(m_entries.size())) {
        // Drop what the pass did not see (releasing its buffers) and renumber the rest.
        std::vector<qint32> renumbered(m_entries.size(), -1);
        size_t to = 0;
        // Moves the seen entries down over the gaps in their order. With entry 1 of 0, 1, 2
        // unseen, renumbered becomes 0, -1, 1 and two entries remain.
        for (size_t from = 0; from < m_entries.size(); ++from) {
            if (m_entries[from].pass != m_pass) {
                continue;
            }
            renumbered[from] = static_cast<qint32>(to);
            if (to != from) {
                m_entries[to] = std::move(m_entries[from]);
            }
            ++to;
        }
        m_entries.resize(to);
        for (qint32& e : m_order) {
            e = e < 0 ? -1 : renumbered[static_cast<size_t>(e)];
        }
        // The table stores entry numbers, which have just shifted, and still lists dropped
        // entries.
        rebuildTable();
    }
    m_lastOrder.swap(m_order);
    m_order.clear();
    m_finished = true;
}

// Answers -1 while a pass is under way, because m_lastOrder then describes the list before it, and
// for positions outside that list or without a held sound.
qint32 SoundHashMemo::keptAt(qsizetype position) const
{
    if (!m_finished || position < 0 || position >= static_cast<qsizetype>(m_lastOrder.size())) {
        return -1;
    }
    return m_lastOrder[static_cast<size_t>(position)];
}

// False means only that nothing is known yet, not that the sounds differ. Two positions sharing
// one entry are identical without any comparison.
bool SoundHashMemo::knownIdentical(qsizetype a, qsizetype b) const
{
    const qint32 ea = keptAt(a);
    const qint32 eb = keptAt(b);
    return ea >= 0 && eb >= 0 &&
           m_entries[static_cast<size_t>(ea)].sameBytes == m_entries[static_cast<size_t>(eb)].sameBytes;
}

void SoundHashMemo::compared(qsizetype representative, qsizetype member, bool identical)
{
    ++m_compared;
    const qint32 er = keptAt(representative);
    const qint32 em = keptAt(member);
    if (identical && er >= 0 && em >= 0) {
        // The member's old class stays true of the entries left in it: they equal the member.
        m_entries[static_cast<size_t>(em)].sameBytes = m_entries[static_cast<size_t>(er)].sameBytes;
    }
}

// Patches without a sound are passed over and keep -1, so positions still line up with the list.
void SoundHashMemo::keep(const QList<RavloPatch>& patches)
{
    begin(patches.size());
    for (qsizetype i = 0; i < patches.size(); ++i) {
        if (const std::optional<PatchSound> sound = PatchSound::of(patches.at(i))) {
            hashOf(i, patches.at(i), *sound);
        }
    }
    finish();
}
