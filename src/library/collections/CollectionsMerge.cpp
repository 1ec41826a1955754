// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/collections/CollectionsMerge.h"

#include "library/sync/ListOrderMerge.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace CollectionsMerge {

namespace {

// Element by element (QList's comparison hands memcmp a null pointer for a list without storage).
bool same(const QList<PatchId>& a, const QList<PatchId>& b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend());
}

// The members of the lists of one collection numbered as items of the list merge: the n-th
// standing of a patch in a list is one item, so a repeated patch is several items.
class Members
{
public:
    std::vector<int> number(const QList<PatchId>& list)
    {
        QHash<PatchId, int> seen;
        std::vector<int> items;
        items.reserve(static_cast<size_t>(list.size()));
        for (const PatchId id : list) {
            const QPair<PatchId, int> key(id, seen[id]++);
            auto it = m_items.constFind(key);
            if (it == m_items.constEnd()) {
                it = m_items.insert(key, static_cast<int>(m_ids.size()));
                m_ids.push_back(id);
            }
            items.push_back(it.value());
        }
        return items;
    }
    int size() const { return static_cast<int>(m_ids.size()); }
    PatchId at(int item) const { return m_ids[static_cast<size_t>(item)]; }

private:
    QHash<QPair<PatchId, int>, int> m_items;
    std::vector<PatchId> m_ids;
};

struct MergedMembers
{
    QList<PatchId> patches;
    // The order of the two copies decided where a member goes.
    bool contested = false;
};

// Both copies changed the members: each copy's additions and removals since the base, in the
// order the list merge gives (moves of the collection changed last win).
MergedMembers mergedMembers(const QList<PatchId>* base, const QList<PatchId>& first,
                            const QList<PatchId>& second, bool secondNewer)
{
    Members members;
    const std::vector<int> was = base ? members.number(*base) : std::vector<int>();
    const std::vector<int> a = members.number(first);
    const std::vector<int> b = members.number(second);
    const int count = members.size();
    // Places per patch in the base and in each copy.
    QHash<PatchId, int> inBase;
    QHash<PatchId, int> inA;
    QHash<PatchId, int> inB;
    for (const int item : was) {
        ++inBase[members.at(item)];
    }
    for (const int item : a) {
        ++inA[members.at(item)];
    }
    for (const int item : b) {
        ++inB[members.at(item)];
    }
    // How many places a patch keeps: when a copy gave it a place more than the base had, the copy
    // with more places wins (an addition wins over taking out another place of the same patch);
    // otherwise the copy with fewer. For a patch standing once at most, that is: what one copy
    // added stays, what one copy took out goes. Merging the result again changes nothing.
    QHash<PatchId, int> places;
    for (const QHash<PatchId, int>* side : {&inA, &inB}) {
        for (auto it = side->cbegin(); it != side->cend(); ++it) {
            const int x = inA.value(it.key());
            const int y = inB.value(it.key());
            places.insert(it.key(),
                          std::max(x, y) > inBase.value(it.key()) ? std::max(x, y) : std::min(x, y));
        }
    }
    // The n-th place of a patch is kept when the patch keeps more than n places.
    std::vector<char> keep(static_cast<size_t>(count), 0);
    {
        QHash<PatchId, int> seen;
        for (const std::vector<int>* list : {&was, &a, &b}) {
            seen.clear();
            for (const int item : *list) {
                const PatchId id = members.at(item);
                keep[static_cast<size_t>(item)] = seen[id]++ < places.value(id) ? 1 : 0;
            }
        }
    }
    const ListOrderMerge::Side newer =
        secondNewer ? ListOrderMerge::Side::second : ListOrderMerge::Side::first;
    const ListOrderMerge::Result order =
        ListOrderMerge::merge(base ? &was : nullptr, a, b, count, keep, [newer](int) { return newer; });
    MergedMembers result;
    result.contested = !order.contested.empty();
    result.patches.reserve(static_cast<qsizetype>(order.order.size()));
    for (const int item : order.order) {
        result.patches.append(members.at(item));
    }
    return result;
}

double newerThan(double time)
{
    return std::nextafter(time, std::numeric_limits<double>::infinity());
}

} // namespace

QHash<PatchId, double> patchesAdded(const PatchCollections* base, const PatchCollections& copy)
{
    QHash<PatchId, double> added;
    for (const PatchCollection& collection : copy.list()) {
        const PatchCollection* was = base ? base->find(collection.id) : nullptr;
        const QSet<PatchId> before =
            was ? QSet<PatchId>(was->patches.cbegin(), was->patches.cend()) : QSet<PatchId>();
        for (const PatchId id : collection.patches) {
            if (!before.contains(id)) {
                const auto it = added.find(id);
                if (it == added.end()) {
                    added.insert(id, collection.modified);
                } else {
                    *it = std::max(*it, collection.modified);
                }
            }
        }
    }
    return added;
}

