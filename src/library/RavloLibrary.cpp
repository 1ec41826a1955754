// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/RavloLibrary.h"

#include "format/Diagnostics.h"
#include "library/LibraryStorage.h"
#include "library/LibraryText.h"
#include "library/ListSplice.h"
#include "library/MemoryAhead.h"
#include "library/collections/CollectionsJson.h"
#include "library/collections/DocumentCollections.h"
#include "library/duplicates/PatchSound.h"
#include "library/identity/IncomingPatch.h"

#include <QSet>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace {

// Keeps an ordered list of patches together with what is derived from it: an id index and a search
// index, both built on first use, a count of placeholder records and a saved order of ids. An edit
// changes the list, then updates or invalidates those companions, and only then signals its
// listeners. m_orderSynced is the length of the leading part of the list whose ids m_order is
// known to match, with -1 for unknown; saveOrder() uses it to append ids instead of comparing
// everything. A list without real patches is represented by one record marked empty, which
// keepPlaceholder() adds and drops. Patch blocks may arrive later than their records, so code that
// reads them asks for them first.
RavloPatch makeEmptyPatch()
{
    RavloPatch patch(QStringLiteral("Empty library"), false);
    patch.empty = true;
    return patch;
}

// Seeds m_emptyCount after a whole list is taken over; single edits adjust the count instead, so
// they need no walk over the list.
qsizetype countEmpty(const QList<RavloPatch>& patches)
{
    return std::count_if(patches.cbegin(), patches.cend(), [](const RavloPatch& p) { return p.empty; });
}

QList<RavloPatch> permuted(const QList<RavloPatch>& patches, const std::vector<qsizetype>& positions)
{
    // Element k of the result is a copy of patches[positions[k]]. The positions may name just some
    // of the patches: {1, 4} gives a list of two.
    QList<RavloPatch> out;
    out.reserve(static_cast<qsizetype>(positions.size()));
    for (qsizetype i : positions) {
        out.append(patches.at(i));
    }
    return out;
}

// Reorders a whole list, moving the patches out of it rather than copying them.
void permute(QList<RavloPatch>& patches, const std::vector<qsizetype>& positions)
{
    QList<RavloPatch> out;
    out.reserve(patches.size());
    // The positions must name each patch exactly once, since a patch is moved out when its turn
    // comes and a second visit would find it emptied. {2, 0, 1} turns A B C into C A B.
    for (qsizetype i : positions) {
        out.append(std::move(patches[i]));
    }
    patches = std::move(out);
}

int decimalDigits(quint64 n)
{
    // Starting at one digit makes 0 count as "0"; 99 gives 2 and 100 gives 3.
    int d = 1;
    while (n >= 10) {
        n /= 10;
        ++d;
    }
    return d;
}

} // namespace

// Starts with the placeholder alone, so saveOrder() finds count() at 0 and leaves m_order without
// ids.
RavloLibrary::RavloLibrary(QObject* parent) : QObject(parent), m_orderSynced(0)
{
    manageDummy();
    saveOrder();
}

// Takes the list as given: no placeholder is added to an empty one, and no order is saved. With
// m_orderSynced at 0 and m_order still empty, the next saveOrder() simply appends the ids of the
// whole list.
RavloLibrary::RavloLibrary(const QList<RavloPatch>& patches, std::optional<PatchId> defaultPatch,
                           QObject* parent)
    : QObject(parent), m_patches(patches), m_defaultPatch(defaultPatch), m_emptyCount(countEmpty(patches)),
      m_orderSynced(0)
{}

RavloLibrary::RavloLibrary(const LibraryDocument& document, QObject* parent)
    : RavloLibrary(document.patches, document.defaultPatch, parent)
{
    m_deleted = document.deleted;
    m_extra = document.extra;
    // A member that does not read as collections stays among the kept members, untouched.
    if (auto collections = DocumentCollections::of(m_extra)) {
        // From here on the collections live in m_collections alone; document() writes them back
        // among the extra members.
        m_collections = std::move(*collections);
        m_extra.set(QByteArray(CollectionsJson::kMember), {});
        m_extra.set(QByteArray(CollectionsJson::kDeletedMember), {});
    }
}

RavloLibrary::~RavloLibrary()
{
    // Emitted from the destructor's body, while the members still exist, so a listener can still
    // read the library. QObject::destroyed comes only after they are gone.
    emit aboutToBeDestroyed();
}

std::unique_ptr<RavloLibrary> RavloLibrary::fromDocument(const LibraryDocument& document)
{
    return std::make_unique<RavloLibrary>(document);
}

RavloLibrary& RavloLibrary::currentInstance()
{
    // Built by the first call and destroyed at program exit; C++ guarantees that simultaneous
    // first calls construct it once.
    static RavloLibrary instance;
    return instance;
}

