// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/collections/CollectionMembersChange.h"

#include "library/LibraryTestSupport.h"
#include "library/RavloLibrary.h"
#include "library/collections/PatchCollections.h"

#include <gtest/gtest.h>

using namespace LibraryTestSupport;

namespace {

// A library of A, B, C with "Gig" = A B A C.
struct GigLibrary
{
    // The patches must be declared before the library: members are initialised in declaration
    // order, and the library's initialiser reads all three.
    RavloPatch a = filePatch(QStringLiteral("A"), 1);
    RavloPatch b = filePatch(QStringLiteral("B"), 2);
    RavloPatch c = filePatch(QStringLiteral("C"), 3);
    RavloLibrary library{QList<RavloPatch>{a, b, c}, std::nullopt};
    PatchCollections collections;
    quint64 gig = 0;

    GigLibrary()
    {
        // add() hands the new collection's id back through its last argument, so it has to run
        // before insertPatches() uses gig.
        collections.add(QStringLiteral("Gig"), 1, &gig);
        collections.insertPatches(gig, {a.id, b.id, a.id, c.id}, -1, 1);
    }
};

TEST(CollectionMembersChange, ChangesTheNamedCollectionAndSaysWhat)
{
    GigLibrary l;
    struct Case
    {
        const char* what;
        bool add;
        QString name;
        QList<PatchId> patches;
        QList<PatchId> after; // the members of the collection the change named
        QString line;
        bool created;
    };
    // Names match regardless of case and outer spaces, while the message prints the stored name,
    // "Gig". Removing A once from A B A C takes the later A and leaves A B C; giving A twice
    // leaves B C. The counts in the messages are the patches in the request and the members
    // afterwards, so adding two to four gives "6 now".
    const Case cases[] = {
        {"added at the end, repeats kept",
         true,
         QStringLiteral("gig "),
         {l.c.id, l.c.id},
         {l.a.id, l.b.id, l.a.id, l.c.id, l.c.id, l.c.id},
         QStringLiteral("Added 2 patches to Gig (6 now)"),
         false},
        {"one place per id, the last first",
         false,
         QStringLiteral("Gig"),
         {l.a.id},
         {l.a.id, l.b.id, l.c.id},
         QStringLiteral("Removed 1 patch from Gig (3 now)"),
         false},
        {"an id given twice takes out two places",
         false,
         QStringLiteral("GIG"),
         {l.a.id, l.a.id},
         {l.b.id, l.c.id},
         QStringLiteral("Removed 2 patches from Gig (2 now)"),
         false},
        {"a new name makes the collection",
         true,
         QStringLiteral("Song"),
         {l.b.id},
         {l.b.id},
         QStringLiteral("Added 1 patch to Song (1 now)"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row works on its own copy, so each starts from Gig = A B A C and the order of the
        // rows does not matter.
        PatchCollections collections = l.collections;
        const CollectionMembersChange::Request request{c.add, c.name, c.patches};
        const auto outcome = CollectionMembersChange::apply(collections, l.library, request, 5);
        ASSERT_TRUE(outcome.ok()) << outcome.refusal.toStdString();
        EXPECT_EQ(outcome.created, c.created);
        // The outcome names the collection by id, which also finds one that the change has just
        // created.
        const PatchCollection* changed = collections.find(outcome.collection);
        ASSERT_TRUE(changed);
        // The form with two end iterators also compares the lengths, so missing or extra members
        // fail instead of being overlooked.
        EXPECT_TRUE(
            std::equal(changed->patches.begin(), changed->patches.end(), c.after.begin(), c.after.end()));
        EXPECT_EQ(CollectionMembersChange::doneLine(collections, request, outcome), c.line);
        EXPECT_EQ(collections.size(), c.created ? 2 : 1);
    }
}

TEST(CollectionMembersChange, ARefusalChangesNothing)
{
    GigLibrary l;
    // The id of a patch that is never put into the library.
    const PatchId stranger = filePatch(QStringLiteral("Z"), 9).id;
    struct Case
    {
        CollectionMembersChange::Request request;
        QString refusal;
    };
    // The whole request is checked before anything is changed: a valid id next to a bad one is not
    // applied, and "New" must not be left behind as an empty collection. Adding checks ids against
    // the library, while removing checks them against the collection. The blank name is printed as
    // given, so its two spaces and the one before "cannot" make three.
    const Case cases[] = {
        {{true, QStringLiteral("Gig"), {l.a.id, stranger}},
         QStringLiteral("no patch %1 in the library; nothing changed").arg(stranger)},
        {{true, QStringLiteral("New"), {stranger}},
         QStringLiteral("no patch %1 in the library; nothing changed").arg(stranger)},
        {{false, QStringLiteral("Nope"), {l.a.id}}, QStringLiteral("no collection named Nope")},
        // Gig holds A twice, not three times: the third is refused and the first two stay.
        {{false, QStringLiteral("Gig"), {l.a.id, l.a.id, l.a.id}},
         QStringLiteral("patch %1 is not in Gig; nothing changed").arg(l.a.id)},
        {{false, QStringLiteral("Gig"), {l.b.id, stranger}},
         QStringLiteral("patch %1 is not in Gig; nothing changed").arg(stranger)},
        {{true, QStringLiteral("  "), {l.a.id}}, QStringLiteral("   cannot name a collection")},
    };
    for (const Case& c : cases) {
        PatchCollections collections = l.collections;
        const auto outcome = CollectionMembersChange::apply(collections, l.library, c.request, 5);
        EXPECT_FALSE(outcome.ok());
        EXPECT_EQ(outcome.refusal, c.refusal);
        // Compares the whole set with the original, so a partly applied change or a newly made
        // collection would show.
        EXPECT_EQ(collections, l.collections) << c.refusal.toStdString();
    }
}

} // namespace
