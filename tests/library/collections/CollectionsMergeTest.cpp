// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/collections/CollectionsMerge.h"

#include "library/LibraryTestSupport.h"
#include "library/collections/DocumentCollections.h"
#include "library/sync/LibraryMerge.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace LibraryTestSupport;

// Readable failures: the collection's id, name, members and time.
void PrintTo(const PatchCollection& c, std::ostream* out)
{
    *out << c.id << " \"" << c.name.toStdString() << "\" [";
    for (PatchId id : c.patches) {
        *out << ' ' << id;
    }
    *out << " ] @" << c.modified;
}

namespace {

// Fixed ids let a case name the same collection in the base and in both copies. The merge pairs
// collections by id, so a renamed collection still meets its old self.
constexpr quint64 kGig = 11;
constexpr quint64 kSong = 22;

PatchCollection collection(quint64 id, const QString& name, QList<PatchId> members, double modified)
{
    return PatchCollection{id, name, std::move(members), modified};
}

// The common ancestor of the table's cases. Both collections carry time 10, so the times 15 to 60
// that the cases stamp on their changes are newer than the base.
const PatchCollections kBase(QList<PatchCollection>{collection(kGig, QStringLiteral("Gig"), {1, 2, 3}, 10),
                                                    collection(kSong, QStringLiteral("Song"), {4}, 10)});

// Works on a copy of the base's list, so the base stays as it was for the next case. The result is
// built from the list alone and carries no delete record: a collection removed through here is
// only absent, unlike one removed by deletedAt.
PatchCollections changed(const std::function<void(QList<PatchCollection>&)>& change)
{
    QList<PatchCollection> list = kBase.list();
    change(list);
    return PatchCollections(list);
}

// Gives a reference into the list, so an assignment through it edits the list in place. The search
// result is dereferenced without a check, so the id must be present, and the reference must not be
// kept across an append or a removal. Setting a member does not move the time; each change sets
// `modified` itself.
PatchCollection& named(QList<PatchCollection>& list, quint64 id)
{
    return *std::find_if(list.begin(), list.end(), [id](const PatchCollection& c) { return c.id == id; });
}

// The base's collections without one of them, its delete remembered at `when`.
PatchCollections deletedAt(quint64 id, double when)
{
    QList<PatchCollection> list = kBase.list();
    // Absence and record go together here: the collection leaves the list, and its id and time go
    // into the delete records passed beside it.
    list.removeIf([id](const PatchCollection& c) { return c.id == id; });
    return PatchCollections(list, DeletedPatches({DeletedPatch{id, when}}));
}

// One row of the merge table: the two copies, whether the merge sees the base, and what must come
// out. The expected list is compared in order, with names, members and times.
struct MergeCase
{
    const char* what;
    // False passes a null base. The merge then cannot tell an addition in one copy from a removal
    // in the other and has only the times and delete records to go by.
    bool withBase;
    PatchCollections first;
    PatchCollections second;
    QList<PatchCollection> expected;
    // How many entries the merge must report as lost, such as the name that gives way when both
    // copies rename one collection.
    int lost;
    // Ids whose delete records must survive the merge. The empty default serves the rows where no
    // record is expected, including those where a collection vanished without one.
    QList<quint64> deleted = {};
};

TEST(CollectionsMerge, EachCopysChangesMeetCollectionByCollection)
{
    // This predicate tells the merge which patches the merged library holds. Accepting every id
    // keeps that filter out of the table, so a missing member can only come from the merge of the
    // two copies.
    const auto everything = [](PatchId) { return true; };
    // The times decide several rows. Against a delete at 20, a rename at 30 brings the collection
    // back, while one at 15 loses and is reported. Names meet without regard to case, so "encore"
    // clashes with "Encore" and becomes "encore 2". That forced rename moves its time from 60 to
    // the next larger double, which makes it newer than the copy it came from by the smallest
    // possible step.
    const MergeCase cases[] = {
        {"a rename in one copy, an addition in the other",
         true,
         changed(
             [](auto& l) { named(l, kGig).name = QStringLiteral("Saturday"), named(l, kGig).modified = 20; }),
         changed([](auto& l) { named(l, kGig).patches.append(5), named(l, kGig).modified = 30; }),
         {collection(kGig, QStringLiteral("Saturday"), {1, 2, 3, 5}, 30), collection(kSong, "Song", {4}, 10)},
         0},
        {"both add and remove members: each copy's additions and removals are kept",
         true,
         changed([](auto& l) {
             // Against the base 1 2 3 this copy removes 2, adds 6 and puts 3 before 1.
             named(l, kGig).patches = {3, 1, 6}, named(l, kGig).modified = 20;
         }),
         changed([](auto& l) {
             // This newer copy still lists 2 and adds 7 twice. The result 3 1 6 7 7 shows that the
             // other copy's removal holds even against the later time, and that both places of an
             // added patch survive.
             named(l, kGig).patches = {1, 2, 3, 7, 7}, named(l, kGig).modified = 30;
         }),
         {collection(kGig, "Gig", {3, 1, 6, 7, 7}, 30), collection(kSong, "Song", {4}, 10)},
         0},
        {"each copy moves another member: both moves kept",
         true,
         changed([](auto& l) {
             // Only 3 moves here, to the front.
             named(l, kGig).patches = {3, 1, 2}, named(l, kGig).modified = 20;
         }),
         changed([](auto& l) {
             // Here 2 goes before 1, and 5 is added. The merged 3 2 1 5 takes the place of 3 from
             // the older copy and the order of 2 and 1 from the newer one.
             named(l, kGig).patches = {2, 1, 3, 5}, named(l, kGig).modified = 30;
         }),
         {collection(kGig, "Gig", {3, 2, 1, 5}, 30), collection(kSong, "Song", {4}, 10)},
         0},
        {"both repeat the same patch: it stands twice, not three times, where the newer put it",
         true,
         changed([](auto& l) {
             // The base has one 2 and each copy has two, so both made the same single addition.
             // Summing the additions would give three.
             named(l, kGig).patches = {1, 2, 3, 2}, named(l, kGig).modified = 20;
         }),
         changed([](auto& l) {
             named(l, kGig).patches = {1, 2, 2, 3}, named(l, kGig).modified = 30;
         }),
         {collection(kGig, "Gig", {1, 2, 2, 3}, 30), collection(kSong, "Song", {4}, 10)},
         0},
        {"deleted with its record, the other copy's old copy without a base: stays deleted",
         false,
         deletedAt(kSong, 20),
         kBase,
         {collection(kGig, "Gig", {1, 2, 3}, 10)},
         0,
         {kSong}},
        {"deleted with its record, renamed in the other copy after the delete: back, renamed",
         false,
         deletedAt(kSong, 20),
         changed(
             [](auto& l) { named(l, kSong).name = QStringLiteral("Encore"), named(l, kSong).modified = 30; }),
         {collection(kGig, "Gig", {1, 2, 3}, 10), collection(kSong, "Encore", {4}, 30)},
         0},
        {"deleted with its record, renamed in the other copy before the delete: gone, the rename told",
         true,
         deletedAt(kSong, 20),
         changed(
             [](auto& l) { named(l, kSong).name = QStringLiteral("Encore"), named(l, kSong).modified = 15; }),
         {collection(kGig, "Gig", {1, 2, 3}, 10)},
         1,
         {kSong}},
        {"two different renames: the collection changed last wins and the other name is told",
         true,
         changed(
             [](auto& l) { named(l, kGig).name = QStringLiteral("Early"), named(l, kGig).modified = 20; }),
         changed([](auto& l) { named(l, kGig).name = QStringLiteral("Late"), named(l, kGig).modified = 30; }),
         {collection(kGig, "Late", {1, 2, 3}, 30), collection(kSong, "Song", {4}, 10)},
         1},
        {"deleted in one copy, untouched in the other: gone",
         true,
         changed([](auto& l) { l.removeIf([](const PatchCollection& c) { return c.id == kSong; }); }),
         kBase,
         {collection(kGig, "Gig", {1, 2, 3}, 10)},
         0},
        {"deleted in one copy, changed in the other: kept with the change",
         true,
         changed([](auto& l) { l.removeIf([](const PatchCollection& c) { return c.id == kSong; }); }),
         changed([](auto& l) { named(l, kSong).patches.append(9), named(l, kSong).modified = 40; }),
         {collection(kGig, "Gig", {1, 2, 3}, 10), collection(kSong, "Song", {4, 9}, 40)},
         0},
        {"a new collection of the same name in each copy: both kept, the second under a name of its own",
         true,
         changed([](auto& l) { l.append(collection(33, "Encore", {1}, 50)); }),
         changed([](auto& l) { l.append(collection(44, "encore", {2}, 60)); }),
         {collection(kGig, "Gig", {1, 2, 3}, 10), collection(kSong, "Song", {4}, 10),
          collection(33, "Encore", {1}, 50), collection(44, "encore 2", {2}, std::nextafter(60.0, 100.0))},
         1},
        {"no base: the members of both, nothing lost",
         false,
         changed([](auto& l) {
             // Without a base, the missing 3 could be a removal here or an addition there.
             named(l, kGig).patches = {1, 2}, named(l, kGig).modified = 20;
         }),
         changed([](auto& l) {
             // The merge therefore keeps the members of both: first the newer copy's order, 3 1,
             // then 2, which only the older copy has. Patch 1, held by both, stands once.
             named(l, kGig).patches = {3, 1}, named(l, kGig).modified = 30;
         }),
         {collection(kGig, "Gig", {3, 1, 2}, 30), collection(kSong, "Song", {4}, 10)},
         0},
    };
    for (const MergeCase& c : cases) {
        // A null base asks for a merge of the two copies alone.
        const CollectionsMerge::Result result =
            CollectionsMerge::merge(c.withBase ? &kBase : nullptr, c.first, c.second, everything);
        EXPECT_EQ(result.merged.list(), c.expected) << c.what;
        EXPECT_EQ(result.lost.size(), c.lost) << c.what;
        // Ids are gathered in the order of the records, so the comparison below also fixes that
        // order. Their times are not compared.
        QList<quint64> deleted;
        for (const DeletedPatch& entry : result.merged.deleted().list()) {
            deleted.append(entry.id);
        }
        EXPECT_EQ(deleted, c.deleted) << c.what;
        // The same both ways.
        const CollectionsMerge::Result back =
            CollectionsMerge::merge(c.withBase ? &kBase : nullptr, c.second, c.first, everything);
        // For the swapped copies this table compares only the number of delete records. The
        // library merge tests below compare whole results both ways.
        EXPECT_EQ(QSet<quint64>(deleted.cbegin(), deleted.cend()).size(), back.merged.deleted().size())
            << c.what;
    }
}

// All three inputs are the same, so only the predicate can change anything: Gig goes from 1 2 3 to
// 1 3.
TEST(CollectionsMerge, PatchesTheMergedLibraryNoLongerHoldsLeaveTheCollections)
{
    const auto notTwo = [](PatchId id) { return id != 2; };
    const CollectionsMerge::Result result = CollectionsMerge::merge(&kBase, kBase, kBase, notTwo);
    EXPECT_EQ(result.merged.find(kGig)->patches, (QList<PatchId>{1, 3}));
}

// Through the library merge: the member of each document, merged both ways, gives one result.
TEST(CollectionsMerge, TheLibraryMergeMergesTheDocumentsCollectionsTheSameBothWays)
{
    const RavloPatch a = filePatch(QStringLiteral("A"), 1);
    const RavloPatch b = filePatch(QStringLiteral("B"), 2);
    // Each document holds the same two patches, so the copies differ in their collections alone.
    // The collections travel in the document's `extra`, where the library merge has to find them.
    const auto document = [&](const PatchCollections& collections) {
        LibraryDocument doc(QList<RavloPatch>{a, b});
        DocumentCollections::put(doc.extra, collections);
        return doc;
    };
    const PatchCollections start(QList<PatchCollection>{collection(kGig, "Gig", {a.id}, 10)});
    // At 20 this copy adds the second patch to Gig. The other renames Gig and creates Song, both
    // at 30. The changes touch different things, so the merge must keep all three.
    const PatchCollections ours(QList<PatchCollection>{collection(kGig, "Gig", {a.id, b.id}, 20)});
    const PatchCollections theirs(QList<PatchCollection>{collection(kGig, "Saturday", {a.id}, 30),
                                                         collection(kSong, "Song", {b.id}, 30)});
    const LibraryDocument base = document(start);
    const LibraryMerge::Result one = LibraryMerge::merge(&base, document(ours), document(theirs));
    const LibraryMerge::Result other = LibraryMerge::merge(&base, document(theirs), document(ours));
    // Reading the collections back gives an optional, which must be checked before its list is
    // used.
    const auto mergedOne = DocumentCollections::of(one.merged.extra);
    ASSERT_TRUE(mergedOne.has_value());
    EXPECT_EQ(mergedOne, DocumentCollections::of(other.merged.extra));
    EXPECT_EQ(mergedOne->list(), (QList<PatchCollection>{collection(kGig, "Saturday", {a.id, b.id}, 30),
                                                         collection(kSong, "Song", {b.id}, 30)}));
    // The merged result meets one of its sources again, as happens when a copy syncs a second
    // time. Its changes are already in, so nothing may be added twice.
    const LibraryMerge::Result again = LibraryMerge::merge(&base, one.merged, document(theirs));
    EXPECT_EQ(DocumentCollections::of(again.merged.extra), mergedOne) << "merging again changes nothing";
}

// One copy deletes a patch; the other puts it into a collection. Added after the delete, the
// patch comes back (in the collection, with the record of the copy that kept it); added before,
// the delete wins. The same both ways, with and without a base, and stable when merged again.
TEST(CollectionsMerge, APatchAddedToACollectionAfterItsDeleteComesBack)
{
    RavloPatch a = filePatch(QStringLiteral("A"), 1);
    RavloPatch b = filePatch(QStringLiteral("B"), 2);
    // Both patches are older than the delete at 20. Their own times therefore never save the
    // second patch; only the time of the collection that holds it can.
    a.modified = 10;
    b.modified = 10;
    const auto document = [&](QList<RavloPatch> patches, const PatchCollections& collections) {
        LibraryDocument doc(patches);
        DocumentCollections::put(doc.extra, collections);
        return doc;
    };
    const LibraryDocument base =
        document({a, b}, PatchCollections(QList<PatchCollection>{collection(kGig, "Gig", {a.id}, 10)}));
    // The deleting copy lacks the second patch both in its library and in Gig, whose time is also
    // 20.
    LibraryDocument deleting =
        document({a}, PatchCollections(QList<PatchCollection>{collection(kGig, "Gig", {a.id}, 20)}));
    // In the rows without a base, this record is what tells a deleted patch from one this copy
    // never had.
    deleting.deleted.record(b.id, 20);
    struct Case
    {
        const char* what;
        double addedAt;
        bool withBase;
        bool comesBack;
    };
    // The delete stands at 20, so 30 comes after it and 15 before it. Both times run with and
    // without the base, and the base must not change the outcome.
    const Case cases[] = {
        {"added after the delete", 30, true, true},
        {"added before the delete", 15, true, false},
        {"added after the delete, no base", 30, false, true},
        {"added before the delete, no base", 15, false, false},
    };
    for (const Case& c : cases) {
        // A collection has one time for all its members, so the time of Gig stands for the moment
        // the patch was added.
        const LibraryDocument adding = document(
            {a, b},
            PatchCollections(QList<PatchCollection>{collection(kGig, "Gig", {a.id, b.id}, c.addedAt)}));
        const LibraryDocument* over = c.withBase ? &base : nullptr;
        const LibraryMerge::Result one = LibraryMerge::merge(over, deleting, adding);
        const LibraryMerge::Result other = LibraryMerge::merge(over, adding, deleting);
        // The texts are compared whole, so patches, collections, delete records and their order
        // must agree whichever copy comes first.
        EXPECT_EQ(one.merged.toJsonText(), other.merged.toJsonText()) << c.what;
        // The same list is expected of the library and of Gig: a patch that stays deleted may not
        // linger as a member.
        const QList<PatchId> expected = c.comesBack ? QList<PatchId>{a.id, b.id} : QList<PatchId>{a.id};
        EXPECT_EQ(ids(one.merged.patches), expected) << c.what;
        const auto gig = DocumentCollections::of(one.merged.extra);
        ASSERT_TRUE(gig.has_value()) << c.what;
        EXPECT_EQ(gig->find(kGig)->patches, expected) << c.what;
        // The record lives exactly as long as the delete does. A patch that came back may not keep
        // one, and a patch that stays away must.
        EXPECT_EQ(one.merged.deleted.find(b.id).has_value(), !c.comesBack) << c.what;
        if (c.comesBack) {
            EXPECT_EQ(one.report.added, 1) << c.what << ": told to the copy that deleted it";
            // The second patch entered with time 10. It must come out at 30 or later, so that it
            // is newer than the delete at 20 when the two copies meet again.
            EXPECT_GE(one.merged.patches.at(1).modified, c.addedAt) << c.what;
        }
        // Merged again with the copy that deleted it: nothing changes.
        const LibraryMerge::Result again = LibraryMerge::merge(over, one.merged, deleting);
        EXPECT_EQ(again.merged.toJsonText(), one.merged.toJsonText()) << c.what;
    }
}

} // namespace