void RavloLibrary::replaceWith(RavloLibrary&& loaded)
{
    // Moving a library into itself and then clearing the source would leave nothing, so this case
    // ends early.
    if (&loaded == this) {
        return;
    }
    // Both results describe the latest replacement only, so they are cleared before the
    // comparison, which may not run at all.
    m_lastReplaceChangedInPlace.reset();
    m_lastReplaceKeptRecords = false;
    if (m_defaultPatch == loaded.m_defaultPatch && m_collections == loaded.m_collections &&
        m_patches.size() == loaded.m_patches.size()) {
        // Compared before the moves below, which overwrite the old list. Ids and placeholder marks
        // must agree position by position; records that differ otherwise are collected by id. With
        // ids 5, 7, 9 on both sides and only 7 edited, the set is {7}; with 5, 9, 7 on one side
        // the loop stops and the set stays absent.
        QSet<PatchId> changed;
        bool sameList = true;
        for (qsizetype i = 0; sameList && i < m_patches.size(); ++i) {
            const RavloPatch& a = m_patches.at(i);
            const RavloPatch& b = loaded.m_patches.at(i);
            sameList = a.id == b.id && a.empty == b.empty;
            if (sameList && !(a == b)) {
                changed.insert(a.id);
            }
        }
        if (sameList) {
            // An empty set means the records compared equal; an absent one means the lists do not
            // line up and views cannot update in place.
            m_lastReplaceKeptRecords = changed.isEmpty();
            m_lastReplaceChangedInPlace = std::move(changed);
        }
    }
    m_patches = std::move(loaded.m_patches);
    m_deleted = std::move(loaded.m_deleted);
    m_extra = std::move(loaded.m_extra);
    m_order = std::move(loaded.m_order);
    m_selection = loaded.m_selection;
    m_isMultiSel = loaded.m_isMultiSel;
    m_multiSelections = std::move(loaded.m_multiSelections);
    m_deleteConfirm = loaded.m_deleteConfirm;
    m_inverseSort = loaded.m_inverseSort;
    m_defaultPatch = loaded.m_defaultPatch;
    m_collections = std::move(loaded.m_collections);
    // The caches move together with their validity flags, so an index the loaded library has
    // already built is not built again here.
    m_index = std::move(loaded.m_index);
    m_indexValid = loaded.m_indexValid;
    m_search = std::move(loaded.m_search);
    m_searchValid = loaded.m_searchValid;
    m_emptyCount = loaded.m_emptyCount;
    m_orderSynced = loaded.m_orderSynced;
    // Leave the source a consistent (empty) library.
    loaded.m_patches.clear();
    loaded.m_deleted = DeletedPatches();
    loaded.m_extra = UnknownMembers();
    loaded.m_order.clear();
    loaded.m_index.clear();
    loaded.m_indexValid = false;
    loaded.m_search = LibrarySearchIndex();
    loaded.m_searchValid = false;
    loaded.m_emptyCount = 0;
    loaded.m_orderSynced = 0;
    // Signalled last, when both libraries have settled, because a listener may read this one at
    // once.
    emitAll();
}

void RavloLibrary::replaceWith(const LibraryDocument& document)
{
    // The temporary library lets a document go through the same comparison and moves as a loaded
    // library.
    RavloLibrary loaded(document);
    replaceWith(std::move(loaded));
}

LibraryDocument RavloLibrary::document() const
{
    LibraryDocument document{m_patches, m_defaultPatch, m_deleted, m_extra};
    // Empty collections are not written over a collections member that could not be read and was
    // kept in m_extra; collections that hold something are written in either case.
    if (!m_collections.isEmpty() || !m_extra.find(QByteArray(CollectionsJson::kMember))) {
        DocumentCollections::put(document.extra, m_collections);
    }
    return document;
}

void RavloLibrary::emitAll()
{
    // The reset goes first, then one signal for each property, without checking which values
    // really differ.
    emit libraryReset();
    emit patchesChanged();
    emit orderChanged();
    emit selectionChanged();
    emit isMultiSelChanged();
    emit multiSelectionChanged();
    emit deleteConfirmChanged();
    emit inverseSortChanged();
    emit defaultPatchChanged();
    emit collectionsChanged();
}

// ---- properties

void RavloLibrary::setPatches(const QList<RavloPatch>& patches)
{
    m_patches = patches;
    // The companions are brought up to date before the signal. No placeholder is added for an
    // empty list, and the saved order is not touched.
    patchesReplaced();
    emit patchesChanged();
}

void RavloLibrary::patchesReplaced()
{
    // For a list exchanged as a whole: nothing known about the old positions holds, so both
    // indexes are rebuilt on next use and saveOrder() compares all ids again.
    m_emptyCount = countEmpty(m_patches);
    m_indexValid = false;
    m_searchValid = false;
    m_orderSynced = -1;
}

void RavloLibrary::setOrder(const QList<PatchId>& order)
{
    m_order = order;
    // The given order need not match the list, so the next saveOrder() must compare rather than
    // append.
    m_orderSynced = -1;
    emit orderChanged();
}

void RavloLibrary::setSelection(std::optional<PatchId> selection)
{
    // Signalling only on a real change lets a listener write the same value back without starting
    // an endless round of signals. The setters below follow the same rule.
    if (m_selection != selection) {
        m_selection = selection;
        emit selectionChanged();
    }
}

void RavloLibrary::setIsMultiSel(bool isMultiSel)
{
    if (m_isMultiSel != isMultiSel) {
        m_isMultiSel = isMultiSel;
        emit isMultiSelChanged();
    }
}

void RavloLibrary::setMultiSelections(const MultiSelections& multiSelections)
{
    if (!(m_multiSelections == multiSelections)) {
        m_multiSelections = multiSelections;
        emit multiSelectionChanged();
    }
}

void RavloLibrary::setMultiSelection(PatchId id, bool checked)
{
    // An id without an entry compares unequal to both true and false, so a first write of false is
    // stored and signalled too.
    if (m_multiSelections.value(id) != checked) {
        m_multiSelections.set(id, checked);
        emit multiSelectionChanged();
    }
}

void RavloLibrary::setDeleteConfirm(bool deleteConfirm)
{
    if (m_deleteConfirm != deleteConfirm) {
        m_deleteConfirm = deleteConfirm;
        emit deleteConfirmChanged();
    }
}

// ---- queries

void RavloLibrary::rebuildIndex() const
{
    m_index.clear();
    m_index.reserve(m_patches.size());
    // From the back, so the first position of a repeated id is the one that stays.
    for (qsizetype i = m_patches.size() - 1; i >= 0; --i) {
        // Inserting replaces an earlier entry: for ids 5, 7, 5 the index first gets 5 -> 2, then 7
        // -> 1, then 5 -> 0.
        m_index.insert(m_patches.at(i).id, i);
    }
    m_indexValid = true;
}

std::optional<qsizetype> RavloLibrary::indexOf(PatchId id) const
{
    // Edits that shift positions only mark the index invalid, so a run of them costs one rebuild
    // at the next lookup. The rebuild writes members although this method is const, so threads
    // must not call it at the same time.
    if (!m_indexValid) {
        rebuildIndex();
    }
    const auto it = m_index.constFind(id);
    if (it == m_index.constEnd()) {
        return std::nullopt;
    }
    return it.value();
}

