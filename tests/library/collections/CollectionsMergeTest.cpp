// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/collections/CollectionsMerge.h"

#include "library/LibraryTestSupport.h"
#include "library/collections/DocumentCollections.h"
#include "library/sync/LibraryMerge.h"

#include <gtest/gtest.h>

using namespace LibraryTestSupport;

namespace {

constexpr quint64 kGig = 11;
constexpr quint64 kSong = 22;

PatchCollection collection(quint64 id, const QString& name, QList<PatchId> members, double modified)
{
    return PatchCollection{id, name, std::move(members), modified};
}

const PatchCollections kBase(QList<PatchCollection>{collection(kGig, QStringLiteral("Gig"), {1, 2, 3}, 10),
                                                    collection(kSong, QStringLiteral("Song"), {4}, 10)});

PatchCollections changed(const std::function<void(QList<PatchCollection>&)>& change)
{
    QList<PatchCollection> list = kBase.list();
    change(list);
    return PatchCollections(list);
}

PatchCollection& named(QList<PatchCollection>& list, quint64 id)
{
    return *std::find_if(list.begin(), list.end(), [id](const PatchCollection& c) { return c.id == id; });
}

struct MergeCase
{
    const char* what;
    bool withBase;
    PatchCollections first;
    PatchCollections second;
    QList<PatchCollection> expected;
    int lost;
};

TEST(CollectionsMerge, EachCopysChangesMeetCollectionByCollection)
{
    const auto everything = [](PatchId) { return true; };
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
             named(l, kGig).patches = {3, 1, 6}, named(l, kGig).modified = 20;
         }),
         changed([](auto& l) {
             named(l, kGig).patches = {1, 2, 3, 7, 7}, named(l, kGig).modified = 30;
         }),
         {collection(kGig, "Gig", {1, 3, 7, 7, 6}, 30), collection(kSong, "Song", {4}, 10)},
         0},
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
          collection(33, "Encore", {1}, 50), collection(44, "encore 2", {2}, 60)},
         1},
        {"no base: the members of both, nothing lost",
         false,
         changed([](auto& l) {
             named(l, kGig).patches = {1, 2}, named(l, kGig).modified = 20;
         }),
         changed([](auto& l) {
             named(l, kGig).patches = {3, 1}, named(l, kGig).modified = 30;
         }),
         {collection(kGig, "Gig", {3, 1, 2}, 30), collection(kSong, "Song", {4}, 10)},
         0},
    };
    for (const MergeCase& c : cases) {
        const CollectionsMerge::Result result =
            CollectionsMerge::merge(c.withBase ? &kBase : nullptr, c.first, c.second, everything);
        EXPECT_EQ(result.merged.list(), c.expected) << c.what;
        EXPECT_EQ(result.lost.size(), c.lost) << c.what;
    }
}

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
    const auto document = [&](const PatchCollections& collections) {
        LibraryDocument doc(QList<RavloPatch>{a, b});
        DocumentCollections::put(doc.extra, collections);
        return doc;
    };
    const PatchCollections start(QList<PatchCollection>{collection(kGig, "Gig", {a.id}, 10)});
    const PatchCollections ours(QList<PatchCollection>{collection(kGig, "Gig", {a.id, b.id}, 20)});
    const PatchCollections theirs(QList<PatchCollection>{collection(kGig, "Saturday", {a.id}, 30),
                                                         collection(kSong, "Song", {b.id}, 30)});
    const LibraryDocument base = document(start);
    const LibraryMerge::Result one = LibraryMerge::merge(&base, document(ours), document(theirs));
    const LibraryMerge::Result other = LibraryMerge::merge(&base, document(theirs), document(ours));
    const auto mergedOne = DocumentCollections::of(one.merged.extra);
    ASSERT_TRUE(mergedOne.has_value());
    EXPECT_EQ(mergedOne, DocumentCollections::of(other.merged.extra));
    EXPECT_EQ(mergedOne->list(), (QList<PatchCollection>{collection(kGig, "Saturday", {a.id, b.id}, 30),
                                                         collection(kSong, "Song", {b.id}, 30)}));
    const LibraryMerge::Result again = LibraryMerge::merge(&base, one.merged, document(theirs));
    EXPECT_EQ(DocumentCollections::of(again.merged.extra), mergedOne) << "merging again changes nothing";
}

} // namespace
