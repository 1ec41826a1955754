// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"

#include <QList>
#include <functional>

// Merges the order of two lists of ids that both started from a reference order (the base; with
// none, the longest order both lists share). An id that neither list moved keeps its place
// among the others; an id that one list moved or inserted goes where that list put it, after the
// nearest id before it there that neither list moved. Ids are unique within each list.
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
        QList<PatchId> order;
        // The ids both lists moved or inserted after different ids: `mover` decided their place.
        QList<PatchId> contested;
    };

    // `keep(id)`: whether the id is in the merged list. `mover(id)`: the list whose place wins
    // when both moved or inserted the id. The order holds every kept id of either list once.
    static Result merge(const QList<PatchId>* reference, const QList<PatchId>& first,
                        const QList<PatchId>& second, const std::function<bool(PatchId)>& keep,
                        const std::function<Side(PatchId)>& mover);

    // The longest subsequence of `values` that increases, as one flag per value (the first of
    // several such subsequences, always the same for the same values).
    static std::vector<bool> longestIncreasing(const std::vector<qsizetype>& values);
};