const LibrarySearchIndex& RavloLibrary::searchIndex() const
{
    // Once built, the index is kept in step position by position by insertPatch(), setPatch(), the
    // removals and the reorderings, so its entry i belongs to patch i. setPatches() discards it.
    if (!m_searchValid) {
        m_search.rebuild(m_patches);
        m_searchValid = true;
    }
    return m_search;
}

PatchLookup RavloLibrary::getPatchFromId(std::optional<PatchId> id) const
{
    if (!id) {
        return {};
    }
    const std::optional<qsizetype> index = indexOf(*id);
    if (!index) {
        return {};
    }
    // The patch is a copy and the index a snapshot: a later edit of the library shows in neither.
    return PatchLookup{index, m_patches.at(*index)};
}

qsizetype RavloLibrary::count() const
{
    // A lone placeholder counts as no patches, so append() takes 0 as the end of such a library.
    if (m_patches.size() == 1 && m_patches.front().empty) {
        return 0;
    }
    return m_patches.size();
}

QList<RavloPatch> RavloLibrary::getMultiSelection() const
{
    // Waits before positions are collected, because the callback gives blocks to this library and
    // the copies returned should carry them.
    requireBlocks();
    std::vector<qsizetype> positions;
    for (auto it = m_multiSelections.multiSelections.constBegin();
         it != m_multiSelections.multiSelections.constEnd(); ++it) {
        if (it.value()) {
            // Marks can outlive their patches; an id the library does not hold is skipped.
            if (const std::optional<qsizetype> index = indexOf(it.key())) {
                positions.push_back(*index);
            }
        }
    }
    // The hash yields its entries in arbitrary order; sorting the positions restores library
    // order.
    std::sort(positions.begin(), positions.end());
    return permuted(m_patches, positions);
}

MultiSelections RavloLibrary::findSimilarPatches(std::optional<PatchId> id) const
{
    if (!id) {
        return {};
    }
    return findSimilarPatches(*id);
}

MultiSelections RavloLibrary::findSimilarPatches(PatchId id) const
{
    // The result has an entry for each patch not marked empty, true for the similar ones and false
    // for the rest, with the reference itself among them. An unknown id or the placeholder gives
    // an empty result, whereas a reference without a block gives entries that are all false.
    requireBlocks();
    MultiSelections result;
    const std::optional<qsizetype> index = indexOf(id);
    if (!index || m_patches.at(*index).empty) {
        return result;
    }
    // A patch without a patch block has no fingerprint (a fresh random value stands for it), so
    // it matches nothing; testing for the block saves drawing those random values.
    const RavloPatch& reference = m_patches.at(*index);
    const bool hasReference = reference.patchData.has_value();
    const quint64 referenceHash = hasReference ? reference.contentHash() : 0;
    result.multiSelections.reserve(m_patches.size());
    const qsizetype count = m_patches.size();
    for (qsizetype i = 0; i < count; ++i) {
        const RavloPatch& patch = m_patches.at(i);
        // The last eight patches have nothing that far ahead, and asking for them would read past
        // the list.
        if (i + MemoryAhead::kPatches < count) {
            const std::optional<SPatch>& ahead = m_patches.at(i + MemoryAhead::kPatches).patchData;
            MemoryAhead::fetch(ahead ? ahead->data.constData() : nullptr);
        }
        if (patch.empty) {
            continue;
        }
        // Similar: equal fingerprints and equal fingerprinted bytes (changes that cancel in the XOR
        // of the fingerprint are another sound). The bytes are compared first: most differ within
        // their first words, where hashing would read every byte of every patch; only the few with
        // equal bytes are hashed.
        const bool similar = hasReference && PatchSound::sameFingerprintedBytes(patch, reference) &&
                             patch.contentHash() == referenceHash;
        result.multiSelections.insert(patch.id, similar);
    }
    return result;
}

// ---- changes

void RavloLibrary::insertPatch(qsizetype position, const RavloPatch& patch, bool idAbsent)
{
    // Puts the patch in the list and updates the companions without signalling, which is left to
    // the caller. `idAbsent` is the caller's word that the id is not in the list yet, which saves
    // a lookup on each append.
    const qsizetype size = m_patches.size();
    if (position >= size) {
        m_patches.append(patch);
        // An append moves no other patch, so the index stays valid. When the id is already
        // indexed, its earlier position must stay the one found.
        if (m_indexValid && (idAbsent || !m_index.contains(patch.id))) {
            m_index.insert(patch.id, size);
        }
        if (m_searchValid) {
            m_search.append(patch);
        }
    } else {
        m_patches.insert(position, patch);
        // The patches behind the new one move by one, so their indexed positions are wrong.
        m_indexValid = false;
        if (m_searchValid) {
            m_search.insert(position, patch);
        }
        // Inserting inside the part that m_order matches breaks the match; at or behind its end,
        // that part is unchanged.
        if (position < m_orderSynced) {
            m_orderSynced = -1;
        }
    }
    if (patch.empty) {
        ++m_emptyCount;
    }
}

void RavloLibrary::manageDummy()
{
    // For callers that have no signal of their own to send; append() and deletePatches() call
    // keepPlaceholder() directly and fold its result into theirs.
    if (keepPlaceholder()) {
        emit patchesChanged();
    }
}

