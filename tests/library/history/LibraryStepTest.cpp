// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LibraryTestSupport.h"
#include "library/history/LibrarySnapshot.h"
#include "library/history/PatchEditStep.h"
#include "library/history/RecordedLibraryStep.h"
#include "library/history/SortStep.h"

#include <functional>
#include <gtest/gtest.h>

using namespace LibraryTestSupport;

namespace {

using Kind = FakeLibraryStorage::Kind;

// One row of the table below: a starting library, a change made to it, and what the step recorded
// from that change must be titled and ask of the storage.
struct StepCase
{
    const char* name;
    QList<RavloPatch> patches;
    std::optional<PatchId> defaultPatch;
    LibraryChangeKind kind;
    // The change gets the storage too, because some library calls save through it themselves while
    // others leave saving to the caller.
    std::function<void(RavloLibrary&, LibraryStorage&)> change;
    QString title;
    // What taking the step back asks of the storage, and what making it again asks.
    std::vector<Kind> undoCalls;
    std::vector<Kind> redoCalls;
};

// The state compared before a change, after it, and after undo and redo. It is held by value, so a
// later change of the library does not alter what was noted.
struct LibraryValues
{
    QList<PatchId> ids;
    LibraryDocument document;
    QList<PatchId> order;
    std::optional<PatchId> defaultPatch;
    TripleBool inverseSort;
    // One flag per patch in list order, so an undo that brings back the right ids but a wrong
    // empty flag still fails.
    QList<bool> empties;
};

LibraryValues valuesOf(const RavloLibrary& library)
{
    QList<bool> empties;
    for (const RavloPatch& p : library.patches()) {
        empties << p.empty;
    }
    // The values fill the members in their order of declaration, so a member added in the middle
    // of LibraryValues needs its value at the same place here.
    return {ids(library.patches()), library.document(),    library.order(),
            library.defaultPatch(), library.inverseSort(), empties};
}

// EXPECT rather than ASSERT, so one run names every value that differs; `when` tells the row and
// the direction.
void expectValues(const LibraryValues& now, const LibraryValues& expected, const std::string& when)
{
    EXPECT_EQ(now.ids, expected.ids) << when;
    // The records and the default patch; the deletes remembered for merging follow their own rule
    // (a patch taken out by undo is remembered as deleted).
    EXPECT_TRUE(now.document.patches == expected.document.patches) << when;
    EXPECT_EQ(now.document.defaultPatch, expected.document.defaultPatch) << when;
    EXPECT_EQ(now.order, expected.order) << when;
    EXPECT_EQ(now.defaultPatch, expected.defaultPatch) << when;
    EXPECT_EQ(now.inverseSort, expected.inverseSort) << when;
    EXPECT_EQ(now.empties, expected.empties) << when;
}

// Each row runs the same path: note the state, change the library, record the step from the
// snapshot and the changed library, then undo and redo it. After each direction both the library's
// values and the kinds of storage calls, in their order, are compared.
TEST(LibraryStep, EachChangeTakenBackAndMadeAgainGivesBackEachStateAndTheStorageCallsItNeeds)
{
    const RavloPatch a = filePatch(QStringLiteral("A"), 1);
    const RavloPatch b = filePatch(QStringLiteral("B"), 2, true);
    const RavloPatch c = filePatch(QStringLiteral("C"), 3);
    const RavloPatch twin = plainPatch(QStringLiteral("Twin"), 77);
    // Stands in no starting list. The last row hands it to append() with B's id as the last
    // argument, so its blocks replace B's instead of arriving as a third patch.
    const RavloPatch other = filePatch(QStringLiteral("Other"), 9);
    const StepCase cases[] = {
        {"the only patch deleted: the placeholder comes and goes with it",
         {a},
         a.id,
         LibraryChangeKind::deletePatches,
         [&](RavloLibrary& l, LibraryStorage& s) { l.deletePatch(a.id, s); },
         QStringLiteral("Delete Patch"),
         {Kind::save},
         {Kind::remove, Kind::save}},
        {"a drop into the empty library",
         {},
         std::nullopt,
         LibraryChangeKind::dropIntoLibrary,
         [&](RavloLibrary& l, LibraryStorage& s) {
             // append() is given no storage, so this row brings the saved order up to date and
             // asks for the save itself.
             l.append(b, false, false, -1, std::nullopt);
             l.saveOrder();
             s.delayedSave(l);
         },
         QStringLiteral("Drop Into Library"),
         {Kind::remove, Kind::save},
         {Kind::delayedSave}},
        {"two of three deleted, the first and the last",
         {a, b, c},
         c.id,
         LibraryChangeKind::deletePatches,
         [&](RavloLibrary& l, LibraryStorage& s) {
             // Two deletes between one snapshot and one make() become a single step: its title
             // counts 2, and redo removes both files but saves once. C is also the default patch,
             // so undo has to bring that back as well.
             l.deletePatch(a.id, s);
             l.deletePatch(c.id, s);
         },
         QStringLiteral("Delete 2 Patches"),
         {Kind::save},
         {Kind::remove, Kind::remove, Kind::save}},
        {"the first of two patches sharing an id deleted",
         {twin, a, twin},
         std::nullopt,
         LibraryChangeKind::deletePatches,
         [&](RavloLibrary& l, LibraryStorage& s) { l.deletePatch(twin.id, s); },
         // The id's file belongs to the patch that stays.
         QStringLiteral("Delete Patch"),
         {Kind::save},
         {Kind::save}},
        {"a row moved",
         {a, b, c},
         std::nullopt,
         LibraryChangeKind::movePatch,
         [&](RavloLibrary& l, LibraryStorage& s) {
             // The list has indexes 0 to 2, so the target 3 is the place behind C.
             l.actionMove({0}, 3);
             l.saveOrder();
             s.delayedSave(l);
         },
         QStringLiteral("Move Patch"),
         {Kind::delayedSave},
         {Kind::delayedSave}},
        {"the default patch set",
         {a, b},
         a.id,
         LibraryChangeKind::setDefaultPatch,
         [&](RavloLibrary& l, LibraryStorage& s) { l.setDefaultPatch(b.id, s); },
         QStringLiteral("Set Default Patch"),
         {Kind::delayedSave},
         {Kind::delayedSave}},
        {"other blocks for a patch: its file is written again both ways",
         {a, b},
         std::nullopt,
         LibraryChangeKind::replaceBlocks,
         [&](RavloLibrary& l, LibraryStorage&) { l.append(other, false, true, -1, b.id); },
         QStringLiteral("Replace Blocks"),
         {Kind::remove, Kind::save},
         {Kind::remove, Kind::save}},
    };
    for (const StepCase& c : cases) {
        RavloLibrary library = c.patches.isEmpty() ? RavloLibrary() : RavloLibrary(c.patches, c.defaultPatch);
        // Must come before the values and the snapshot are taken, so that both hold the saved
        // order of this starting list.
        library.saveOrder();
        FakeLibraryStorage storage;
        const LibraryValues before = valuesOf(library);
        // The snapshot has to be older than the change, because make() finds the step in the
        // difference between it and the library as it is now.
        const LibrarySnapshot snapshot = LibrarySnapshot::of(library);
        c.change(library, storage);
        const LibraryValues after = valuesOf(library);
        std::unique_ptr<RecordedLibraryStep> step = RecordedLibraryStep::make(c.kind, snapshot, library);
        // make() gives null when nothing differs, so the row stops here before the step is used.
        ASSERT_NE(step, nullptr) << c.name;
        EXPECT_EQ(step->text(), c.title) << c.name;

        // Drops the calls the change itself made. In the row that moves a patch the change already
        // asked for one delayedSave; left in, undo would seem to make two where one is expected.
        storage.calls.clear();
        step->undo(library, storage);
        expectValues(valuesOf(library), before, std::string(c.name) + ": undone");
        EXPECT_EQ(storage.kinds(), c.undoCalls) << c.name;
        storage.calls.clear();
        step->redo(library, storage);
        expectValues(valuesOf(library), after, std::string(c.name) + ": redone");
        EXPECT_EQ(storage.kinds(), c.redoCalls) << c.name;
        // What was saved last is what the library holds.
        ASSERT_FALSE(storage.calls.empty());
        // Looks at redo alone, since the calls of undo were cleared before it.
        EXPECT_EQ(ids(storage.calls.back().document.patches), ids(library.patches())) << c.name;
    }
}

// Deletes the middle one of three patches, so that coming back to the right place differs from
// being added at the end, and goes undo, redo, undo to show that the step can be used repeatedly.
TEST(LibraryStep, ADeletedPatchComesBackWithItsBlocksAndItsPlaceInTheSavedOrder)
{
    RavloLibrary library({filePatch(QStringLiteral("A"), 1), filePatch(QStringLiteral("B"), 2, true),
                          filePatch(QStringLiteral("C"), 3)},
                         std::nullopt);
    library.saveOrder();
    // A copy, not a reference: the delete takes this patch out of the list that a reference would
    // point into.
    const RavloPatch gone = library.patches().at(1);
    FakeLibraryStorage storage;
    const LibrarySnapshot snapshot = LibrarySnapshot::of(library);
    library.deletePatch(gone.id, storage);
    // With the order saved again after the delete, the last check shows that undo restores the old
    // order rather than finding it untouched.
    library.saveOrder();
    auto step = RecordedLibraryStep::make(LibraryChangeKind::deletePatches, snapshot, library);
    ASSERT_NE(step, nullptr);
    // A lower bound: the step has to account at least for the parameter and impulse bytes of the
    // deleted patch, and may count more.
    EXPECT_GE(step->keptBytes(), gone.patchData->data.size() + gone.userIRData->data.size());
    const qint64 kept = step->keptBytes();
    step->undo(library, storage);
    step->redo(library, storage);
    step->undo(library, storage);
    EXPECT_EQ(step->keptBytes(), kept) << "going back and forth copies nothing into the step";
    const RavloPatch& back = library.patches().at(1);
    EXPECT_EQ(back.id, gone.id);
    EXPECT_EQ(back.patchData, gone.patchData);
    EXPECT_EQ(back.userIRData, gone.userIRData);
    EXPECT_EQ(library.order(), snapshot.order);
}

TEST(LibraryStep, NothingChangedRecordsNothing)
{
    RavloLibrary library({filePatch(QStringLiteral("A"), 1)}, std::nullopt);
    library.saveOrder();
    FakeLibraryStorage storage;
    const LibrarySnapshot snapshot = LibrarySnapshot::of(library);
    // A selection is no part of what a step records, so changing it alone leaves nothing to undo.
    library.setSelection(library.patches().at(0).id);
    library.setDefaultPatch(PatchId(12345), storage);                        // an unknown id changes nothing
    library.append(library.patches().at(0), false, false, -1, std::nullopt); // already there
    EXPECT_EQ(RecordedLibraryStep::make(LibraryChangeKind::other, snapshot, library), nullptr);
}

// First a table of which edits merge into the step before them, then one rename undone on a
// library whose blocks the step does not know.
TEST(LibraryStep, TypingMergesPerFieldPatchAndSessionAndTakesBackOnlyWhatWasEdited)
{
    const RavloPatch base = filePatch(QStringLiteral("Lead"), 4);
    const auto edited = [&](const QString& name, const QString& comment, bool solo) {
        RavloPatch p = base;
        p.name = name;
        p.comment = comment;
        p.solo = solo;
        return p;
    };
    const struct
    {
        const char* name;
        LibraryChangeKind firstKind;
        LibraryChangeKind nextKind;
        // The first step is made in session 1, so 1 continues the same stay in the field and 2 is
        // a later one.
        quint64 nextSession;
        PatchId nextId;
        bool merges;
    } cases[] = {
        {"more typing in the name", LibraryChangeKind::rename, LibraryChangeKind::rename, 1, base.id, true},
        {"more typing in the comment", LibraryChangeKind::comment, LibraryChangeKind::comment, 1, base.id,
         true},
        {"the name after the comment", LibraryChangeKind::comment, LibraryChangeKind::rename, 1, base.id,
         false},
        {"the name again after leaving the field", LibraryChangeKind::rename, LibraryChangeKind::rename, 2,
         base.id, false},
        {"another patch's name", LibraryChangeKind::rename, LibraryChangeKind::rename, 1, 999, false},
        {"two flag presses", LibraryChangeKind::flag, LibraryChangeKind::flag, 1, base.id, false},
    };
    for (const auto& c : cases) {
        // Built anew for each row, because absorb() changes the step it is called on.
        PatchEditStep first(c.firstKind, 0, base, edited(QStringLiteral("Lead2"), QString(), false), 1);
        RavloPatch nextBefore = edited(QStringLiteral("Lead2"), QString(), false);
        nextBefore.id = c.nextId;
        // Copied after the id is set, so both sides of the next step name the same patch.
        RavloPatch nextAfter = nextBefore;
        // The name changes in every row, whatever the kind says, so the answer rests on kind,
        // session and patch id and not on which field differs.
        nextAfter.name = QStringLiteral("Lead23");
        const PatchEditStep next(c.nextKind, 0, nextBefore, nextAfter, c.nextSession);
        EXPECT_EQ(first.absorb(next), c.merges) << c.name;
        // A merged step runs from "Lead" straight to "Lead23"; a refused one must still end at
        // "Lead2", which means absorb() changes nothing when it returns false.
        EXPECT_EQ(first.after().name, c.merges ? QStringLiteral("Lead23") : QStringLiteral("Lead2"))
            << c.name;
    }

    // Undo puts back the fields, not older blocks: blocks read since stay.
    RavloLibrary library({base}, std::nullopt);
    FakeLibraryStorage storage;
    RavloPatch renamed = base;
    renamed.name = QStringLiteral("Solo");
    // The step's earlier state lacks the blocks while the library has them. An undo that put the
    // whole record back would wipe them out.
    RavloPatch withoutBlocks = base;
    withoutBlocks.patchData.reset();
    PatchEditStep step(LibraryChangeKind::rename, 0, withoutBlocks, renamed, 1);
    // Building a PatchEditStep does not touch the library, so the edit is applied here by hand
    // before it is undone.
    library.setPatch(0, renamed);
    step.undo(library, storage);
    EXPECT_EQ(library.patches().at(0).name, QStringLiteral("Lead"));
    ASSERT_TRUE(library.patches().at(0).patchData);
    // The block carries a name of its own beside the record's, and both must read "Lead" after the
    // undo.
    EXPECT_EQ(library.patches().at(0).patchData->name, QStringLiteral("Lead"));
    EXPECT_EQ(storage.kinds(), std::vector<Kind>{Kind::delayedSave});
}

// Each press starts from what the redo of the press before left, so undo is tried from the
// unsorted list and then from sorted ones with the direction that followed.
TEST(LibraryStep, SortTakenBackRestoresTheListAndTheDirection)
{
    RavloLibrary library({filePatch(QStringLiteral("b"), 1), filePatch(QStringLiteral("c"), 2),
                          filePatch(QStringLiteral("a"), 3)},
                         std::nullopt);
    FakeLibraryStorage storage;
    const QStringList before = names(library);
    for (int press = 0; press < 3; ++press) {
        const QStringList start = names(library);
        // Read before perform(), which sorts the library at once and hands back the step for it.
        const TripleBool direction = library.inverseSort();
        std::unique_ptr<SortStep> step = SortStep::perform(library);
        const QStringList sorted = names(library);
        const TripleBool next = library.inverseSort();
        step->undo(library, storage);
        EXPECT_EQ(names(library), start) << press;
        EXPECT_EQ(library.inverseSort(), direction) << press;
        step->redo(library, storage);
        EXPECT_EQ(names(library), sorted) << press;
        EXPECT_EQ(library.inverseSort(), next) << press;
    }
    // Guards against a sort that does nothing, which would pass every check in the loop. The start
    // b, c, a is neither ascending nor descending, so no sorted list can equal it.
    EXPECT_NE(names(library), before);
}

} // namespace
