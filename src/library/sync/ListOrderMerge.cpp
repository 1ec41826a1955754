// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/sync/ListOrderMerge.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <unordered_map>

namespace {

constexpr int kAbsent = -1;
// The anchor of the items placed before every unmoved item.
constexpr int kStart = -1;

std::vector<int> positionsOf(const std::vector<int>& list, int items)
{
    std::vector<int> positions(static_cast<size_t>(items), kAbsent);
    for (size_t i = 0; i < list.size(); ++i) {
        positions[static_cast<size_t>(list[i])] = static_cast<int>(i);
    }
    return positions;
}

// Per item of `list`: whether it keeps the reference's order (it is in the longest run of the
// list's items in reference order). Items not in the list are left false.
std::vector<char> unmovedIn(const std::vector<int>& list, const std::vector<int>& rank, int items)
{
    std::vector<qsizetype> ranks;
    std::vector<int> members;
    ranks.reserve(list.size());
    members.reserve(list.size());
    for (const int item : list) {
        if (rank[static_cast<size_t>(item)] != kAbsent) {
            ranks.push_back(rank[static_cast<size_t>(item)]);
            members.push_back(item);
        }
    }
    const std::vector<bool> kept = ListOrderMerge::longestIncreasing(ranks);
    std::vector<char> unmoved(static_cast<size_t>(items), 0);
    for (size_t i = 0; i < members.size(); ++i) {
        unmoved[static_cast<size_t>(members[i])] = kept[i] ? 1 : 0;
    }
    return unmoved;
}

// Two lists' items placed after the same item: those in both, in an order both share, stay in it;
// the others go before the next shared one, the first list's before the second's.
void mergeGroups(const std::vector<int>& a, const std::vector<int>& b, std::vector<int>& out)
{
    std::unordered_map<int, size_t> inB;
    inB.reserve(b.size());
    for (size_t i = 0; i < b.size(); ++i) {
        inB.emplace(b[i], i);
    }
    std::vector<qsizetype> ranks;
    std::vector<size_t> positionsInA;
    for (size_t i = 0; i < a.size(); ++i) {
        if (const auto it = inB.find(a[i]); it != inB.end()) {
            ranks.push_back(static_cast<qsizetype>(it->second));
            positionsInA.push_back(i);
        }
    }
    const std::vector<bool> shared = ListOrderMerge::longestIncreasing(ranks);
    std::unordered_map<int, bool> taken;
    size_t nextA = 0;
    size_t nextB = 0;
    const auto upTo = [&](size_t endA, size_t endB) {
        for (; nextA < endA; ++nextA) {
            if (taken.emplace(a[nextA], true).second) {
                out.push_back(a[nextA]);
            }
        }
        for (; nextB < endB; ++nextB) {
            if (taken.emplace(b[nextB], true).second) {
                out.push_back(b[nextB]);
            }
        }
    };
    for (size_t k = 0; k < ranks.size(); ++k) {
        if (shared[k]) {
            upTo(positionsInA[k], static_cast<size_t>(ranks[k]));
            upTo(positionsInA[k] + 1, static_cast<size_t>(ranks[k]) + 1);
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
    // Of all the longest runs, the one of the earliest positions: the same items keep their place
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

ListOrderMerge::Result ListOrderMerge::merge(const std::vector<int>* allReference,
                                             const std::vector<int>& allFirst,
                                             const std::vector<int>& allSecond, int items,
                                             const std::vector<char>& keep,
                                             const std::function<Side(int)>& mover)
{
    // Only the items the merged list keeps count: moves are judged among them, so that merging the
    // result again with either list finds the same moves in it.
    const auto keptOf = [&keep](const std::vector<int>& list) {
        std::vector<int> out;
        out.reserve(list.size());
        for (const int item : list) {
            if (keep[static_cast<size_t>(item)]) {
                out.push_back(item);
            }
        }
        return out;
    };
    const std::vector<int> first = keptOf(allFirst);
    const std::vector<int> second = keptOf(allSecond);
    std::vector<int> reference;
    const std::vector<int> inFirst = positionsOf(first, items);
    const std::vector<int> inSecond = positionsOf(second, items);
    if (allReference) {
        reference = keptOf(*allReference);
    } else {
        // Without a base, the order both lists share stands for it.
        std::vector<qsizetype> ranks;
        std::vector<int> common;
        for (const int item : first) {
            if (inSecond[static_cast<size_t>(item)] != kAbsent) {
                ranks.push_back(inSecond[static_cast<size_t>(item)]);
                common.push_back(item);
            }
        }
        const std::vector<bool> shared = longestIncreasing(ranks);
        for (size_t i = 0; i < common.size(); ++i) {
            if (shared[i]) {
                reference.push_back(common[i]);
            }
        }
    }
    const std::vector<int> rank = positionsOf(reference, items);
    const std::vector<char> unmovedFirst = unmovedIn(first, rank, items);
    const std::vector<char> unmovedSecond = unmovedIn(second, rank, items);
    // An item in a list but not unmoved there was moved or inserted by it.
    const auto movedByFirst = [&](int item) {
        return inFirst[static_cast<size_t>(item)] != kAbsent && !unmovedFirst[static_cast<size_t>(item)];
    };
    const auto movedBySecond = [&](int item) {
        return inSecond[static_cast<size_t>(item)] != kAbsent && !unmovedSecond[static_cast<size_t>(item)];
    };
    std::vector<char> backbone(static_cast<size_t>(items), 0);
    for (const int item : reference) {
        backbone[static_cast<size_t>(item)] = !movedByFirst(item) && !movedBySecond(item) ? 1 : 0;
    }

    // Where each list put the items it moved: after which unmoved item's rank (kStart: the start).
    const auto anchorsIn = [&](const std::vector<int>& list, const std::function<bool(int)>& moved) {
        std::vector<int> anchors(static_cast<size_t>(items), kAbsent - 1);
        int anchor = kStart;
        for (const int item : list) {
            if (backbone[static_cast<size_t>(item)]) {
                anchor = rank[static_cast<size_t>(item)];
            } else if (moved(item)) {
                anchors[static_cast<size_t>(item)] = anchor;
            }
        }
        return anchors;
    };
    constexpr int kNotMoved = kAbsent - 1;
    const std::vector<int> anchorsFirst = anchorsIn(first, movedByFirst);
    const std::vector<int> anchorsSecond = anchorsIn(second, movedBySecond);

    // The items each list places, grouped by their anchor. An item both moved after the same item
    // is placed by both, and the two groups merge keeping each one's order. Kept as (anchor, item)
    // in the list's order, then sorted by anchor alone: few items move, so no table per anchor.
    Result result;
    using Placed = std::vector<std::pair<int, int>>;
    const auto place = [&](const std::vector<int>& list, Side side, const std::vector<int>& mine,
                           const std::vector<int>& theirs) {
        Placed placed;
        for (const int item : list) {
            const int at = mine[static_cast<size_t>(item)];
            if (at == kNotMoved) {
                continue;
            }
            const int other = theirs[static_cast<size_t>(item)];
            if (other != kNotMoved && other != at) {
                if (side == Side::first) {
                    result.contested.push_back(item);
                }
                if (mover(item) != side) {
                    continue;
                }
            }
            placed.emplace_back(at, item);
        }
        std::stable_sort(
            placed.begin(), placed.end(),
            [](const std::pair<int, int>& x, const std::pair<int, int>& y) { return x.first < y.first; });
        return placed;
    };
    const Placed placedFirst = place(first, Side::first, anchorsFirst, anchorsSecond);
    const Placed placedSecond = place(second, Side::second, anchorsSecond, anchorsFirst);

    std::vector<int>& merged = result.order;
    merged.reserve(std::max(first.size(), second.size()));
    size_t nextFirst = 0;
    size_t nextSecond = 0;
    std::vector<int> a;
    std::vector<int> b;
    const auto putPlaced = [&](int anchor) {
        a.clear();
        b.clear();
        for (; nextFirst < placedFirst.size() && placedFirst[nextFirst].first == anchor; ++nextFirst) {
            a.push_back(placedFirst[nextFirst].second);
        }
        for (; nextSecond < placedSecond.size() && placedSecond[nextSecond].first == anchor; ++nextSecond) {
            b.push_back(placedSecond[nextSecond].second);
        }
        if (b.empty()) {
            merged.insert(merged.end(), a.begin(), a.end());
        } else if (a.empty()) {
            merged.insert(merged.end(), b.begin(), b.end());
        } else {
            mergeGroups(a, b, merged);
        }
    };
    putPlaced(kStart);
    for (size_t r = 0; r < reference.size(); ++r) {
        if (backbone[static_cast<size_t>(reference[r])]) {
            merged.push_back(reference[r]);
            // Only unmoved items anchor others.
            putPlaced(static_cast<int>(r));
        }
    }
    return result;
}
