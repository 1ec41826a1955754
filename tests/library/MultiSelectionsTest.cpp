// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/MultiSelections.h"

#include "library/TripleBool.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>

namespace {

// Checks the map of checked and unchecked patch ids and the iterator that walks it. The helper
// drains an iterator into an ordered map, fails if a key comes twice, and asks once more at the
// end to make sure it stays finished. It takes the iterator by value, so the caller's own keeps
// its place. The tests use it to compare whole contents, while the test that edits the map during
// a walk steps by hand.
std::map<PatchId, bool> walk(MultiSelectionsIterator it)
{
    std::map<PatchId, bool> seen;
    while (const std::optional<MultiSelectionEntry> entry = it.next()) {
        EXPECT_TRUE(seen.emplace(entry->key, entry->value).second) << "returned twice: " << entry->key;
    }
    EXPECT_FALSE(it.next().has_value());
    return seen;
}

} // namespace

TEST(MultiSelectionsTest, NewMapIsEmpty)
{
    const MultiSelections ms;
    EXPECT_EQ(ms.count(true), 0);
    EXPECT_EQ(ms.count(false), 0);
    EXPECT_FALSE(ms.value(1).has_value());
    EXPECT_FALSE(ms.isChecked(1));
    EXPECT_TRUE(walk(ms.makeIterator()).empty());
}

TEST(MultiSelectionsTest, UncheckingLeavesAFalseEntry)
{
    MultiSelections ms;
    ms.set(7, true);
    ms.set(7, false);
    EXPECT_EQ(ms.count(true), 0);
    EXPECT_EQ(ms.count(false), 1);
    // The result is an optional, so this needs a stored false; an absent entry would not compare
    // equal.
    EXPECT_EQ(ms.value(7), false);
    EXPECT_EQ(walk(ms.makeIterator()), (std::map<PatchId, bool>{{7, false}}));

    ms.set(7, true);
    ms.set(18446744073709551615ULL, true);
    EXPECT_EQ(ms.count(true), 2);
    EXPECT_EQ(ms.count(false), 0);
}

TEST(MultiSelectionsTest, WalkIgnoresChangesMadeDuringIt)
{
    MultiSelections ms;
    for (PatchId id = 1; id <= 50; ++id) {
        ms.set(id, id % 3 == 0);
    }
    std::map<PatchId, bool> expected;
    for (PatchId id = 1; id <= 50; ++id) {
        expected[id] = id % 3 == 0;
    }
    MultiSelectionsIterator it = ms.makeIterator();
    std::map<PatchId, bool> seen;
    while (const std::optional<MultiSelectionEntry> entry = it.next()) {
        seen.emplace(entry->key, entry->value);
        // What a delete does to the walked map.
        ms.set(entry->key, false);
        // The new keys from 1001 up and the removal of the next key would both disturb a walk over
        // the live map: the first would add entries, the second skip some.
        ms.set(entry->key + 1000, true);
        ms.multiSelections.remove(entry->key + 1);
    }
    EXPECT_EQ(seen, expected);
}

TEST(MultiSelectionsTest, ACopiedWalkerContinuesFromTheSamePlace)
{
    MultiSelections ms;
    for (PatchId id = 1; id <= 5; ++id) {
        ms.set(id, true);
    }
    MultiSelectionsIterator first = ms.makeIterator();
    // One step is taken before copying, so the copy must have four of the five entries left.
    const PatchId taken = first.next()->key;
    MultiSelectionsIterator second = first;
    std::map<PatchId, bool> rest = walk(second);
    EXPECT_EQ(rest.size(), 4u);
    EXPECT_EQ(rest.count(taken), 0u);
    EXPECT_EQ(walk(first), rest); // the original is not moved by the copy
}

TEST(TripleBoolTest, HasThreeDistinctHashableValues)
{
    // The set merges equal values, so a size of 3 proves them distinct and also needs a hash
    // function for the type.
    const QSet<TripleBool> all{TripleBool::tripleFalse, TripleBool::tripleNeutral, TripleBool::tripleTrue};
    EXPECT_EQ(all.size(), 3);
    EXPECT_NE(TripleBool::tripleFalse, TripleBool::tripleTrue);
}
