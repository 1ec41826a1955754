// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/collections/PatchCollections.h"

#include "library/collections/CollectionsJson.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The setup uses one time and the tested change another, so a collection's time alone shows
// whether the change touched it.
constexpr double kThen = 100.0;
constexpr double kNow = 200.0;

// Two collections: "Gig" holds 1 2 3 2, "Song" holds 4.
PatchCollections gigAndSong(quint64* gig = nullptr, quint64* song = nullptr)
{
    PatchCollections collections;
    // The ids go into locals first because the caller may pass null for either, while the
    // insertions below need both.
    quint64 gigId = 0;
    quint64 songId = 0;
    // These checks use EXPECT because the fatal ASSERT forms only work in functions that return
    // void. A failed setup is reported and the test runs on.
    EXPECT_TRUE(collections.add(QStringLiteral("Gig"), kThen, &gigId));
    EXPECT_TRUE(collections.add(QStringLiteral("Song"), kThen, &songId));
    EXPECT_TRUE(collections.insertPatches(gigId, {1, 2, 3, 2}, -1, kThen));
    EXPECT_TRUE(collections.insertPatches(songId, {4}, -1, kThen));
    if (gig) {
        *gig = gigId;
    }
    if (song) {
        *song = songId;
    }
    return collections;
}

// One row of the change table. When `changes` is false the two member lists are left empty and
// never looked at, because the test then compares the whole object with its earlier state.
struct ChangeCase
{
    const char* what;
    // Gets the ids at run time, since they are made while the collections are set up. A row passes
    // kNow as the time of its change.
    std::function<bool(PatchCollections&, quint64 gig, quint64 song)> change;
    bool changes;
    QList<PatchId> gigAfter;
    QList<PatchId> songAfter;
};

class CollectionChange : public testing::TestWithParam<ChangeCase>
{};

