// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <functional>
#include <vector>

// Merges the order of two lists that both started from a reference order (the base; with none,
// the longest order both lists share). An item that neither list moved keeps its place among the
// others; an item that one list moved or inserted goes where that list put it, after the nearest
// item before it there that neither list moved. Items are small integers below `items` (the
// caller numbers its ids once), unique within each list, so that every look-up is an index.
class ListOrderMerge
{
public:
    enum class Side
    {
        first,
        second,
    };

    struct Result
    {
        std::vector<int> order;
        // The items both lists moved or inserted after different items: `mover` decided their place.
        std::vector<int> contested;
    };

    // `keep[item]`: whether the item is in the merged list. `mover(item)`: the list whose place
    // wins when both moved or inserted the item. The order holds every kept item of either list once.
    static Result merge(const std::vector<int>* reference, const std::vector<int>& first,
                        const std::vector<int>& second, int items, const std::vector<char>& keep,
                        const std::function<Side(int)>& mover);

    // The longest subsequence of `values` that increases, as one flag per value: of several, the
    // one of the earliest positions.
    static std::vector<bool> longestIncreasing(const std::vector<qsizetype>& values);
};