bool RavloLibrary::keepPlaceholder()
{
    // Brings the list to one of two forms, real patches only or one placeholder, and tells whether
    // it changed. [] becomes [placeholder], [placeholder, A] becomes [A], and a list of one is
    // left as it is. Only the end of multi-selection mode is signalled here.
    const bool wasMultiSel = m_isMultiSel;
    bool changed = false;
    if (m_patches.isEmpty()) {
        insertPatch(0, makeEmptyPatch());
        m_isMultiSel = false;
        changed = true;
    } else if (m_patches.size() >= 2 && m_emptyCount > 0) {
        // Removing them one at a time from the front leaves what one pass leaves.
        const auto first =
            std::find_if(m_patches.cbegin(), m_patches.cend(), [](const RavloPatch& p) { return p.empty; });
        const qsizetype firstPosition = first - m_patches.cbegin();
        // Must run before the patches are removed, since it tests patch i to decide about entry i.
        if (m_searchValid) {
            m_search.removeWhere(m_patches, [](const RavloPatch& p) { return p.empty; });
        }
        m_patches.removeIf([](const RavloPatch& p) { return p.empty; });
        // Set to zero before the placeholder may be inserted below, because insertPatch() counts
        // that one itself.
        m_emptyCount = 0;
        m_indexValid = false;
        // `firstPosition` was taken before the removal: patches in front of it keep their places,
        // so a synced part ending there still matches.
        if (firstPosition < m_orderSynced) {
            m_orderSynced = -1;
        }
        changed = true;
        // Every patch held was marked empty (an incoming patch may carry the mark): the list must
        // still hold its one placeholder, never nothing.
        if (m_patches.isEmpty()) {
            insertPatch(0, makeEmptyPatch());
            m_isMultiSel = false;
        }
    }
    if (wasMultiSel != m_isMultiSel) {
        emit isMultiSelChanged();
    }
    return changed;
}

void RavloLibrary::saveOrder()
{
    // Without real patches the last saved order is kept, and the placeholder's id never enters it.
    if (count() == 0) {
        return;
    }
    const qsizetype size = m_patches.size();
    // When the leading part is known to match, only the rest is added: with 3 ids synced and 5
    // patches listed, the ids at positions 3 and 4 are appended. The size test rules out an order
    // that no longer has the synced length.
    if (m_orderSynced >= 0 && m_orderSynced <= size && m_order.size() == m_orderSynced) {
        if (m_orderSynced == size) {
            return;
        }
        // No reserve here: an exact reserve on every append would copy the whole order each time.
        for (qsizetype i = m_orderSynced; i < size; ++i) {
            m_order.append(m_patches.at(i).id);
        }
    } else {
        QList<PatchId> order;
        order.reserve(size);
        for (const RavloPatch& patch : m_patches) {
            order.append(patch.id);
        }
        // Noted before the early return, so that an order found equal counts as matching from now
        // on.
        m_orderSynced = size;
        if (order == m_order) {
            return;
        }
        m_order = std::move(order);
    }
    m_orderSynced = size;
    emit orderChanged();
}

std::vector<qsizetype> RavloLibrary::sort()
{
    // m_inverseSort selects the order to apply now and then advances, so repeated calls cycle
    // through names ascending, the saved order, and names descending. Returns the applied
    // permutation, entry i being the old position of the patch now at i, or an empty vector when
    // nothing moved.
    const qsizetype size = m_patches.size();
    std::vector<qsizetype> positions(static_cast<size_t>(size));
    std::iota(positions.begin(), positions.end(), 0);
    if (m_inverseSort == TripleBool::tripleNeutral) {
        QHash<PatchId, qsizetype> firstInOrder;
        firstInOrder.reserve(m_order.size());
        // Walked from the back so that the first place of a repeated id wins.
        for (qsizetype i = m_order.size() - 1; i >= 0; --i) {
            firstInOrder.insert(m_order.at(i), i);
        }
        std::vector<qsizetype> rank(static_cast<size_t>(size));
        for (qsizetype i = 0; i < size; ++i) {
            // Ids missing from the saved order all get the same rank, and the stable sort keeps
            // them in their present relative order.
            rank[static_cast<size_t>(i)] = firstInOrder.value(m_patches.at(i).id, size);
        }
        std::stable_sort(positions.begin(), positions.end(), [&rank](qsizetype a, qsizetype b) {
            return rank[static_cast<size_t>(a)] < rank[static_cast<size_t>(b)];
        });
    } else {
        // The first six code points, packed so that comparing the packs compares them; most
        // comparisons end there without touching the keys themselves.
        struct Item
        {
            quint64 high;
            quint64 low;
            qsizetype position;
        };
        std::vector<std::u32string> keys(static_cast<size_t>(size));
        std::vector<Item> items(static_cast<size_t>(size));
        for (qsizetype i = 0; i < size; ++i) {
            std::u32string& key = keys[static_cast<size_t>(i)];
            key = LibraryText::nameSortKey(m_patches.at(i).name);
            quint64 pack[2] = {0, 0};
            for (size_t k = 0; k < 6; ++k) {
                const quint64 c = k < key.size() ? key[k] : 0;
                // A code point fits in 21 bits, so three fill 63 bits of a pack, the first one
                // highest: shifts 42, 21 and 0. "ab" gives 0x61 << 42 | 0x62 << 21. Missing code
                // points count as 0, so "ab" sorts before "abc".
                pack[k / 3] |= c << (21 * (2 - k % 3));
            }
            items[static_cast<size_t>(i)] = Item{pack[0], pack[1], i};
        }
        const auto less = [&keys](const Item& a, const Item& b) {
            if (a.high != b.high) {
                return a.high < b.high;
            }
            if (a.low != b.low) {
                return a.low < b.low;
            }
            // Reached only when the first six code points agree, as with "Crunch 1" and "Crunch
            // 2".
            return keys[static_cast<size_t>(a.position)] < keys[static_cast<size_t>(b.position)];
        };
        if (m_inverseSort == TripleBool::tripleTrue) {
            // Swapping the arguments, rather than reversing an ascending result, keeps patches
            // with equal names in their present order in this direction too.
            std::stable_sort(items.begin(), items.end(),
                             [&less](const Item& a, const Item& b) { return less(b, a); });
        } else {
            std::stable_sort(items.begin(), items.end(), less);
        }
        for (size_t i = 0; i < items.size(); ++i) {
            positions[i] = items[i].position;
        }
    }
    // The positions are distinct, so they are ascending only when each patch stays where it is.
    const bool moved = !std::is_sorted(positions.begin(), positions.end());
    if (moved) {
        permute(m_patches, positions);
        if (m_searchValid) {
            // The entries must take the same permutation, or a search would report the wrong
            // patches.
            m_search.permute(positions);
        }
        m_indexValid = false;
        m_orderSynced = -1;
    }
    // The state advances even when nothing moved. saveOrder() is not called here, so m_order still
    // holds the order that the neutral step goes back to.
    switch (m_inverseSort) {
    case TripleBool::tripleFalse:
        m_inverseSort = TripleBool::tripleNeutral;
        break;
    case TripleBool::tripleNeutral:
        m_inverseSort = TripleBool::tripleTrue;
        break;
    case TripleBool::tripleTrue:
        m_inverseSort = TripleBool::tripleFalse;
        break;
    }
    emit patchesChanged();
    emit inverseSortChanged();
    return moved ? positions : std::vector<qsizetype>{};
}

