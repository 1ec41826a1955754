// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/duplicates/DuplicateMerge.h"

#include "library/LibraryStorage.h"
#include "library/RavloLibrary.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>

// Folds each group of patches into one kept member and removes the rest from the library. Every
// group first becomes a Plan, which reads the library without changing it; only when at least one
// plan stands does applyAll() write the merged patches, redirect collections, remove the others,
// then fix checks, files and selection and save. Plans hold positions in the patch list, so these
// stay usable only because removal comes after every write that uses them. apply() is the
// single-group case of the same path.
RavloPatch DuplicateMerge::merged(const QList<RavloPatch>& members, qsizetype chosen)
{
    // Starting from a copy of the chosen member keeps its id, name and sound; only the flags and
    // the comment are changed below.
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
        // Comments are compared whole, so "A", "", "A", "B" become "A", a blank line, then "B".
        // The order is that of the members, even when the chosen one comes later.
        if (!m.comment.isEmpty() && !comments.contains(m.comment)) {
            comments.append(m.comment);
        }
    }
    result.comment = comments.join(kCommentSeparator);
    return result;
}

namespace {

// What merging one group changes, worked out before anything changes.
struct Plan
{
    // Position of the kept patch in the library's list, valid until patches are removed.
    qsizetype kept = 0;
    RavloPatch result;
    QList<qsizetype> others;
    QList<PatchId> otherIds;
    // True if the kept patch or any of the others is a default patch, so the mark survives
    // whichever member held it.
    bool anyDefault = false;
};

// Turns ids into positions, dropping repeated ids, ids the library no longer holds and empty
// patches. Gives nothing when fewer than two patches remain or `keep` is not among them.
std::optional<Plan> planOf(const RavloLibrary& library, const QList<PatchId>& members, PatchId keep)
{
    QList<qsizetype> positions;
    QSet<PatchId> seen;
    for (PatchId id : members) {
        if (seen.contains(id)) {
            continue;
        }
        seen.insert(id);
        if (const std::optional<qsizetype> at = library.indexOf(id); at && !library.patches().at(*at).empty) {
            positions.append(*at);
        }
    }
    // Callers may pass ids in any order; sorting gives merged() its members in library order.
    std::sort(positions.begin(), positions.end());
    const std::optional<qsizetype> kept = library.indexOf(keep);
    if (!kept || positions.size() < 2 || !positions.contains(*kept)) {
        return std::nullopt;
    }
    Plan plan;
    plan.kept = *kept;
    QList<RavloPatch> group;
    for (qsizetype p : positions) {
        const RavloPatch& patch = library.patches().at(p);
        group.append(patch);
        plan.anyDefault = plan.anyDefault || library.isDefaultPatch(patch.id);
        if (p != *kept) {
            plan.others.append(p);
            plan.otherIds.append(patch.id);
        }
    }
    // `group` was filled in the order of `positions`, so an index into one fits the other: with
    // positions 3, 7, 9 and 7 kept, the chosen index is 1.
    plan.result = DuplicateMerge::merged(group, positions.indexOf(*kept));
    return plan;
}

} // namespace

bool DuplicateMerge::apply(RavloLibrary& library, LibraryStorage& storage, const QList<PatchId>& members,
                           PatchId keep)
{
    return applyAll(library, storage, {Group{members, keep}}) == 1;
}

qsizetype DuplicateMerge::applyAll(RavloLibrary& library, LibraryStorage& storage, const QList<Group>& groups)
{
    QList<Plan> plans;
    QSet<qsizetype> touched;
    for (const Group& group : groups) {
        std::optional<Plan> plan = planOf(library, group.members, group.keep);
        if (!plan) {
            continue;
        }
        // Only accepted groups mark their patches as touched. With groups {A,B}, {B,C}, {C,D} the
        // second is skipped for sharing B, and the third still merges because C was never marked.
        const bool overlaps = touched.contains(plan->kept) ||
                              std::any_of(plan->others.cbegin(), plan->others.cend(),
                                          [&touched](qsizetype p) { return touched.contains(p); });
        if (overlaps) {
            continue;
        }
        touched.insert(plan->kept);
        for (qsizetype p : plan->others) {
            touched.insert(p);
        }
        plans.append(std::move(*plan));
    }
    if (plans.isEmpty()) {
        return 0;
    }
    QList<qsizetype> others;
    QList<PatchId> otherIds;
    std::optional<PatchId> newSelection;
    for (const Plan& plan : plans) {
        library.setPatch(plan.kept, plan.result);
        if (plan.anyDefault) {
            library.restoreDefaultPatch(plan.result.id);
        }
        // Noted while the selected patch is still in the library, and applied only after the
        // removal.
        if (library.selection() && plan.otherIds.contains(*library.selection())) {
            newSelection = plan.result.id;
        }
        others.append(plan.others);
        otherIds.append(plan.otherIds);
    }
    // The kept patch takes the places of the ones merged away in every collection.
    QHash<PatchId, PatchId> replaced;
    // Plans share no patch, so no kept id is also a key here and one lookup gives the final
    // replacement.
    for (const Plan& plan : plans) {
        for (PatchId id : plan.otherIds) {
            replaced.insert(id, plan.result.id);
        }
    }
    PatchCollections collections = library.collections();
    if (collections.replacePatches(replaced, RavloPatch::nowSeconds())) {
        library.setCollections(collections);
    }
    // The positions come plan by plan, so they are put in ascending order across all plans before
    // the single removal. They hold no duplicates, as the plans are disjoint.
    std::sort(others.begin(), others.end());
    library.removePatchesAt(others);
    MultiSelections checks = library.multiSelections();
    for (PatchId id : otherIds) {
        checks.set(id, false);
    }
    library.setMultiSelections(checks);
    for (PatchId id : otherIds) {
        storage.remove(id);
    }
    if (newSelection) {
        library.setSelection(*newSelection);
    }
    library.saveOrder();
    storage.save(library);
    return plans.size();
}
