// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/collections/CollectionsMerge.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace CollectionsMerge {

namespace {

// Element by element (QList's comparison hands memcmp a null pointer for a list without storage).
bool same(const QList<PatchId>& a, const QList<PatchId>& b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend());
}

QHash<PatchId, int> counted(const QList<PatchId>& ids)
{
    QHash<PatchId, int> counts;
    for (PatchId id : ids) {
        ++counts[id];
    }
    return counts;
}

// What `side` added to and removed from `base`, each as a count per patch.
struct Changes
{
    QHash<PatchId, int> added;
    QHash<PatchId, int> removed;
};

Changes changesOf(const QList<PatchId>& base, const QList<PatchId>& side)
{
    Changes changes;
    const QHash<PatchId, int> was = counted(base);
    const QHash<PatchId, int> now = counted(side);
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (const int more = it.value() - was.value(it.key()); more > 0) {
            changes.added.insert(it.key(), more);
        }
    }
    for (auto it = was.cbegin(); it != was.cend(); ++it) {
        if (const int fewer = it.value() - now.value(it.key()); fewer > 0) {
            changes.removed.insert(it.key(), fewer);
        }
    }
    return changes;
}

// Both copies changed the members: the order of the one changed last, with what the other added
// (and the newer did not add too) at the end and what the other removed taken out.
QList<PatchId> mergedMembers(const QList<PatchId>* base, const QList<PatchId>& newer,
                             const QList<PatchId>& older)
{
    const QList<PatchId> empty;
    const QList<PatchId>& from = base ? *base : empty;
    const Changes ofNewer = changesOf(from, newer);
    Changes ofOlder = changesOf(from, older);
    QList<PatchId> result = newer;
    if (base) {
        for (auto it = ofOlder.removed.cbegin(); it != ofOlder.removed.cend(); ++it) {
            // What the newer copy removed as well is gone already.
            int remove = std::max(0, it.value() - ofNewer.removed.value(it.key()));
            for (qsizetype i = 0; i < result.size() && remove > 0;) {
                if (result.at(i) == it.key()) {
                    result.removeAt(i);
                    --remove;
                } else {
                    ++i;
                }
            }
        }
    }
    QHash<PatchId, int> toAdd;
    for (auto it = ofOlder.added.cbegin(); it != ofOlder.added.cend(); ++it) {
        if (const int extra = it.value() - ofNewer.added.value(it.key()); extra > 0) {
            toAdd.insert(it.key(), extra);
        }
    }
    for (PatchId id : older) {
        int& left = toAdd[id];
        if (left > 0) {
            result.append(id);
            --left;
        }
    }
    return result;
}

} // namespace

Result merge(const PatchCollections* base, const PatchCollections& first, const PatchCollections& second,
             const std::function<bool(PatchId)>& inLibrary)
{
    Result result;
    QList<PatchCollection> merged;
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
    for (const quint64 id : std::as_const(order)) {
        const PatchCollection* a = first.find(id);
        const PatchCollection* b = second.find(id);
        const PatchCollection* was = base ? base->find(id) : nullptr;
        PatchCollection out;
        if (a && b) {
            const bool secondNewer = b->modified > a->modified;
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
                    result.lost.append(Lost{
                        QStringLiteral("%1: name \u201c%2\u201d").arg(newer.name, older.name), !secondNewer});
                }
            }
            if (!same(a->patches, b->patches)) {
                if (was && same(was->patches, a->patches)) {
                    out.patches = b->patches;
                } else if (was && same(was->patches, b->patches)) {
                    out.patches = a->patches;
                } else {
                    out.patches = mergedMembers(was ? &was->patches : nullptr, newer.patches, older.patches);
                }
            }
        } else {
            const PatchCollection& only = a ? *a : *b;
            // In the base and gone from one copy: deleted there, unless the other changed it since.
            if (was && only == *was) {
                continue;
            }
            out = only;
        }
        out.patches.removeIf([&](PatchId patch) { return !inLibrary(patch); });
        merged.append(std::move(out));
    }
    // Two copies may each have made a collection of the same name: the second keeps its place
    // under a name of its own, so nothing is lost and names stay unique.
    PatchCollections unique;
    for (PatchCollection& c : merged) {
        if (unique.findByName(c.name)) {
            const QString was = c.name;
            c.name = unique.freeName(c.name);
            result.lost.append(Lost{QStringLiteral("%1: renamed to \u201c%2\u201d").arg(was, c.name),
                                    fromSecondOnly.contains(c.id)});
        }
        QList<PatchCollection> list = unique.list();
        list.append(c);
        unique = PatchCollections(list);
    }
    result.merged = unique;
    return result;
}

} // namespace CollectionsMerge
