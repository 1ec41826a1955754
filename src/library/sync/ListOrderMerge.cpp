// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/sync/ListOrderMerge.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>
#include <limits>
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

// Two lists' ids placed after the same id: those in both, in an order both share, stay in it; the
// others go before the next shared one, the first list's before the second's.
void mergeGroups(const QList<PatchId>& a, const QList<PatchId>& b, QList<PatchId>& out)
{
    const QHash<PatchId, qsizetype> inB = positionsOf(b);
    std::vector<qsizetype> ranks;
    std::vector<qsizetype> positionsInA;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (const auto it = inB.constFind(a.at(i)); it != inB.constEnd()) {
            ranks.push_back(it.value());
            positionsInA.push_back(i);
        }
    }
    const std::vector<bool> shared = ListOrderMerge::longestIncreasing(ranks);
    QSet<PatchId> taken;
    qsizetype nextA = 0;
    qsizetype nextB = 0;
    const auto upTo = [&](qsizetype endA, qsizetype endB) {
        for (; nextA < endA; ++nextA) {
            if (!taken.contains(a.at(nextA))) {
                taken.insert(a.at(nextA));
                out.append(a.at(nextA));
            }
        }
        for (; nextB < endB; ++nextB) {
            if (!taken.contains(b.at(nextB))) {
                taken.insert(b.at(nextB));
                out.append(b.at(nextB));
            }
        }
    };
    for (size_t k = 0; k < ranks.size(); ++k) {
        if (shared[k]) {
            upTo(positionsInA[k], ranks[k]);
            upTo(positionsInA[k] + 1, ranks[k] + 1);
        }
    }
    upTo(a.size(), b.size());
}

} // namespace

std::vector<bool> ListOrderMerge::longestIncreasing(const std::vector<qsizetype>& values)
{
    // longest[i]: the length of the longest increasing run that starts at i, found from the back
    // (tails[k]: the largest value that starts a run of k + 1 after the current position).
    const size_t n = values.size();
    std::vector<qsizetype> longest(n, 0);
    std::vector<qsizetype> tails;
    for (size_t i = n; i-- > 0;) {
        const qsizetype v = values[i];
        // Runs starting after i with a first value above v.
        const auto at = std::lower_bound(tails.begin(), tails.end(), v, std::greater<qsizetype>());
        const size_t k = static_cast<size_t>(at - tails.begin());
        longest[i] = static_cast<qsizetype>(k) + 1;
        if (at == tails.end()) {
            tails.push_back(v);
        } else {
            *at = v;
        }
    }
    // Of all the longest runs, the one of the earliest positions: the same ids keep their place
    // whichever list of equal merit the values came from.
    std::vector<bool> in(n, false);
    qsizetype need = static_cast<qsizetype>(tails.size());
    qsizetype last = std::numeric_limits<qsizetype>::min();
    for (size_t i = 0; i < n && need > 0; ++i) {
        if (longest[i] == need && values[i] > last) {
            in[i] = true;
            last = values[i];
            --need;
        }
    }
    return in;
}

ListOrderMerge::Result ListOrderMerge::merge(const QList<PatchId>* allReference,
                                             const QList<PatchId>& allFirst, const QList<PatchId>& allSecond,
                                             const std::function<bool(PatchId)>& keep,
                                             const std::function<Side(PatchId)>& mover)
{
    // Only the ids the merged list keeps count: moves are judged among them, so that merging the
    // result again with either list finds the same moves in it.
    const auto keptOf = [&keep](const QList<PatchId>& list) {
        QList<PatchId> out;
        out.reserve(list.size());
        for (const PatchId id : list) {
            if (keep(id)) {
                out.append(id);
            }
        }
        return out;
    };
    const QList<PatchId> first = keptOf(allFirst);
    const QList<PatchId> second = keptOf(allSecond);
    const QList<PatchId> keptReference = allReference ? keptOf(*allReference) : QList<PatchId>();
    const QList<PatchId>* reference = allReference ? &keptReference : nullptr;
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

    // Where each list put the ids it moved: after which unmoved id (-1: at the start).
    const auto anchorsIn = [&](const QList<PatchId>& list, const QHash<PatchId, bool>& unmoved,
                               const QHash<PatchId, qsizetype>& positions) {
        QHash<PatchId, qsizetype> anchors;
        qsizetype anchor = -1;
        for (const PatchId id : list) {
            if (!keep(id)) {
                continue;
            }
            if (isBackbone(id)) {
                anchor = rank.value(id);
            } else if (movedBy(unmoved, positions, id)) {
                anchors.insert(id, anchor);
            }
        }
        return anchors;
    };
    const QHash<PatchId, qsizetype> anchorsFirst = anchorsIn(first, unmovedFirst, inFirst);
    const QHash<PatchId, qsizetype> anchorsSecond = anchorsIn(second, unmovedSecond, inSecond);

    // The ids each list places, grouped by their anchor. An id both moved after the same id is
    // placed by both, and the two groups merge keeping each one's order.
    Result result;
    const auto place = [&](const QList<PatchId>& list, Side side, const QHash<PatchId, qsizetype>& mine,
                           const QHash<PatchId, qsizetype>& theirs) {
        QHash<qsizetype, QList<PatchId>> placed;
        for (const PatchId id : list) {
            const auto at = mine.constFind(id);
            if (at == mine.constEnd()) {
                continue;
            }
            const auto other = theirs.constFind(id);
            if (other != theirs.constEnd() && other.value() != at.value()) {
                if (side == Side::first) {
                    result.contested.append(id);
                }
                if (mover(id) != side) {
                    continue;
                }
            }
            placed[at.value()].append(id);
        }
        return placed;
    };
    const QHash<qsizetype, QList<PatchId>> placedFirst =
        place(first, Side::first, anchorsFirst, anchorsSecond);
    const QHash<qsizetype, QList<PatchId>> placedSecond =
        place(second, Side::second, anchorsSecond, anchorsFirst);

    QList<PatchId>& merged = result.order;
    merged.reserve(std::max(first.size(), second.size()));
    const auto putPlaced = [&](qsizetype anchor) {
        const auto a = placedFirst.constFind(anchor);
        const auto b = placedSecond.constFind(anchor);
        if (b == placedSecond.constEnd()) {
            if (a != placedFirst.constEnd()) {
                merged.append(a.value());
            }
        } else if (a == placedFirst.constEnd()) {
            merged.append(b.value());
        } else {
            mergeGroups(a.value(), b.value(), merged);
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
    return result;
}
