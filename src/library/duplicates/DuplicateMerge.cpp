// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/duplicates/DuplicateMerge.h"

#include "library/LibraryStorage.h"
#include "library/RavloLibrary.h"

#include <QSet>
#include <algorithm>

// Folds a group of duplicates into one surviving record, then brings the library and its storage
// in line with it. `apply` turns the ids into positions, has `merged` build the survivor from
// copies, writes that back and only then removes the rest. The survivor keeps the chosen member's
// id, so `keep` still names it in the calls that follow.
RavloPatch DuplicateMerge::merged(const QList<RavloPatch>& members, qsizetype chosen)
{
    RavloPatch result = members.at(chosen);
    QStringList comments;
    for (const RavloPatch& m : members) {
        result.guitar = result.guitar || m.guitar;
        result.bass = result.bass || m.bass;
        result.clean = result.clean || m.clean;
        result.crunch = result.crunch || m.crunch;
        result.drive = result.drive || m.drive;
        result.higain = result.higain || m.higain;
        result.rythm = result.rythm || m.rythm;
        result.solo = result.solo || m.solo;
        // Texts are compared exactly: "A", "", "B", "A" gives "A", a blank line, "B".
        if (!m.comment.isEmpty() && !comments.contains(m.comment)) {
            comments.append(m.comment);
        }
    }
    result.comment = comments.join(kCommentSeparator);
    return result;
}

bool DuplicateMerge::apply(RavloLibrary& library, LibraryStorage& storage, const QList<PatchId>& members,
                           PatchId keep)
{
    QList<qsizetype> positions;
    QSet<PatchId> seen;
    for (PatchId id : members) {
        // A repeated id would list its position twice, and a single patch would then pass as a
        // group of two.
        if (seen.contains(id)) {
            continue;
        }
        seen.insert(id);
        if (const std::optional<qsizetype> at = library.indexOf(id); at && !library.patches().at(*at).empty) {
            positions.append(*at);
        }
    }
    std::sort(positions.begin(), positions.end());
    const std::optional<qsizetype> kept = library.indexOf(keep);
    // Also refuses a `keep` that is in the library but empty or not among `members`. Nothing has
    // been changed up to here.
    if (!kept || positions.size() < 2 || !positions.contains(*kept)) {
        return false;
    }
    QList<RavloPatch> group;
    QList<qsizetype> others;
    QList<PatchId> otherIds;
    bool anyDefault = false;
    for (qsizetype p : positions) {
        const RavloPatch& patch = library.patches().at(p);
        group.append(patch);
        anyDefault = anyDefault || library.isDefaultPatch(patch.id);
        if (p != *kept) {
            others.append(p);
            otherIds.append(patch.id);
        }
    }
    // Library position to index in the group: with positions 3, 7, 9 and 7 kept, `chosen` is 1.
    const RavloPatch result = merged(group, positions.indexOf(*kept));
    // Must come before the removal, which would shift `*kept` whenever a lower position goes.
    library.setPatch(*kept, result);
    if (anyDefault) {
        library.restoreDefaultPatch(keep);
    }
    // Decided while the others are still in the library.
    const bool selectionLeaves = library.selection() && otherIds.contains(*library.selection());
    library.removePatchesAt(others);
    for (PatchId id : otherIds) {
        library.setMultiSelection(id, false);
        storage.remove(id);
    }
    if (selectionLeaves) {
        library.setSelection(keep);
    }
    library.saveOrder();
    storage.save(library);
    return true;
}