QString RavloLibrary::findNewNameForDuplicate(const QString& fromname) const
{
    QSet<QString> taken;
    taken.reserve(m_patches.size());
    for (const RavloPatch& patch : m_patches) {
        // Names are compared exactly, including upper and lower case.
        taken.insert(patch.name);
    }
    // Cut at user-perceived characters: boundaries[k] is where the k-th character ends.
    QList<qsizetype> boundaries{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, fromname);
    for (qsizetype b = finder.toNextBoundary(); b != -1 && b <= fromname.size();
         b = finder.toNextBoundary()) {
        if (b > boundaries.back()) {
            boundaries.append(b);
        }
    }
    const qsizetype characters = boundaries.size() - 1;
    for (quint64 n = 1;; ++n) {
        // The result has at most 16 characters for numbers of up to 15 digits: a name of 20 is cut
        // to 14 before "-1" and to 13 before "-10". A shorter name stays whole, so "Solo" gives
        // "Solo-1".
        const qsizetype keep = std::max<qsizetype>(15 - decimalDigits(n), 0);
        const QString prefix = keep >= characters ? fromname : fromname.left(boundaries.at(keep));
        const QString candidate = prefix + QLatin1Char('-') + QString::number(n);
        // Each number gives a different candidate and the taken names are finite, so the loop
        // ends.
        if (!taken.contains(candidate)) {
            return candidate;
        }
    }
}

// Looks for the record first, then takes one of four ways: with `duplicate` a renamed copy goes to
// the end, with `replace` the found record gets the new blocks, with neither it is left alone, and
// a patch not found is inserted at `location`. `duplicate` wins when both are set.
void RavloLibrary::append(const RavloPatch& patch, bool duplicate, bool replace, qint64 location,
                          std::optional<PatchId> synonymId)
{
    // Any negative position means the end, as -1 does: it cannot name a place in the list.
    const qsizetype libraryCount = count();
    // With 3 patches, a location of -2 or 7 becomes 3 and 1 stays 1. With only the placeholder the
    // count is 0, so the patch goes in front of it and keepPlaceholder() then drops the
    // placeholder.
    const qsizetype position = (location < 0 || location > libraryCount) ? libraryCount : location;
    // A synonym names the record exactly (a library being loaded keeps its document's ids); an
    // incoming patch's own id is a fingerprint, which the bytes must confirm.
    std::optional<qsizetype> found;
    PatchId newId = patch.id;
    if (synonymId) {
        found = indexOf(*synonymId);
    } else {
        const IncomingPatch place = IncomingPatch::place(*this, patch);
        found = place.same;
        newId = place.id;
        if (!found && place.collidesWith) {
            Diagnostics::line(IncomingPatch::collisionLine(patch, m_patches.at(*place.collidesWith), newId));
        }
    }
    bool listChanged = false;
    if (found) {
        RavloPatch& existing = m_patches[*found];
        if (duplicate && !existing.empty) {
            const QString name = findNewNameForDuplicate(existing.name);
            // The content comes from the incoming patch, while the new name derives from the patch
            // already held.
            RavloPatch copy(patch, name);
            // The copy's fingerprint follows its new name; should another patch hold it already,
            // the copy takes the next free id rather than sharing one.
            copy.id = IncomingPatch::freeId(*this, copy.id);
            copy.touch();
            // An id that is listed again must not also be remembered as deleted.
            m_deleted.forget(std::initializer_list<PatchId>{copy.id});
            insertPatch(m_patches.size(), copy, true);
            listChanged = true;
        } else if (replace && !existing.empty) {
            // Only the blocks are exchanged: id, name and position stay, so neither the id index
            // nor the order is affected.
            existing.patchData = patch.patchData;
            existing.userIRData = patch.userIRData;
            existing.headerData = patch.headerData;
            emit patchChanged(*found);
        }
    } else {
        // Only the looked-up id is known to be absent; a synonym may hide the patch's own id.
        RavloPatch added = patch;
        added.id = newId;
        added.touch();
        m_deleted.forget(std::initializer_list<PatchId>{newId});
        // With synonym 5 and own id 7, only 5 was looked up, so the last argument is false and
        // insertPatch() checks for 7 itself.
        insertPatch(position, added, newId != patch.id || !synonymId || *synonymId == patch.id);
        listChanged = true;
        if (m_appendBatch > 0) {
            if (position < m_patches.size() - 1) {
                m_batchReshaped = true; // not at the end: the positions noted before move
            }
            // Noted for the single patchesInserted of endAppends().
            m_batchArrivals.append(position);
        }
    }
    if (keepPlaceholder()) {
        listChanged = true;
        // Dropping the placeholder can shift patches as well, so positions noted in this batch can
        // no longer be announced.
        m_batchReshaped = m_batchReshaped || m_appendBatch > 0;
    }
    // Inside a batch, the list signal and the order update wait for endAppends().
    if (m_appendBatch > 0) {
        return;
    }
    if (listChanged) {
        emit patchesChanged();
    }
    saveOrder();
}

