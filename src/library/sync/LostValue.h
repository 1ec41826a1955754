// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/RavloPatch.h"
#include "library/history/LibraryChangeKind.h"
#include "library/sync/LibraryMergeReport.h"

#include <optional>

// A value that lost in a merge, put back: the patch's field (a name, a comment, a flag, the date,
// a member of a newer program) set again to the value that lost, as the player would type it.
namespace LostValue {

// Whether the value can be put back at all: a field of a patch, or a collection's name. A patch
// deleted by a later delete is brought back from a backup instead.
bool canTakeBack(const LibraryMergeConflict& lost);
// The patch with the lost value in its field; nothing when the conflict is not about this patch,
// the value does not read for the field, or the patch holds it already.
std::optional<RavloPatch> restored(const RavloPatch& current, const LibraryMergeConflict& lost);
// The kind of change putting it back is, for the undo history's title.
LibraryChangeKind changeKind(const LibraryMergeConflict& lost);

} // namespace LostValue
