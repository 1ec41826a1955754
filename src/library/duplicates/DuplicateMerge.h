// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/PatchId.h"
#include "library/RavloPatch.h"

#include <QList>

class LibraryStorage;
class RavloLibrary;

// Tidies a group of duplicates into the one member the player chose: it keeps its name and takes
// the flags of them all, their distinct comments and the default-patch mark; the others leave the
// library with their files, and the library is saved once.
class DuplicateMerge
{
public:
    static inline const QString kCommentSeparator = QStringLiteral("\n\n");

    // The chosen member after the merge. `members` in library order; `chosen` indexes into it.
    // Flags are the union of the members'; the distinct non-empty comments are joined by a blank
    // line in library order.
    static RavloPatch merged(const QList<RavloPatch>& members, qsizetype chosen);

    // Merges the members the library still holds into `keep`. False, changing nothing, when
    // `keep` is not in the library or no other member is.
    static bool apply(RavloLibrary& library, LibraryStorage& storage, const QList<PatchId>& members,
                      PatchId keep);

    struct Group
    {
        QList<PatchId> members;
        PatchId keep = 0;
    };
    // Many groups as one change: each merged as apply() does, every patch that goes removed in one
    // pass and unchecked at once, and one save for all. A group that shares a patch with a group
    // before it is left as it is. Gives the number of groups merged.
    static qsizetype applyAll(RavloLibrary& library, LibraryStorage& storage, const QList<Group>& groups);
};