void RavloLibrary::beginAppends()
{
    // Batches nest: only the endAppends() that matches the outermost call signals.
    ++m_appendBatch;
}

void RavloLibrary::endAppends()
{
    // A call without an open batch does nothing, so the counter never drops below zero.
    if (m_appendBatch == 0 || --m_appendBatch > 0) {
        return;
    }
    // The batch state is taken out and reset before anything is emitted, so a listener that starts
    // a batch of its own finds it clean.
    const QList<qsizetype> arrived = std::exchange(m_batchArrivals, {});
    const bool reshaped = std::exchange(m_batchReshaped, false);
    if (arrived.isEmpty() && !reshaped) {
        return;
    }
    // Appended at the end one after another: the positions ascend, as views expect them.
    if (!reshaped) {
        emit patchesInserted(arrived);
    }
    // After a reshaped batch this is the only list signal, and views have to read the list anew.
    emit patchesChanged();
    saveOrder();
}

void RavloLibrary::append(const SPresetFile& presets, bool replace, std::optional<PatchId> synonymId)
{
    // Patches and user IRs are paired by index, so lists of different lengths are refused as a
    // whole.
    if (presets.patches.isEmpty() || presets.patches.size() != presets.userIRs.size()) {
        Diagnostics::line("Nothing to put into library");
        return;
    }
    for (qsizetype i = 0; i < presets.patches.size(); ++i) {
        // Each patch is appended at the end and signals separately unless the caller has opened a
        // batch.
        append(RavloPatch(presets.patches.at(i), presets.userIRs.at(i), presets.headerDesc), false, replace,
               -1, synonymId);
    }
}

void RavloLibrary::duplicateSelection(std::optional<PatchId> id, LibraryStorage& storage)
{
    if (!id) {
        return;
    }
    // The copy is made from the patch's blocks, so they must have arrived before it is read.
    requireBlocks();
    const std::optional<qsizetype> index = indexOf(*id);
    if (!index) {
        return;
    }
    // A copy, because append() changes the list and a reference into it could dangle.
    const RavloPatch patch = m_patches.at(*index);
    append(patch, true, false, -1, std::nullopt);
    storage.delayedSave(*this);
}

void RavloLibrary::deletePatch(PatchId id, LibraryStorage& storage)
{
    deletePatches({id}, storage);
}

bool RavloLibrary::deletePatches(const QList<PatchId>& ids, LibraryStorage& storage,
                                 const std::function<bool(qsizetype done, qsizetype total)>& progress)
{
    // The files first, while every patch is still listed: a stop then changes nothing, since the
    // save writes back the files of listed patches that have none.
    for (qsizetype done = 0; done < ids.size(); ++done) {
        // The order of the steps matters: files, then the list, the default and the collections,
        // then the save, and last the check marks, placeholder and signals. An id without a patch
        // still has its files removed.
        storage.remove(ids.at(done));
        // A stop asked for after the last file comes too late and is ignored: with 3 ids, false at
        // 2 of 3 stops and returns false, but at 3 of 3 the deletion completes.
        if (progress && !progress(done + 1, ids.size()) && done + 1 < ids.size()) {
            storage.save(*this);
            return false;
        }
    }
    QList<qsizetype> positions;
    positions.reserve(ids.size());
    bool wasDefault = false;
    for (PatchId id : ids) {
        if (const std::optional<qsizetype> index = indexOf(id)) {
            positions.append(*index);
        }
        // Noted now, because m_defaultPatch is cleared before the signal for it is due.
        wasDefault = wasDefault || isDefaultPatch(id);
    }
    std::sort(positions.begin(), positions.end());
    // An id given twice yields its position twice, and the removal needs distinct ascending
    // positions.
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    // When every patch goes the placeholder comes back: views start again from it rather than
    // follow a list that is empty for a moment.
    const bool all = !positions.isEmpty() && positions.size() == m_patches.size();
    removePositions(positions, !all);
    if (wasDefault) {
        m_defaultPatch.reset();
    }
    // Before the save, so the document never names a deleted patch in a collection.
    QList<PatchId> gone;
    for (PatchId id : ids) {
        // Looked up again after the removal: an id that another listed patch still carries keeps
        // its place in the collections.
        if (!indexOf(id)) {
            gone.append(id);
        }
    }
    // This local hides the signal of the same name, which is why the signal is emitted through
    // `this` below.
    const bool collectionsChanged =
        !gone.isEmpty() && m_collections.removePatchesEverywhere(gone, RavloPatch::nowSeconds());
    // One save for the whole change: the document is rewritten whole by every save.
    storage.save(*this);
    bool unchecked = false;
    for (PatchId id : ids) {
        // An id without an entry differs from false as well, so it gets one and counts as a
        // change.
        if (m_multiSelections.value(id) != false) {
            m_multiSelections.set(id, false);
            unchecked = true;
        }
    }
    if (unchecked) {
        emit multiSelectionChanged();
    }
    // Views hear of the removal only once the placeholder is back, so they never see an empty list.
    const bool placeholderChanged = keepPlaceholder();
    if (placeholderChanged || !positions.isEmpty()) {
        emit patchesChanged();
    }
    if (wasDefault) {
        emit defaultPatchChanged();
    }
    if (collectionsChanged) {
        emit this->collectionsChanged();
    }
    saveOrder();
    return true;
}

void RavloLibrary::removePositions(const QList<qsizetype>& positions, bool announce)
{
    // The positions must be ascending, distinct and in range. The placeholder is left to the
    // caller, and so is patchesChanged().
    if (positions.isEmpty()) {
        return;
    }
    if (announce) {
        // Sent while the patches are still listed at these positions; patchesRemoved follows once
        // the list and its companions agree again.
        emit patchesAboutToBeRemoved(positions);
    }
    for (qsizetype position : positions) {
        const RavloPatch& patch = m_patches.at(position);
        // Must happen before the removal, as the id and time are read from the patch itself.
        rememberDeleted(patch);
        if (patch.empty) {
            --m_emptyCount;
        }
    }
    // The first position is the smallest, so it decides alone: with 5 ids synced, removing {7}
    // keeps the match and {2, 7} ends it.
    if (positions.constFirst() < m_orderSynced) {
        m_orderSynced = -1;
    }
    if (m_searchValid) {
        m_search.removeAt(positions);
    }
    ListSplice::removeAt(m_patches, positions);
    m_indexValid = false;
    if (announce) {
        emit patchesRemoved(positions);
    }
}