Result merge(const PatchCollections* base, const PatchCollections& first, const PatchCollections& second,
             const std::function<bool(PatchId)>& inLibrary)
{
    Result result;
    // The collections of the three numbered, for the list merge of their order.
    QHash<quint64, int> numbers;
    std::vector<quint64> ids;
    const auto numbered = [&](const PatchCollections& collections) {
        std::vector<int> order;
        for (const PatchCollection& c : collections.list()) {
            auto it = numbers.constFind(c.id);
            if (it == numbers.constEnd()) {
                it = numbers.insert(c.id, static_cast<int>(ids.size()));
                ids.push_back(c.id);
            }
            order.push_back(it.value());
        }
        return order;
    };
    const std::vector<int> baseOrder = base ? numbered(*base) : std::vector<int>();
    const std::vector<int> firstOrder = numbered(first);
    const std::vector<int> secondOrder = numbered(second);
    QSet<quint64> fromSecondOnly;
    QList<quint64> order;
    for (const PatchCollection& c : first.list()) {
        order.append(c.id);
    }
    for (const PatchCollection& c : second.list()) {
        if (!first.find(c.id)) {
            order.append(c.id);
            fromSecondOnly.insert(c.id);
        }
    }
    QHash<quint64, PatchCollection> mergedById;
    // When each collection was deleted, as the later of the two copies' records.
    const auto deletedAt = [&](quint64 id) {
        const std::optional<double> a = first.deleted().find(id);
        const std::optional<double> b = second.deleted().find(id);
        return a && b ? std::optional<double>(std::max(*a, *b)) : (a ? a : b);
    };
    QSet<quint64> kept;
    for (const quint64 id : std::as_const(order)) {
        const PatchCollection* a = first.find(id);
        const PatchCollection* b = second.find(id);
        const PatchCollection* was = base ? base->find(id) : nullptr;
        const std::optional<double> deleted = deletedAt(id);
        PatchCollection out;
        if (a && b) {
            const bool secondNewer = b->modified > a->modified;
            const bool tie = !(a->modified < b->modified) && !(b->modified < a->modified);
            bool tieDecided = false;
            const PatchCollection& newer = secondNewer ? *b : *a;
            const PatchCollection& older = secondNewer ? *a : *b;
            out = newer;
            out.modified = std::max(a->modified, b->modified);
            if (a->name != b->name) {
                if (was && was->name == a->name) {
                    out.name = b->name;
                } else if (was && was->name == b->name) {
                    out.name = a->name;
                } else {
                    out.name = newer.name;
                    tieDecided = tie;
                    result.lost.append(Lost{id, newer.name, QStringLiteral("name"), older.name, newer.name,
                                            !secondNewer, older.modified});
                }
            }
            if (!same(a->patches, b->patches)) {
                if (was && same(was->patches, a->patches)) {
                    out.patches = b->patches;
                } else if (was && same(was->patches, b->patches)) {
                    out.patches = a->patches;
                } else {
                    MergedMembers members =
                        mergedMembers(was ? &was->patches : nullptr, a->patches, b->patches, secondNewer);
                    out.patches = std::move(members.patches);
                    tieDecided = tieDecided || (tie && members.contested);
                }
            }
            // Decided by the order of the copies alone: the result is made newer than both, so that
            // merging it again with the copy that lost keeps what it holds.
            if (tieDecided) {
                out.modified = newerThan(out.modified);
            }
        } else {
            const PatchCollection& only = a ? *a : *b;
            if (deleted ? !(only.modified > *deleted) : (was && only == *was)) {
                // Deleted, and not changed after the delete: gone, with what changed before it told.
                if (was && !(only == *was)) {
                    result.lost.append(Lost{id, only.name, QStringLiteral("deleted"), only.name, QString(),
                                            b != nullptr, only.modified});
                }
                continue;
            }
            out = only;
        }
        if (deleted && !(out.modified > *deleted)) {
            continue;
        }
        out.patches.removeIf([&](PatchId patch) { return !inLibrary(patch); });
        kept.insert(id);
        mergedById.insert(id, std::move(out));
    }
    // In the order the list merge gives, as for the patches: each copy's new collections where it
    // put them.
    std::vector<char> keep(ids.size(), 0);
    for (size_t i = 0; i < ids.size(); ++i) {
        keep[i] = kept.contains(ids[i]) ? 1 : 0;
    }
    const ListOrderMerge::Result listOrder =
        ListOrderMerge::merge(base ? &baseOrder : nullptr, firstOrder, secondOrder,
                              static_cast<int>(ids.size()), keep, [&](int item) {
                                  const PatchCollection* a = first.find(ids[static_cast<size_t>(item)]);
                                  const PatchCollection* b = second.find(ids[static_cast<size_t>(item)]);
                                  return a && b && b->modified > a->modified ? ListOrderMerge::Side::second
                                                                             : ListOrderMerge::Side::first;
                              });
    QList<PatchCollection> merged;
    for (const int item : listOrder.order) {
        merged.append(mergedById.take(ids[static_cast<size_t>(item)]));
    }
    // The deletes of both, but none of a collection kept, oldest first.
    QList<DeletedPatch> deletes;
    {
        DeletedPatches all;
        for (const PatchCollections* copy : {&first, &second}) {
            for (const DeletedPatch& entry : copy->deleted().list()) {
                if (!kept.contains(entry.id)) {
                    all.record(entry.id, entry.time);
                }
            }
        }
        deletes = all.list();
        std::sort(deletes.begin(), deletes.end(), [](const DeletedPatch& x, const DeletedPatch& y) {
            return x.time < y.time || (x.time == y.time && x.id < y.id);
        });
    }
    // Two copies may each have made a collection of the same name: the second keeps its place
    // under a name of its own, so nothing is lost and names stay unique.
    PatchCollections unique;
    QList<PatchCollection> list;
    for (PatchCollection& c : merged) {
        if (unique.findByName(c.name)) {
            const QString was = c.name;
            c.name = unique.freeName(c.name);
            // A change the merge makes: newer than the copy's, so merging again keeps the new name.
            c.modified = newerThan(c.modified);
            result.lost.append(Lost{c.id, c.name, QStringLiteral("renamed"), was, c.name,
                                    fromSecondOnly.contains(c.id), c.modified});
        }
        list.append(c);
        unique = PatchCollections(list);
    }
    result.merged = PatchCollections(list, DeletedPatches(deletes));
    return result;
}

} // namespace CollectionsMerge
