// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/ListSplice.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

// What inserting one at a time in ascending order of position gives, as the reference.
QList<QString> insertedOneByOne(QList<QString> list, const QList<std::pair<qsizetype, QString>>& items)
{
    for (const auto& [position, value] : items) {
        // The clamp is taken against the list as it has grown so far. In "past the end", 40
        // becomes 5 once x is in and 41 becomes 6 after y, so both append in order.
        list.insert(std::clamp<qsizetype>(position, 0, list.size()), value);
    }
    return list;
}

} // namespace

TEST(ListSplice, InsertingInOnePassEndsAsOneAtATimeAndTellsWhereEachLanded)
{
    const QList<QString> base{"a", "b", "c", "d"};
    struct Case
    {
        const char* what;
        QList<std::pair<qsizetype, QString>> items;
    };
    // Positions count in the list as it stands after the earlier items went in. In "between and
    // apart", x at 1 gives a x b c d, and y at 4 then gives a x b c y d.
    const Case cases[] = {
        {"at the front", {{0, "x"}, {1, "y"}}},
        {"between and apart", {{1, "x"}, {4, "y"}}},
        {"at the end", {{4, "x"}, {5, "y"}}},
        {"past the end", {{2, "x"}, {40, "y"}, {41, "z"}}},
        {"every other", {{0, "x"}, {2, "y"}, {4, "z"}, {6, "w"}}},
    };
    for (const Case& c : cases) {
        QList<QString> list = base;
        const QList<qsizetype> landed = ListSplice::insertAt(list, c.items);
        const QList<QString> expected = insertedOneByOne(base, c.items);
        EXPECT_EQ(list, expected) << c.what;
        // The loop below indexes the items by the landed positions, so a differing count must end
        // the test here.
        ASSERT_EQ(landed.size(), c.items.size()) << c.what;
        for (qsizetype i = 0; i < landed.size(); ++i) {
            EXPECT_EQ(list.at(landed.at(i)), c.items.at(i).second) << c.what;
        }
        // The old elements' positions follow the insertion.
        QList<qsizetype> old{0, 1, 2, 3};
        // For "between and apart" the items land at 1 and 4, so 0, 1, 2, 3 become 0, 2, 3, 5.
        ListSplice::shiftAfterInsertion(old, landed);
        for (qsizetype i = 0; i < old.size(); ++i) {
            EXPECT_EQ(list.at(old.at(i)), base.at(i)) << c.what;
        }
    }
}

TEST(ListSplice, RemovingInOnePassKeepsTheRestInOrderAndShiftsTheirPositions)
{
    QList<QString> list{"a", "b", "c", "d", "e", "f"};
    // All positions refer to the list before the removal, so this takes a, c, d and f.
    ListSplice::removeAt(list, {0, 2, 3, 5});
    EXPECT_EQ(list, (QList<QString>{"b", "e"}));

    // These are the old positions of b and e. One removed position lies below 1 and three lie
    // below 4, which gives 0 and 1.
    QList<qsizetype> kept{1, 4};
    ListSplice::shiftAfterRemoval(kept, {0, 2, 3, 5});
    EXPECT_EQ(kept, (QList<qsizetype>{0, 1}));

    QList<QString> untouched{"a"};
    ListSplice::removeAt(untouched, {});
    EXPECT_EQ(untouched, QList<QString>{"a"});
}