// Every row starts from Gig with 1 2 3 2 and Song with 4, both at kThen. The return value must
// tell whether anything changed, and the members and times must agree with it.
TEST_P(CollectionChange, ChangesTheMembersAndTheTimeOnlyWhenItChangesSomething)
{
    quint64 gig = 0;
    quint64 song = 0;
    PatchCollections collections = gigAndSong(&gig, &song);
    // A full copy taken before the change serves twice: to prove that a refused call altered
    // nothing, and to find which collections changed.
    const PatchCollections before = collections;
    const ChangeCase& c = GetParam();

    EXPECT_EQ(c.change(collections, gig, song), c.changes);
    if (!c.changes) {
        EXPECT_EQ(collections, before) << "a refused change leaves everything as it was";
        return;
    }
    // The checks below dereference the lookup, so a missing collection has to end the test here.
    ASSERT_NE(collections.find(gig), nullptr);
    // As vectors: QList's comparison of an emptied list with one that never had storage hands
    // memcmp a null pointer.
    const auto members = [](const QList<PatchId>& ids) {
        return std::vector<PatchId>(ids.cbegin(), ids.cend());
    };
    EXPECT_EQ(members(collections.find(gig)->patches), members(c.gigAfter));
    EXPECT_EQ(members(collections.find(song)->patches), members(c.songAfter));
    // Each collection is judged by itself. Moving members of Gig must leave Song at 100, while
    // removing 2 and 4 everywhere changes both and puts both at 200.
    for (const quint64 id : {gig, song}) {
        const PatchCollection& now = *collections.find(id);
        const PatchCollection& was = *before.find(id);
        EXPECT_EQ(now.modified, members(now.patches) == members(was.patches) ? kThen : kNow)
            << "only a collection that changed takes the time of the change";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CollectionChange,
    testing::Values(ChangeCase{"insert in the middle",
                               [](auto& c, auto gig, auto) {
                                   // The new members go in before the one at index 1: 1, then 9 9,
                                   // then 2 3 2. The repeated 9 is kept twice.
                                   return c.insertPatches(gig, {9, 9}, 1, kNow);
                               },
                               true,
                               {1, 9, 9, 2, 3, 2},
                               {4}},
                    ChangeCase{"insert past the end appends",
                               [](auto& c, auto gig, auto) { return c.insertPatches(gig, {9}, 99, kNow); },
                               true,
                               {1, 2, 3, 2, 9},
                               {4}},
                    ChangeCase{"insert nothing",
                               [](auto& c, auto gig, auto) { return c.insertPatches(gig, {}, 0, kNow); },
                               false,
                               {},
                               {}},
                    ChangeCase{"insert into an unknown collection",
                               [](auto& c, auto, auto) { return c.insertPatches(12345, {9}, 0, kNow); },
                               false,
                               {},
                               {}},
                    ChangeCase{"remove one place of a repeated patch keeps the other",
                               [](auto& c, auto gig, auto) { return c.removeAt(gig, {3}, kNow); },
                               true,
                               {1, 2, 3},
                               {4}},
                    ChangeCase{"remove out of range",
                               [](auto& c, auto gig, auto) {
                                   // Gig has four members, so index 0 is valid and 4 is one too
                                   // far. A single bad index refuses the whole call, and the
                                   // member at 0 stays as well.
                                   return c.removeAt(gig, {0, 4}, kNow);
                               },
                               false,
                               {},
                               {}},
                    ChangeCase{"move the first two to the end",
                               [](auto& c, auto gig, auto) {
                                   // The target counts places in the list as it was before the
                                   // move, so 4 means the end. Members 1 2 are taken out of 1 2 3
                                   // 2 and put behind the remaining 3 2, in their old order.
                                   return c.move(gig, {0, 1}, 4, kNow);
                               },
                               true,
                               {3, 2, 1, 2},
                               {4}},
                    ChangeCase{"move the last before the first",
                               [](auto& c, auto gig, auto) { return c.move(gig, {3}, 0, kNow); },
                               true,
                               {2, 1, 2, 3},
                               {4}},
                    ChangeCase{"move onto its own place changes nothing",
                               [](auto& c, auto gig, auto) { return c.move(gig, {1}, 1, kNow); },
                               false,
                               {},
                               {}},
                    ChangeCase{"patches leaving the library leave every collection",
                               [](auto& c, auto, auto) {
                                   // Patch 2 leaves both of its places in Gig. Song loses its only
                                   // member and stays as an empty collection.
                                   return c.removePatchesEverywhere({2, 4}, kNow);
                               },
                               true,
                               {1, 3},
                               {}},
                    ChangeCase{"a patch in no collection leaving changes nothing",
                               [](auto& c, auto, auto) { return c.removePatchesEverywhere({77}, kNow); },
                               false,
                               {},
                               {}},
                    ChangeCase{"merged duplicates: the kept patch takes every place",
                               [](auto& c, auto, auto) {
                                   // Each pair names the patch that goes and the one that takes
                                   // its place. Gig turns from 1 2 3 2 into 1 1 3 1: places are
                                   // kept, and repeats that arise this way are not folded into
                                   // one.
                                   return c.replacePatches({{2, 1}, {4, 3}}, kNow);
                               },
                               true,
                               {1, 1, 3, 1},
                               {3}}),
    [](const testing::TestParamInfo<ChangeCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs each to
        // be unique. "insert nothing" becomes "insert_nothing", so two descriptions that differ
        // only in spaces or punctuation would clash.
        std::string name = info.param.what;
        for (char& ch : name) {
            // The cast is needed because isalnum is undefined for negative values, which a plain
            // char can have.
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

// Names are compared without regard to case or surplus spaces, so "  gig " is the existing "Gig".
// The stored name keeps the user's case but loses the outer spaces, and inner runs shrink to one.
TEST(PatchCollections, NamesAreUniqueAsTheUserSeesThem)
{
    quint64 gig = 0;
    PatchCollections collections = gigAndSong(&gig);

    EXPECT_FALSE(collections.add(QStringLiteral("  gig "), kNow)) << "case and spaces make no new name";
    EXPECT_FALSE(collections.add(QStringLiteral(" \t "), kNow)) << "a blank name is refused";
    // Another collection already has this name in a different case. The next rename differs from
    // the present name in case alone and is allowed, as a collection does not clash with itself.
    EXPECT_FALSE(collections.rename(gig, QStringLiteral("SONG"), kNow));
    EXPECT_TRUE(collections.rename(gig, QStringLiteral("GIG"), kNow))
        << "a collection may change its own case";
    EXPECT_EQ(collections.find(gig)->name, QStringLiteral("GIG"));
    EXPECT_TRUE(collections.rename(gig, QStringLiteral("  Saturday   night "), kNow));
    EXPECT_EQ(collections.find(gig)->name, QStringLiteral("Saturday night"));
    EXPECT_EQ(collections.findByName(QStringLiteral("saturday NIGHT"))->id, gig);
    // A taken name gets a number, beginning with 2. A name still free comes back as it is.
    EXPECT_EQ(collections.freeName(QStringLiteral("Song")), QStringLiteral("Song 2"));
    EXPECT_EQ(collections.freeName(QStringLiteral("New Collection")), QStringLiteral("New Collection"));
}

TEST(PatchCollections, DeletingACollectionKeepsTheOthersAndTellsWhichHoldAPatch)
{
    quint64 gig = 0;
    quint64 song = 0;
    PatchCollections collections = gigAndSong(&gig, &song);
    // Puts 2 in front of 4, so patch 2 is now in both collections and the deletion of one can be
    // told from the loss of both.
    ASSERT_TRUE(collections.insertPatches(song, {2}, 0, kNow));

    // Asks the collections afresh at each call and copies the names out, so no pointer to a
    // collection is kept across the removal below.
    auto names = [&](PatchId patch) {
        QStringList result;
        for (const PatchCollection* collection : collections.holding(patch)) {
            result.append(collection->name);
        }
        return result;
    };
    EXPECT_EQ(names(2), (QStringList{QStringLiteral("Gig"), QStringLiteral("Song")}));
    EXPECT_TRUE(collections.remove(gig, kNow + 1));
    // A second removal finds nothing and is refused. It also leaves the record alone, whose time
    // stays at 201 and does not become 202.
    EXPECT_FALSE(collections.remove(gig, kNow + 2));
    EXPECT_EQ(collections.deleted().find(gig), kNow + 1) << "the delete is remembered with its time";
    EXPECT_EQ(names(2), QStringList{QStringLiteral("Song")});
    EXPECT_EQ(collections.find(song)->patches, (QList<PatchId>{2, 4}));
}

TEST(CollectionsJson, RoundTripsExactIdsNamesOrderAndRepeats)
{
    PatchCollections collections;
    quint64 id = 0;
    // The name holds quotes, a backslash and a character outside ASCII, which must survive
    // escaping and encoding.
    ASSERT_TRUE(collections.add(QString::fromUtf8("Gig \"Sat\" \xc3\xa9\\"), 1234.5, &id));
    // The largest 64-bit id cannot be held exactly by a double, so it shows that ids are written
    // and read as integers. Its second place shows that repeats last.
    ASSERT_TRUE(
        collections.insertPatches(id, {18446744073709551615ULL, 1, 18446744073709551615ULL}, -1, 9.25));
    ASSERT_TRUE(collections.add(QStringLiteral("Empty"), 3.0));

    QByteArray text;
    CollectionsJson::write(collections, text);
    // Two collections give three line breaks, as each stands on a line apart from the brackets.
    EXPECT_EQ(text.count('\n'), 3) << "one collection per line: " << text.constData();
    const auto back = CollectionsJson::read(nlohmann::json::parse(text.toStdString()));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, collections);

    QByteArray none;
    // With no collections the brackets stand together, without a line break.
    CollectionsJson::write(PatchCollections(), none);
    EXPECT_EQ(none, QByteArrayLiteral("[]"));
}

// One bad entry refuses the whole member, so a caller never gets part of a list. The texts cover
// an object in place of the array, a negative id, a name that is no string, a fractional patch id,
// missing patches and an entry that is no object.
TEST(CollectionsJson, RefusesWhatItCannotReadWhole)
{
    for (const char* text :
         {R"({"a":1})", R"([{"id":-1,"name":"x","patches":[]}])", R"([{"id":1,"name":2,"patches":[]}])",
          R"([{"id":1,"name":"x","patches":[1.5]}])", R"([{"id":1,"name":"x"}])", R"([3])"}) {
        EXPECT_FALSE(CollectionsJson::read(nlohmann::json::parse(text)).has_value()) << text;
    }
    // The time is the one part that may be missing. It reads as 0, which ranks the collection
    // behind any with a positive time.
    const auto noTime =
        CollectionsJson::read(nlohmann::json::parse(R"([{"id":7,"name":"x","patches":[2]}])"));
    ASSERT_TRUE(noTime.has_value());
    EXPECT_EQ(noTime->list().front().modified, 0.0);
}

} // namespace
