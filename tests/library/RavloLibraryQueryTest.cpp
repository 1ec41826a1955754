// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LibraryTestSupport.h"
#include "library/RavloLibrary.h"

#include <gtest/gtest.h>

using namespace LibraryTestSupport;

TEST(RavloLibraryLookup, FindsTheFirstPatchWithTheId)
{
    // Id 10 occurs twice, on "a" and "c", and the lookup must settle on "a", the earlier row.
    RavloLibrary library({plainPatch("a", 10), plainPatch("b", 20), plainPatch("c", 10)}, std::nullopt);
    const PatchLookup found = library.getPatchFromId(PatchId{20});
    EXPECT_EQ(found.index, 1);
    ASSERT_TRUE(found.patch.has_value());
    EXPECT_EQ(found.patch->name, QStringLiteral("b"));
    EXPECT_EQ(library.getPatchFromId(PatchId{10}).patch->name, QStringLiteral("a"));

    // No id at all and an id that no patch has must give the same answer: neither an index nor a
    // patch.
    for (const std::optional<PatchId>& missing : {std::optional<PatchId>(), std::optional<PatchId>(30)}) {
        const PatchLookup none = library.getPatchFromId(missing);
        EXPECT_FALSE(none.index.has_value());
        EXPECT_FALSE(none.patch.has_value());
    }
}

TEST(RavloLibraryMultiSelection, ReturnsFlaggedPresentPatchesInLibraryOrder)
{
    QList<RavloPatch> patches;
    for (PatchId id = 0; id < 7; ++id) {
        patches.append(plainPatch(QString::number(id), 100 + id));
    }
    RavloLibrary library(patches, std::nullopt);
    // Marked out of order on purpose: the result has to follow the list, giving 101, 103, 105, and
    // leave out the id that no patch has.
    for (PatchId id : {105, 101, 103, 999}) { // 999 is not in the library
        library.setMultiSelection(id, true);
    }
    // A mark that was set and then cleared must count like one never set.
    library.setMultiSelection(102, true);
    library.setMultiSelection(102, false);
    EXPECT_EQ(names(library.getMultiSelection()), (QStringList{"1", "3", "5"}));

    // Holds just the placeholder, which must not turn up as a selected patch.
    RavloLibrary none;
    EXPECT_TRUE(none.getMultiSelection().isEmpty());
}

TEST(RavloLibrarySimilar, FlagsTheSameSoundUnderAnyName)
{
    RavloPatch blockless(QStringLiteral("no blocks"), false);
    // Rows 0, 2 and 4 share the number 1, but row 4 also has an IR.
    RavloLibrary library({filePatch("Lead", 1), filePatch("Clean", 2), filePatch("Lead copy", 1), blockless,
                          filePatch("Lead with IR", 1, true)},
                         std::nullopt);
    const QList<RavloPatch>& p = library.patches();
    // The match has to come from the sound, since the ids of the two copies differ.
    ASSERT_NE(p.at(0).id, p.at(2).id);

    const MultiSelections similar = library.findSimilarPatches(p.at(0).id);
    // Each of the five patches gets an entry, true for the two matches and false for the other
    // three.
    EXPECT_EQ(similar.count(true), 2);
    EXPECT_EQ(similar.count(false), 3);
    EXPECT_EQ(similar.value(p.at(0).id), true);
    EXPECT_EQ(similar.value(p.at(2).id), true);
    EXPECT_EQ(similar.value(p.at(1).id), false);
    EXPECT_EQ(similar.value(p.at(3).id), false);
    EXPECT_EQ(similar.value(p.at(4).id), false); // another IR is another sound

    // A patch without blocks finds nothing, not even itself.
    const MultiSelections fromBlockless = library.findSimilarPatches(p.at(3).id);
    EXPECT_EQ(fromBlockless.count(true), 0);
    EXPECT_EQ(fromBlockless.count(false), 5);

    // An id that finds no patch gives no false entries, unlike the blockless patch, which gives
    // five.
    EXPECT_EQ(library.findSimilarPatches(PatchId{12345}).count(false), 0);
    EXPECT_EQ(library.findSimilarPatches(std::optional<PatchId>()).count(false), 0);
}

TEST(RavloLibrarySimilar, SkipsTheEmptyPatch)
{
    RavloLibrary library;
    const MultiSelections none = library.findSimilarPatches(library.patches().front().id);
    // Both counts are added because the placeholder must get no entry whatever, not even a false
    // one.
    EXPECT_EQ(none.count(true) + none.count(false), 0);

    RavloPatch placeholder(QStringLiteral("Empty library"), false);
    placeholder.empty = true;
    RavloLibrary mixed({filePatch("a", 1), placeholder}, std::nullopt);
    const MultiSelections found = mixed.findSimilarPatches(mixed.patches().front().id);
    // The patch asked about is its own match.
    EXPECT_EQ(found.count(true), 1);
    // Having no value differs from false: the placeholder is left out, not compared and rejected.
    EXPECT_FALSE(found.value(placeholder.id).has_value());
}