void RavloLibrary::setDefaultPatch(std::optional<PatchId> id, LibraryStorage& storage)
{
    if (!id) {
        return;
    }
    const std::optional<qsizetype> index = indexOf(*id);
    // The placeholder cannot become the default, nor can an id the library does not hold.
    if (!index || m_patches.at(*index).empty) {
        return;
    }
    if (m_defaultPatch != id) {
        m_defaultPatch = id;
        touchPatchAt(*index);
        emit defaultPatchChanged();
    }
    // Scheduled even when this patch already was the default.
    storage.delayedSave(*this);
}

void RavloLibrary::actionMove(const QList<qsizetype>& from, qsizetype to)
{
    const qsizetype size = m_patches.size();
    std::vector<qsizetype> moving;
    for (qsizetype p : from) {
        // Positions outside the list are dropped; sorting then makes the moved patches keep their
        // relative order, whatever order they were given in.
        if (p >= 0 && p < size) {
            moving.push_back(p);
        }
    }
    std::sort(moving.begin(), moving.end());
    moving.erase(std::unique(moving.begin(), moving.end()), moving.end());
    if (moving.empty()) {
        return;
    }
    const qsizetype destination = std::clamp<qsizetype>(to, 0, size);
    std::vector<bool> isMoving(static_cast<size_t>(size), false);
    for (qsizetype p : moving) {
        isMoving[static_cast<size_t>(p)] = true;
    }
    std::vector<qsizetype> positions;
    positions.reserve(static_cast<size_t>(size));
    // `to` is a position in the list before the move, and the moved patches land in front of the
    // patch standing there. For A B C D E, moving {0, 3} to 2 gives B A D C E. The extra round at
    // i == size serves a destination at the very end.
    for (qsizetype i = 0; i <= size; ++i) {
        if (i == destination) {
            positions.insert(positions.end(), moving.begin(), moving.end());
        }
        if (i < size && !isMoving[static_cast<size_t>(i)]) {
            positions.push_back(i);
        }
    }
    // Moving patch 1 to 1 or to 2 changes nothing, so nothing is signalled.
    if (std::is_sorted(positions.begin(), positions.end())) {
        return;
    }
    permute(m_patches, positions);
    if (m_searchValid) {
        m_search.permute(positions);
    }
    m_indexValid = false;
    // The saved order is not rewritten here; the next saveOrder() compares all ids.
    m_orderSynced = -1;
    emit patchesChanged();
}

void RavloLibrary::setPatch(qsizetype index, const RavloPatch& patch, bool asGiven)
{
    if (index < 0 || index >= m_patches.size()) {
        return;
    }
    RavloPatch& slot = m_patches[index];
    // Computed while the slot still holds the old record. Unless `asGiven` is set, the time never
    // falls behind the later of the two records, and touchedTime() is applied to it only when the
    // content differs.
    const double modified = asGiven ? patch.modified
                            : !(slot == patch) || !(slot.extra == patch.extra)
                                ? RavloPatch::touchedTime(std::max(slot.modified, patch.modified))
                                : std::max(slot.modified, patch.modified);
    // Changes by -1, 0 or +1, and also needs the old record, so it comes before the assignment.
    m_emptyCount += (patch.empty ? 1 : 0) - (slot.empty ? 1 : 0);
    if (slot.id != patch.id) {
        m_indexValid = false;
        if (index < m_orderSynced) {
            m_orderSynced = -1;
        }
    }
    slot = patch;
    slot.modified = modified;
    if (m_searchValid) {
        m_search.update(index, patch);
    }
    emit patchChanged(index);
}

bool RavloLibrary::updatePatch(const RavloPatch& patch)
{
    // The patch is found by its own id, so this way of editing cannot change an id.
    const std::optional<qsizetype> index = indexOf(patch.id);
    if (!index) {
        return false;
    }
    setPatch(*index, patch);
    return true;
}

void RavloLibrary::removePatchesAt(const QList<qsizetype>& positions)
{
    if (positions.isEmpty()) {
        return;
    }
    QList<qsizetype> valid;
    valid.reserve(positions.size());
    for (qsizetype position : positions) {
        // Keeps only positions in range and greater than the last one kept: in a list of 8, {2, 5,
        // 5, 3, 9} becomes {2, 5}. That gives removePositions() the ascending, distinct list it
        // relies on.
        if (position >= 0 && position < m_patches.size() &&
            (valid.isEmpty() || position > valid.constLast())) {
            valid.append(position);
        }
    }
    removePositions(valid, true);
    // No placeholder is put back here, so the list may be left empty.
    emit patchesChanged();
}

void RavloLibrary::insertPatchesAt(const QList<std::pair<qsizetype, RavloPatch>>& patches)
{
    if (patches.isEmpty()) {
        return;
    }
    // Put back now: each is marked as changed now and no longer remembered as deleted.
    QList<std::pair<qsizetype, RavloPatch>> put = patches;
    QList<PatchId> back;
    back.reserve(put.size());
    for (auto& [position, patch] : put) {
        // A placeholder is put back as it was, without a new time.
        if (!patch.empty) {
            patch.touch();
            back.append(patch.id);
        }
    }
    m_deleted.forget(back);
    // The requested positions must ascend, and the landing ones can differ from them: putting
    // patches at 1 and 9 into a list of 3 lands them at 1 and 4. Everything below uses the landing
    // positions.
    const QList<qsizetype> landed = ListSplice::insertAt(m_patches, put);
    for (const auto& [position, patch] : put) {
        if (patch.empty) {
            ++m_emptyCount;
        }
    }
    if (landed.constFirst() < m_orderSynced) {
        m_orderSynced = -1;
    }
    if (m_searchValid) {
        // Needs the list after the insertion, because it reads each new patch at its landing
        // position.
        m_search.insertAt(landed, m_patches);
    }
    m_indexValid = false;
    emit patchesInserted(landed);
    emit patchesChanged();
}

