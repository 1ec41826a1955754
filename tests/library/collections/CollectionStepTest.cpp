// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/history/CollectionStep.h"

#include "library/LibraryTestSupport.h"
#include "library/duplicates/DuplicateMerge.h"
#include "library/history/LibrarySnapshot.h"
#include "library/history/RecordedLibraryStep.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace LibraryTestSupport;

namespace {

using StorageCall = FakeLibraryStorage::Kind;

// A library of A, B, C with "Gig" = A B A C and "Song" = B.
struct CollectionLibrary
{
    // Declared before the library because its initialiser reads them, and members are initialised
    // in declaration order.
    RavloPatch a = filePatch(QStringLiteral("A"), 1);
    RavloPatch b = filePatch(QStringLiteral("B"), 2);
    RavloPatch c = filePatch(QStringLiteral("C"), 3);
    RavloLibrary library{QList<RavloPatch>{a, b, c}, std::nullopt};
    FakeLibraryStorage storage;
    quint64 gig = 0;
    quint64 song = 0;

    CollectionLibrary()
    {
        // The collections are built apart and handed over in one go. Each add() must come before
        // the insert that uses the id it fills in.
        PatchCollections collections;
        collections.add(QStringLiteral("Gig"), 1, &gig);
        collections.add(QStringLiteral("Song"), 1, &song);
        collections.insertPatches(gig, {a.id, b.id, a.id, c.id}, -1, 1);
        collections.insertPatches(song, {b.id}, -1, 1);
        library.setCollections(collections);
    }
    // The result of find() is dereferenced directly, so the id must belong to a collection the
    // library still holds.
    QList<PatchId> members(quint64 id) const { return library.collections().find(id)->patches; }
};

TEST(CollectionsInTheLibrary, ADeletedPatchLeavesEveryCollectionBeforeTheSaveAndItsUndoPutsItBackInEach)
{
    CollectionLibrary f;
    const PatchCollections before = f.library.collections();
    // A snapshot has to be taken before the change. make() later sets it against the library as it
    // then stands, and that pair is what undo and redo move between.
    const LibrarySnapshot snapshot = LibrarySnapshot::of(f.library);
    QSignalSpy changed(&f.library, &RavloLibrary::collectionsChanged);

    f.library.deletePatch(f.b.id, f.storage);
    EXPECT_EQ(f.members(f.gig), (QList<PatchId>{f.a.id, f.a.id, f.c.id}));
    EXPECT_TRUE(f.members(f.song).isEmpty()) << "the collection itself stays, empty";
    // B is in both collections, yet its deletion is announced once, not once per collection.
    EXPECT_EQ(changed.count(), 1);

    const auto step = RecordedLibraryStep::make(LibraryChangeKind::deletePatches, snapshot, f.library);
    ASSERT_NE(step, nullptr);
    const PatchCollections after = f.library.collections();
    step->undo(f.library, f.storage);
    // Gig must be A B A C again and Song B. Putting B back at the end of each collection would
    // fail, because the comparison includes the order.
    EXPECT_EQ(f.library.collections(), before) << "each place in each collection comes back";
    EXPECT_EQ(f.storage.kinds().back(), StorageCall::save);
    step->redo(f.library, f.storage);
    EXPECT_EQ(f.library.collections(), after);
}

TEST(CollectionsInTheLibrary, DeletingAPatchInNoCollectionLeavesThemAlone)
{
    CollectionLibrary f;
    const RavloPatch d = filePatch(QStringLiteral("D"), 4);
    f.library.append(d, false, false, -1, std::nullopt);
    const PatchCollections before = f.library.collections();
    // The spy is attached after D was appended, so the count covers the deletion alone.
    QSignalSpy changed(&f.library, &RavloLibrary::collectionsChanged);
    f.library.deletePatch(d.id, f.storage);
    EXPECT_EQ(f.library.collections(), before);
    EXPECT_EQ(changed.count(), 0);
}

TEST(CollectionsInTheLibrary, MergingDuplicatesPutsTheKeptPatchInEveryPlaceOfTheOnesMergedAway)
{
    CollectionLibrary f;
    // B and C become duplicates of A here: the merge keeps A.
    const PatchCollections before = f.library.collections();
    const LibrarySnapshot snapshot = LibrarySnapshot::of(f.library);
    // The merge takes the whole group and the id to keep. B and C are replaced in place and not
    // removed, so A B A C becomes four times A, repeats included, and Song changes from B to A.
    ASSERT_TRUE(DuplicateMerge::apply(f.library, f.storage, {f.a.id, f.b.id, f.c.id}, f.a.id));
    EXPECT_EQ(f.members(f.gig), (QList<PatchId>{f.a.id, f.a.id, f.a.id, f.a.id}));
    EXPECT_EQ(f.members(f.song), QList<PatchId>{f.a.id});
    EXPECT_EQ(f.library.patches().size(), 1);

    // One recorded step covers both the patches and the collections, so a single undo restores the
    // two together.
    const auto step = RecordedLibraryStep::make(LibraryChangeKind::other, snapshot, f.library);
    ASSERT_NE(step, nullptr);
    step->undo(f.library, f.storage);
    EXPECT_EQ(f.library.collections(), before) << "the same step takes the collections back";
}

// One kind of change with the title its step must show. The edit is also given the fixture because
// the ids of Gig and Song are known only once that instance exists, and its bool is the result of
// the collection call it makes.
struct CollectionStepCase
{
    const char* what;
    CollectionStep::Change change;
    std::function<bool(PatchCollections&, const CollectionLibrary&)> edit;
    QString title;
};

TEST(CollectionStep, EachChangeIsOneStepThatTakesBackAndMakesAgainExactly)
{
    // Positions count from 0 in the state before the change. In Gig = A B A C, places 0 and 2 are
    // the two As and place 3 is C; the "add" row puts C and A ahead of B in Song.
    const CollectionStepCase cases[] = {
        {"new", CollectionStep::Change::create,
         [](PatchCollections& c, const CollectionLibrary&) { return c.add(QStringLiteral("Saturday"), 5); },
         QStringLiteral("New Collection")},
        {"rename", CollectionStep::Change::rename,
         [](PatchCollections& c, const CollectionLibrary& f) {
             return c.rename(f.gig, QStringLiteral("Sunday"), 5);
         },
         QStringLiteral("Rename Collection")},
        {"delete", CollectionStep::Change::remove,
         [](PatchCollections& c, const CollectionLibrary& f) { return c.remove(f.song, 5); },
         QStringLiteral("Delete Collection")},
        {"add", CollectionStep::Change::addPatches,
         [](PatchCollections& c, const CollectionLibrary& f) {
             return c.insertPatches(f.song, {f.c.id, f.a.id}, 0, 5);
         },
         QStringLiteral("Add to Collection")},
        {"remove", CollectionStep::Change::removePatches,
         [](PatchCollections& c, const CollectionLibrary& f) {
             return c.removeAt(f.gig, {0, 2}, 5);
         },
         QStringLiteral("Remove from Collection")},
        {"move", CollectionStep::Change::move,
         [](PatchCollections& c, const CollectionLibrary& f) { return c.move(f.gig, {3}, 0, 5); },
         QStringLiteral("Move in Collection")},
    };
    for (const CollectionStepCase& c : cases) {
        // A fresh library per row keeps earlier steps and their storage calls out of this one.
        CollectionLibrary f;
        const PatchCollections before = f.library.collections();
        // perform() lets the edit work on the collections and returns a step only if something
        // changed, so the pointer is checked before it is used.
        const auto step = CollectionStep::perform(f.library, f.storage, c.change,
                                                  [&](PatchCollections& all) { return c.edit(all, f); });
        ASSERT_NE(step, nullptr) << c.what;
        EXPECT_EQ(step->text(), c.title) << c.what;
        const PatchCollections after = f.library.collections();
        EXPECT_NE(after, before) << c.what;
        // Checked before undo and redo, which are given the same storage. Changing collections
        // schedules one delayed save, unlike deleting a patch, which saves at once.
        EXPECT_EQ(f.storage.kinds(), std::vector<StorageCall>{StorageCall::delayedSave}) << c.what;
        EXPECT_EQ(f.library.patches().size(), 3) << "the library's patches stay: " << c.what;

        step->undo(f.library, f.storage);
        EXPECT_EQ(f.library.collections(), before) << c.what;
        step->redo(f.library, f.storage);
        EXPECT_EQ(f.library.collections(), after) << c.what;
    }
}

TEST(CollectionStep, AChangeThatChangesNothingIsNoStepAndNoSave)
{
    CollectionLibrary f;
    // " gig " is the existing name Gig apart from case and outer spaces, so add() refuses it and
    // no step is made.
    const auto taken =
        CollectionStep::perform(f.library, f.storage, CollectionStep::Change::create,
                                [](PatchCollections& c) { return c.add(QStringLiteral(" gig "), 5); });
    EXPECT_EQ(taken, nullptr);
    // B is already at place 1, so moving it there leaves the order as it was. An undo step for it
    // would appear to do nothing.
    const auto same = CollectionStep::perform(f.library, f.storage, CollectionStep::Change::move,
                                              [&](PatchCollections& c) { return c.move(f.gig, {1}, 1, 5); });
    EXPECT_EQ(same, nullptr);
    EXPECT_TRUE(f.storage.calls.empty());
}

} // namespace
