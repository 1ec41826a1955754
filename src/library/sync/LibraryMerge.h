// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/LibraryDocument.h"
#include "library/sync/LibraryMergeReport.h"

#include <optional>

// Merges two copies of one library over the document both started from (the base), record by
// record and field by field, as a pure function of the three documents:
//
// - a field changed in one copy is taken; changed differently in both, the value of the record
//   changed last (its `modified` time) wins and the other is reported;
// - patches added in either copy are kept; a patch goes only by a delete one of them remembers,
//   and comes back when the other copy changed it after the delete;
// - the order keeps what each copy inserted and moved; the default patch and the members this
//   program does not know merge as fields do;
// - without a base (two copies meeting for the first time) every difference is a change of both,
//   and nothing goes that no delete covers.
//
// Merging A with B gives the library that merging B with A gives (the report's sides swapped),
// and merging the result again with either copy changes nothing.
class LibraryMerge
{
public:
    struct Result
    {
        LibraryDocument merged;
        // What came into `ours`, and every value that lost.
        LibraryMergeReport report;
    };

    // `base`: nullptr when there is none. The merged patches keep the blocks of `ours` where it
    // has them, else those of `theirs`.
    static Result merge(const LibraryDocument* base, const LibraryDocument& ours,
                        const LibraryDocument& theirs);
    static Result merge(const std::optional<LibraryDocument>& base, const LibraryDocument& ours,
                        const LibraryDocument& theirs)
    {
        return merge(base ? &*base : nullptr, ours, theirs);
    }
};