void RavloLibrary::reorder(const std::vector<qsizetype>& positions)
{
    const qsizetype size = m_patches.size();
    if (static_cast<qsizetype>(positions.size()) != size) {
        return;
    }
    // Only a complete permutation is accepted, and anything else leaves the library unchanged.
    // Because permute() moves patches out, a repeated position would yield an emptied patch and
    // lose another.
    std::vector<bool> seen(static_cast<size_t>(size), false);
    for (qsizetype p : positions) {
        if (p < 0 || p >= size || seen[static_cast<size_t>(p)]) {
            return;
        }
        seen[static_cast<size_t>(p)] = true;
    }
    if (std::is_sorted(positions.begin(), positions.end())) {
        return;
    }
    permute(m_patches, positions);
    if (m_searchValid) {
        m_search.permute(positions);
    }
    m_indexValid = false;
    m_orderSynced = -1;
    emit patchesChanged();
}

void RavloLibrary::setInverseSort(TripleBool inverseSort)
{
    if (m_inverseSort != inverseSort) {
        m_inverseSort = inverseSort;
        emit inverseSortChanged();
    }
}

void RavloLibrary::setCollections(const PatchCollections& collections)
{
    if (m_collections == collections) {
        return;
    }
    m_collections = collections;
    emit collectionsChanged();
}

void RavloLibrary::restoreDefaultPatch(std::optional<PatchId> id)
{
    // Unlike setDefaultPatch(), this accepts no default at all or an id the library does not hold,
    // and it schedules no save. Only a patch that is found is marked as changed.
    if (m_defaultPatch != id) {
        m_defaultPatch = id;
        if (const std::optional<qsizetype> index = id ? indexOf(*id) : std::nullopt) {
            touchPatchAt(*index);
        }
        emit defaultPatchChanged();
    }
}

void RavloLibrary::rememberDeleted(const RavloPatch& patch)
{
    // The placeholder is no patch of the user's, so its removal leaves no record.
    if (!patch.empty) {
        m_deleted.record(patch.id, RavloPatch::touchedTime(patch.modified));
    }
}

void RavloLibrary::touchPatchAt(qsizetype position)
{
    // The position must be valid, as it is not checked here.
    m_patches[position].touch();
    emit patchChanged(position);
}

void RavloLibrary::setBlocksPending(std::function<void()> waitForBlocks)
{
    // The callback runs at most once, at the first requireBlocks(), and is then forgotten.
    m_waitForBlocks = std::move(waitForBlocks);
}

void RavloLibrary::requireBlocks() const
{
    if (m_waitForBlocks) {
        // Moved out first: the wait gives the blocks to this library, and whatever reacts to that
        // may ask again.
        const std::function<void()> wait = std::exchange(m_waitForBlocks, nullptr);
        wait();
    }
}

void RavloLibrary::setBlockSource(std::function<void(qsizetype index)> fetch)
{
    m_blockSource = std::move(fetch);
}

void RavloLibrary::requireBlocksOf(qsizetype index) const
{
    // Unlike the callback of requireBlocks(), this source stays set and is asked again each time a
    // patch still has no block.
    if (m_blockSource && index >= 0 && index < m_patches.size()) {
        const RavloPatch& patch = m_patches.at(index);
        if (!patch.patchData && !patch.empty) {
            m_blockSource(index);
        }
    }
}

bool RavloLibrary::giveBlocks(qsizetype index, const SPresetFile* file)
{
    // Callers make sure the index is in range and send the signal. Blocks already present are
    // never overwritten.
    const RavloPatch& current = m_patches.at(index);
    if (current.patchData || current.empty) {
        return false;
    }
    // A null file means none was found. Only its first patch and first user IR are used.
    if (!file || file->patches.isEmpty() || file->userIRs.size() != file->patches.size()) {
        return false;
    }
    if (!m_patches.isDetached()) {
        // The list is shared with the document it came from: the copy it gets now holds its
        // records and no more (detaching would keep the room the document's list grew into).
        m_patches = QList<RavloPatch>(m_patches.cbegin(), m_patches.cend());
    }
    // Taken after the list may have been replaced above, since `current` no longer refers to this
    // list then.
    RavloPatch& patch = m_patches[index];
    patch.patchData = file->patches.constFirst();
    patch.userIRData = file->userIRs.constFirst();
    patch.headerData = file->headerDesc;
    // Files are renamed, never rewritten: the block may still carry an older name.
    patch.patchData->name = patch.name;
    return true;
}

bool RavloLibrary::attachBlocksAt(qsizetype index, const SPresetFile& file)
{
    // The range test comes first, because giveBlocks() reads the patch without checking the index.
    if (index < 0 || index >= m_patches.size() || !giveBlocks(index, &file)) {
        return false;
    }
    emit patchChanged(index);
    return true;
}

qsizetype RavloLibrary::attachBlocks(
    const std::function<const SPresetFile*(qsizetype index, const RavloPatch& patch)>& find)
{
    qsizetype attached = 0;
    // Walks by index, because giveBlocks() may replace the list's storage along the way.
    for (qsizetype i = 0; i < m_patches.size(); ++i) {
        const RavloPatch& current = m_patches.at(i);
        if (current.patchData || current.empty) {
            continue;
        }
        // The file is copied from during this call only, so `find` may return a pointer that lasts
        // just until its next call.
        if (giveBlocks(i, find(i, current))) {
            ++attached;
        }
    }
    // One signal covers all the patches, instead of one for each as in attachBlocksAt().
    if (attached > 0) {
        emit patchesChanged();
    }
    return attached;
}
