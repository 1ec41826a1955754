// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/sync/ListOrderMerge.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace {

QHash<PatchId, qsizetype> positionsOf(const QList<PatchId>& list)
{
    QHash<PatchId, qsizetype> positions;
    positions.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        positions.insert(list.at(i), i);
    }
    return positions;
}

// The ids of `list` that keep the reference's order: the longest run of them in reference order.
QHash<PatchId, bool> unmovedIn(const QList<PatchId>& list, const QHash<PatchId, qsizetype>& reference)
{
    std::vector<qsizetype> ranks;
    std::vector<PatchId> ids;
    ranks.reserve(static_cast<size_t>(list.size()));
    ids.reserve(static_cast<size_t>(list.size()));
    for (const PatchId id : list) {
        const auto it = reference.constFind(id);
        if (it != reference.constEnd()) {
            ranks.push_back(it.value());
            ids.push_back(id);
        }
    }
    const std::vector<bool> kept = ListOrderMerge::longestIncreasing(ranks);
    QHash<PatchId, bool> unmoved;
    unmoved.reserve(static_cast<qsizetype>(ids.size()));
    for (size_t i = 0; i < ids.size(); ++i) {
        unmoved.insert(ids[i], kept[i]);
    }
    return unmoved;
}

} // namespace

std::vector<bool> ListOrderMerge::longestIncreasing(const std::vector<qsizetype>& values)
{
    // Patience sorting: tails[k] is the index of the smallest value ending a run of k + 1.
    std::vector<size_t> tails;
    std::vector<qsizetype> previous(values.size(), -1);
    for (size_t i = 0; i < values.size(); ++i) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), values[i],
                                         [&values](size_t t, qsizetype v) { return values[t] < v; });
        if (at != tails.begin()) {
            previous[i] = static_cast<qsizetype>(*(at - 1));
        }
        if (at == tails.end()) {
            tails.push_back(i);
        } else {
            *at = i;
        }
    }
    std::vector<bool> in(values.size(), false);
    for (qsizetype i = tails.empty() ? -1 : static_cast<qsizetype>(tails.back()); i >= 0;
         i = previous[static_cast<size_t>(i)]) {
        in[static_cast<size_t>(i)] = true;
    }
    return in;
}

QList<PatchId> ListOrderMerge::merge(const QList<PatchId>* reference, const QList<PatchId>& first,
                                     const QList<PatchId>& second, const std::function<bool(PatchId)>& keep,
                                     const std::function<Side(PatchId)>& mover)
{
    // Without a base, the order both lists share stands for it.
    QList<PatchId> shared;
    if (!reference) {
        const QHash<PatchId, qsizetype> inSecond = positionsOf(second);
        std::vector<qsizetype> ranks;
        QList<PatchId> common;
        for (const PatchId id : first) {
            const auto it = inSecond.constFind(id);
            if (it != inSecond.constEnd()) {
                ranks.push_back(it.value());
                common.append(id);
            }
        }
        const std::vector<bool> kept = longestIncreasing(ranks);
        for (qsizetype i = 0; i < common.size(); ++i) {
            if (kept[static_cast<size_t>(i)]) {
                shared.append(common.at(i));
            }
        }
        reference = &shared;
    }
    const QHash<PatchId, qsizetype> rank = positionsOf(*reference);
    const QHash<PatchId, bool> unmovedFirst = unmovedIn(first, rank);
    const QHash<PatchId, bool> unmovedSecond = unmovedIn(second, rank);
    // An id in a list but not unmoved there was moved or inserted by it.
    const auto movedBy = [](const QHash<PatchId, bool>& unmoved, const QHash<PatchId, qsizetype>& positions,
                            PatchId id) { return positions.contains(id) && !unmoved.value(id, false); };
    const QHash<PatchId, qsizetype> inFirst = positionsOf(first);
    const QHash<PatchId, qsizetype> inSecond = positionsOf(second);
    const auto isBackbone = [&](PatchId id) {
        return rank.contains(id) && !movedBy(unmovedFirst, inFirst, id) &&
               !movedBy(unmovedSecond, inSecond, id);
    };
    const auto ownerOf = [&](PatchId id) {
        const bool byFirst = movedBy(unmovedFirst, inFirst, id);
        const bool bySecond = movedBy(unmovedSecond, inSecond, id);
        if (byFirst && bySecond) {
            return mover(id);
        }
        return byFirst ? Side::first : Side::second;
    };

    // The ids each list placed, grouped by the unmoved id they follow (-1: the start).
    QHash<qsizetype, QList<PatchId>> placedFirst;
    QHash<qsizetype, QList<PatchId>> placedSecond;
    const auto place = [&](const QList<PatchId>& list, Side side, QHash<qsizetype, QList<PatchId>>& placed) {
        qsizetype anchor = -1;
        for (const PatchId id : list) {
            if (!keep(id)) {
                continue;
            }
            if (isBackbone(id)) {
                anchor = rank.value(id);
            } else if (ownerOf(id) == side) {
                placed[anchor].append(id);
            }
        }
    };
    place(first, Side::first, placedFirst);
    place(second, Side::second, placedSecond);

    QList<PatchId> merged;
    merged.reserve(std::max(first.size(), second.size()));
    const auto putPlaced = [&](qsizetype anchor) {
        if (const auto it = placedFirst.constFind(anchor); it != placedFirst.constEnd()) {
            merged.append(it.value());
        }
        if (const auto it = placedSecond.constFind(anchor); it != placedSecond.constEnd()) {
            merged.append(it.value());
        }
    };
    putPlaced(-1);
    for (qsizetype r = 0; r < reference->size(); ++r) {
        const PatchId id = reference->at(r);
        if (keep(id) && isBackbone(id) && (inFirst.contains(id) || inSecond.contains(id))) {
            merged.append(id);
            putPlaced(r);
        }
    }
    return merged;
}
