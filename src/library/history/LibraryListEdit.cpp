// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/history/LibraryListEdit.h"

#include "library/LibraryStorage.h"
#include "library/RavloLibrary.h"
#include "library/history/LibrarySnapshot.h"

#include <QHash>
#include <QSet>

namespace {

// Copies of one record share their buffers: comparing the buffers' addresses first spares
// reading every byte of every unchanged patch.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

bool sameText(const QString& a, const QString& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

// Two missing blocks are equal, a missing and a present one are not. The name inside the block
// counts too, separately from the patch's own name, which only identical() compares.
bool samePatchBlock(const std::optional<SPatch>& a, const std::optional<SPatch>& b)
{
    if (a.has_value() != b.has_value()) {
        return false;
    }
    if (!a) {
        return true;
    }
    return sameBytes(a->mrap, b->mrap) && a->size == b->size && a->sep == b->sep && a->pos == b->pos &&
           a->sep2 == b->sep2 && sameText(a->name, b->name) && sameBytes(a->data, b->data) &&
           a->length == b->length;
}

bool sameIR(const std::optional<SUserIR>& a, const std::optional<SUserIR>& b)
{
    if (a.has_value() != b.has_value()) {
        return false;
    }
    // Both are present or both absent by now, so a missing `a` means neither patch has one and
    // they are equal.
    return !a || (a->size == b->size && a->length == b->length && sameBytes(a->data, b->data));
}

bool sameHeader(const std::optional<SHeaderDesc>& a, const std::optional<SHeaderDesc>& b)
{
    if (a.has_value() != b.has_value()) {
        return false;
    }
    return !a || (a->size == b->size && a->sep == b->sep && a->nbpatches == b->nbpatches &&
                  a->length == b->length && a->tailBit == b->tailBit && sameBytes(a->tsrp, b->tsrp) &&
                  sameBytes(a->pm0, b->pm0) && sameBytes(a->filler, b->filler));
}

// An estimate of what one patch holds: the struct, two bytes for each UTF-16 unit of name and
// comment, and the two large data buffers. A ten-letter name adds 20 bytes. Buffers shared with
// other copies are counted in full.
qint64 bytesOf(const RavloPatch& patch)
{
    qint64 bytes = qint64(sizeof(RavloPatch)) + 2 * (patch.name.size() + patch.comment.size());
    if (patch.patchData) {
        bytes += patch.patchData->data.size();
    }
    if (patch.userIRData) {
        bytes += patch.userIRData->data.size();
    }
    return bytes;
}

QList<PatchId> withTail(const QList<PatchId>& order, qsizetype kept, const QList<PatchId>& tail)
{
    // first() requires a length within the list, hence the clamp to the present size.
    QList<PatchId> out = order.first(std::min(kept, order.size()));
    out.append(tail);
    return out;
}

} // namespace

// Covers just the patch, IR and header blocks. dropsFiles() and finish() use it to decide whether
// a file has to be written anew, so a change of flags or comment alone does not count.
bool LibraryListEdit::sameBlocks(const RavloPatch& a, const RavloPatch& b)
{
    return samePatchBlock(a.patchData, b.patchData) && sameIR(a.userIRData, b.userIRData) &&
           sameHeader(a.headerData, b.headerData);
}

// between() records no replacement when this returns true, so a field left out here would change
// without undo noticing. The cheap fields come first and the blocks last, where bytes may have to
// be read.
bool LibraryListEdit::identical(const RavloPatch& a, const RavloPatch& b)
{
    return a.id == b.id && a.empty == b.empty && a.hasUserIR == b.hasUserIR && a.date == b.date &&
           a.guitar == b.guitar && a.bass == b.bass && a.clean == b.clean && a.crunch == b.crunch &&
           a.drive == b.drive && a.higain == b.higain && a.rythm == b.rythm && a.solo == b.solo &&
           sameText(a.name, b.name) && sameText(a.comment, b.comment) && sameText(a.version, b.version) &&
           sameBlocks(a, b);
}

// Builds the difference between the two states. Removed positions count in the old list, inserted
// and replaced ones in the new list, and all three lists come out in ascending order; redo() and
// undo() depend on that meaning of the positions.
LibraryListEdit LibraryListEdit::between(const LibrarySnapshot& before, const RavloLibrary& after)
{
    LibraryListEdit edit;
    const QList<RavloPatch>& b = before.patches;
    const QList<RavloPatch>& a = after.patches();
    // A list the change did not touch is still shared with the snapshot.
    if (!b.isSharedWith(a)) {
        const qsizetype nb = b.size();
        const qsizetype na = a.size();
        const auto match = [&](qsizetype bi, qsizetype ai) {
            if (!identical(b.at(bi), a.at(ai))) {
                edit.m_replaced.append(Replacement{ai, b.at(bi), a.at(ai)});
            }
        };
        // Walks the patches with equal ids at the front. Those edited in place are recorded as
        // replacements, so a rename never appears as a removal and an insertion.
        qsizetype prefix = 0;
        while (prefix < nb && prefix < na && b.at(prefix).id == a.at(prefix).id) {
            match(prefix, prefix);
            ++prefix;
        }
        qsizetype suffix = 0;
        // The bounds keep the suffix from reaching into the prefix. For ids 5, 5 turning into 5,
        // the prefix takes one, the suffix none, and the second old 5 is a removal.
        while (suffix < nb - prefix && suffix < na - prefix &&
               b.at(nb - 1 - suffix).id == a.at(na - 1 - suffix).id) {
            ++suffix;
        }
        // The middle: patches kept in their relative order are matched by id, the others went or
        // came. Any such script turns one list into the other; this one is short for inserts and
        // removals, which is what changes do.
        const qsizetype endB = nb - suffix;
        const qsizetype endA = na - suffix;
        // How often each id still occurs in the unread part of each middle. Counts rather than
        // sets, so an id that occurs more than once is used up one occurrence at a time.
        QHash<PatchId, qsizetype> leftInB;
        QHash<PatchId, qsizetype> leftInA;
        for (qsizetype i = prefix; i < endB; ++i) {
            ++leftInB[b.at(i).id];
        }
        for (qsizetype j = prefix; j < endA; ++j) {
            ++leftInA[a.at(j).id];
        }
        qsizetype i = prefix;
        qsizetype j = prefix;
        const auto remove = [&] {
            --leftInB[b.at(i).id];
            edit.m_removed.append({i, b.at(i)});
            ++i;
        };
        const auto insert = [&] {
            --leftInA[a.at(j).id];
            edit.m_inserted.append({j, a.at(j)});
            ++j;
        };
        while (i < endB && j < endA) {
            const PatchId idB = b.at(i).id;
            const PatchId idA = a.at(j).id;
            if (idB == idA) {
                --leftInB[idB];
                --leftInA[idA];
                match(i, j);
                ++i;
                ++j;
            } else if (leftInA.value(idB) == 0) {
                remove();
            } else if (leftInB.value(idA) == 0) {
                insert();
            } else {
                // Both ids still occur further on, so the order changed. The old patch is taken
                // out here and inserted when the walk meets it in the new list: 1, 2, 3 turning
                // into 3, 1, 2 removes 1 and 2, matches 3, then inserts 1 and 2 at positions 1 and
                // 2.
                remove();
            }
        }
        while (i < endB) {
            remove();
        }
        while (j < endA) {
            insert();
        }
        // Runs from the far end of the suffix towards the end of the list, to keep the
        // replacements in ascending position.
        for (qsizetype k = suffix - 1; k >= 0; --k) {
            match(nb - 1 - k, na - 1 - k);
        }
    }

    const QList<PatchId>& ob = before.order;
    const QList<PatchId>& oa = after.order();
    if (!ob.isSharedWith(oa) && ob != oa) {
        // Only the part after the common beginning is stored, once for each state. For 1, 2, 3
        // turning into 1, 3, 2, kept is 1 and the tails are 2, 3 and 3, 2.
        qsizetype kept = 0;
        while (kept < ob.size() && kept < oa.size() && ob.at(kept) == oa.at(kept)) {
            ++kept;
        }
        edit.m_order = OrderTail{kept, ob.mid(kept), oa.mid(kept)};
    }
    edit.m_defaultBefore = before.defaultPatch;
    edit.m_defaultAfter = after.defaultPatch();
    edit.m_inverseBefore = before.inverseSort;
    edit.m_inverseAfter = after.inverseSort();
    return edit;
}

bool LibraryListEdit::isEmpty() const
{
    return m_removed.isEmpty() && m_inserted.isEmpty() && m_replaced.isEmpty() && !m_order &&
           m_defaultBefore == m_defaultAfter && m_inverseBefore == m_inverseAfter;
}

// Empty slots are part of the edit, as positions depend on them, but are not counted as patches. A
// moved patch can count both here and in insertedCount().
qsizetype LibraryListEdit::removedCount() const
{
    return std::count_if(m_removed.cbegin(), m_removed.cend(), [](const auto& r) { return !r.second.empty; });
}

qsizetype LibraryListEdit::insertedCount() const
{
    return std::count_if(m_inserted.cbegin(), m_inserted.cend(),
                         [](const auto& r) { return !r.second.empty; });
}

qint64 LibraryListEdit::keptBytes() const
{
    qint64 bytes = 0;
    for (const auto& [position, patch] : m_removed) {
        bytes += bytesOf(patch);
    }
    for (const auto& [position, patch] : m_inserted) {
        bytes += bytesOf(patch);
    }
    for (const Replacement& r : m_replaced) {
        // Both versions are held for the two directions, and each is counted in full even where
        // they share buffers.
        bytes += bytesOf(r.before) + bytesOf(r.after);
    }
    if (m_order) {
        bytes += qint64(sizeof(PatchId)) * (m_order->before.size() + m_order->after.size());
    }
    return bytes;
}

// Where a replacement changed the id at its position, both ids are listed, the new one first.
QList<PatchId> LibraryListEdit::replacedIds() const
{
    QList<PatchId> ids;
    for (const Replacement& r : m_replaced) {
        ids.append(r.after.id);
        if (r.before.id != r.after.id) {
            ids.append(r.before.id);
        }
    }
    return ids;
}

// Redo brings in the inserted patches and undo the removed ones. Moved patches are among them,
// since a move is a removal with an insertion.
QList<PatchId> LibraryListEdit::arrivingIds(bool forward) const
{
    QList<PatchId> ids;
    for (const auto& [position, patch] : forward ? m_inserted : m_removed) {
        if (!patch.empty) {
            ids.append(patch.id);
        }
    }
    return ids;
}

// A quick answer that leans towards yes: any removal or insertion counts, even a move, for which
// finish() keeps the file. It needs no library, whereas finish() decides patch by patch.
bool LibraryListEdit::dropsFiles() const
{
    if (!m_removed.isEmpty() || !m_inserted.isEmpty()) {
        return true;
    }
    return std::any_of(m_replaced.cbegin(), m_replaced.cend(), [](const Replacement& r) {
        return r.before.id != r.after.id || !sameBlocks(r.before, r.after);
    });
}

// Expects the library in the state before the change. Removals go first because their positions
// belong to the old list; insertions and replacements follow because theirs belong to the new one.
void LibraryListEdit::redo(RavloLibrary& library, LibraryStorage& storage, bool immediate) const
{
    QList<qsizetype> positions;
    positions.reserve(m_removed.size());
    for (const auto& [position, patch] : m_removed) {
        positions.append(position);
    }
    library.removePatchesAt(positions);
    library.insertPatchesAt(m_inserted);
    for (const Replacement& r : m_replaced) {
        library.setPatch(r.position, r.after);
    }
    if (m_order) {
        // The beginning of the order is read from the library at this point and only the tail
        // comes from the edit.
        library.setOrder(withTail(library.order(), m_order->kept, m_order->after));
    }
    library.restoreDefaultPatch(m_defaultAfter);
    library.setInverseSort(m_inverseAfter);
    finish(library, storage, true, immediate);
}

// Expects the library in the state after the change and runs the steps backwards. Replacements
// must be reverted first, while their positions in the new list still hold; then the inserted
// patches go and the removed ones return to their old places.
void LibraryListEdit::undo(RavloLibrary& library, LibraryStorage& storage, bool immediate) const
{
    for (const Replacement& r : m_replaced) {
        library.setPatch(r.position, r.before);
    }
    QList<qsizetype> positions;
    positions.reserve(m_inserted.size());
    for (const auto& [position, patch] : m_inserted) {
        positions.append(position);
    }
    library.removePatchesAt(positions);
    library.insertPatchesAt(m_removed);
    if (m_order) {
        library.setOrder(withTail(library.order(), m_order->kept, m_order->before));
    }
    library.restoreDefaultPatch(m_defaultBefore);
    library.setInverseSort(m_inverseBefore);
    finish(library, storage, false, immediate);
}

void LibraryListEdit::finish(RavloLibrary& library, LibraryStorage& storage, bool forward,
                             bool immediate) const
{
    // The files of the patches that left go; a patch whose blocks changed loses its file too, so
    // the save writes it again from the blocks it has now. A patch that only moved keeps its file.
    const auto& leaving = forward ? m_removed : m_inserted;
    const auto& arriving = forward ? m_inserted : m_removed;
    // Points into the edit's own lists, which do not change during this call, so the addresses
    // stay good. It lets a patch that left one position be compared with itself where it arrived.
    QHash<PatchId, const RavloPatch*> arrived;
    for (const auto& [position, patch] : arriving) {
        arrived.insert(patch.id, &patch);
    }
    QSet<PatchId> gone;
    for (const auto& [position, patch] : leaving) {
        if (patch.empty) {
            continue;
        }
        const RavloPatch* back = arrived.value(patch.id, nullptr);
        // Runs after the list has been changed, so an id the library still knows belongs to a
        // patch that moved. Its file goes only if it came back with other blocks that can be
        // written.
        if (!library.indexOf(patch.id) || (back && back->patchData && !sameBlocks(patch, *back))) {
            gone.insert(patch.id);
        }
    }
    for (const Replacement& r : m_replaced) {
        const RavloPatch& from = forward ? r.before : r.after;
        const RavloPatch& to = forward ? r.after : r.before;
        // The old id may live on at another position, in which case its file is still needed.
        if (from.id != to.id && !library.indexOf(from.id)) {
            gone.insert(from.id);
        }
        // Only blocks the save can write replace a file: a patch without them (its file could not
        // be read) keeps the file it has.
        if (!to.empty && to.patchData && !sameBlocks(from, to)) {
            gone.insert(to.id);
        }
    }
    bool removedFiles = false;
    // The set names each id once, although a patch can qualify through both loops above.
    for (PatchId id : std::as_const(gone)) {
        storage.remove(id);
        removedFiles = true;
    }
    // A patch whose file was just removed for rewriting has none until the save, so that save is
    // not put off, whatever `immediate` says.
    if (removedFiles || immediate) {
        storage.save(library);
    } else {
        storage.delayedSave(library);
    }
}
