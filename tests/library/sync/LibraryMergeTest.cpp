// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/sync/LibraryMerge.h"

#include "library/LibraryTestSupport.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// The date comes from the id alone, so patch 3 has 103.0 in both copies of a test and the date
// never differs between them. Without a third argument the patch has the time `kNever`, as patch 5
// of the base does.
RavloPatch record(PatchId id, const char* name, double modified = SyncMembers::kNever)
{
    RavloPatch patch;
    patch.id = id;
    patch.name = QString::fromUtf8(name);
    patch.date = 100.0 + static_cast<double>(id);
    patch.modified = modified;
    return patch;
}

// Five patches, as both copies had them when they last met.
LibraryDocument baseDocument()
{
    return LibraryDocument({record(1, "One", 10), record(2, "Two", 10), record(3, "Three", 10),
                            record(4, "Four", 10), record(5, "Five")},
                           1);
}

// Searches by id rather than index, so a test can still reach a patch after insertions or moves.
// The reference points into the list of the document and must not be kept across a change of that
// list. An unknown id throws, which fails the test instead of editing a wrong patch.
RavloPatch& patchOf(LibraryDocument& document, PatchId id)
{
    // Iterating the non-const list detaches it from the implicitly shared data, so editing a copy
    // of the base leaves the base as it was.
    for (RavloPatch& patch : document.patches) {
        if (patch.id == id) {
            return patch;
        }
    }
    throw std::logic_error("no such patch");
}

// A delete has two halves: the patch leaves the list, and its id goes into `deleted` with a time
// that the merge can weigh against the other copy's last change. `defaultPatch` is not touched, so
// it may go on naming a patch that is gone.
void deletePatch(LibraryDocument& document, PatchId id, double time)
{
    document.patches.removeIf([id](const RavloPatch& p) { return p.id == id; });
    document.deleted.record(id, time);
}

QList<PatchId> idsOf(const LibraryDocument& document)
{
    return LibraryTestSupport::ids(document.patches);
}

} // namespace

TEST(LibraryMerge, ChangesOfDifferentFieldsAndPatchesAreAllTaken)
{
    const LibraryDocument base = baseDocument();
    LibraryDocument ours = base;
    LibraryDocument theirs = base;
    // Patch 1 is changed on both sides but in different fields: the name here at 20, the comment
    // there at 30. The later time must not make the whole record of theirs win, or "Lead" would be
    // lost.
    patchOf(ours, 1).name = "Lead";
    patchOf(ours, 1).modified = 20;
    patchOf(theirs, 1).comment = "warm";
    patchOf(theirs, 1).modified = 30;
    patchOf(theirs, 2).name = "Rhythm";
    patchOf(theirs, 2).guitar = true;
    patchOf(theirs, 2).modified = 25;
    // The new patches go to opposite ends, 6 last in theirs and 7 first in ours, so the order
    // check below shows that each stays where its own side put it.
    theirs.patches.append(record(6, "New there", 40));
    ours.patches.insert(0, record(7, "New here", 41));

    const LibraryMerge::Result result = LibraryMerge::merge(&base, ours, theirs);
    const LibraryDocument& m = result.merged;
    EXPECT_EQ(idsOf(m), (QList<PatchId>{7, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(patchOf(const_cast<LibraryDocument&>(m), 1).name, QStringLiteral("Lead"));
    EXPECT_EQ(m.patches.at(1).comment, QStringLiteral("warm"));
    EXPECT_EQ(m.patches.at(1).modified, 30) << "never older than the newest change it merged";
    EXPECT_EQ(m.patches.at(2).name, QStringLiteral("Rhythm"));
    EXPECT_TRUE(m.patches.at(2).guitar);
    EXPECT_TRUE(result.report.conflicts.isEmpty());
    // The report counts only what the first argument did not have yet. Patch 6 counts as added,
    // while patch 7 was already ours; likewise the one rename is patch 2, not our own rename of
    // patch 1.
    EXPECT_EQ(result.report.added, 1);
    EXPECT_EQ(result.report.renamed, 1);
    EXPECT_EQ(result.report.commented, 1);
    EXPECT_EQ(result.report.changed, 1) << "the flag of patch 2 (also renamed)";
    EXPECT_EQ(result.report.deleted, 0);
    EXPECT_EQ(result.report.summary(),
              QStringLiteral("Took in changes made elsewhere: 1 added, 1 renamed, 1 commented, 1 changed"));

    // Seen from the other copy, the same library comes out, and the other changes came in.
    const LibraryMerge::Result back = LibraryMerge::merge(&base, theirs, ours);
    // Comparing the whole JSON text also covers the fields and the order that are not checked one
    // by one above.
    EXPECT_EQ(back.merged.toJsonText(), m.toJsonText());
    // With the arguments swapped, patch 7 and the name "Lead" are what comes in. The comment on
    // patch 1 was already in the first argument, so it is not counted.
    EXPECT_EQ(back.report.added, 1);
    EXPECT_EQ(back.report.renamed, 1);
    EXPECT_EQ(back.report.commented, 0);
}

TEST(LibraryMerge, TheSameFieldChangedOnBothSidesTakesTheNewerChangeAndReportsTheLoser)
{
    struct Case
    {
        const char* what;
        double oursTime;
        double theirsTime;
        const char* winner;
        MergeSide loser;
    };
    // The time of theirs stays at 30 while ours goes from 20 to 31, so the winner can change only
    // through the times and not through the order of the arguments.
    const Case cases[] = {
        {"theirs newer", 20, 30, "Theirs", MergeSide::ours},
        {"ours newer", 31, 30, "Ours", MergeSide::theirs},
    };
    for (const Case& c : cases) {
        const LibraryDocument base = baseDocument();
        LibraryDocument ours = base;
        LibraryDocument theirs = base;
        patchOf(ours, 3).name = "Ours";
        patchOf(ours, 3).modified = c.oursTime;
        patchOf(theirs, 3).name = "Theirs";
        patchOf(theirs, 3).modified = c.theirsTime;
        const LibraryMerge::Result result = LibraryMerge::merge(&base, ours, theirs);
        EXPECT_EQ(result.merged.patches.at(2).name, QString::fromUtf8(c.winner)) << c.what;
        // Must stop the test when it fails, because `front()` on an empty list is undefined.
        ASSERT_EQ(result.report.conflicts.size(), 1) << c.what;
        const LibraryMergeConflict& lost = result.report.conflicts.front();
        EXPECT_EQ(lost.id, PatchId(3));
        EXPECT_EQ(lost.field, QStringLiteral("name"));
        EXPECT_EQ(lost.winningValue, QString::fromUtf8(c.winner)) << c.what;
        EXPECT_EQ(lost.losingValue,
                  c.loser == MergeSide::ours ? QStringLiteral("Ours") : QStringLiteral("Theirs"));
        EXPECT_EQ(lost.loser, c.loser) << c.what;
        // The conflict names the patch as it is called after the merge, so even when our name
        // "Ours" lost, the patch is listed as "Theirs".
        EXPECT_EQ(lost.patchName, QString::fromUtf8(c.winner));
    }
}

// The delete at 50 stands between the two edit times: an edit at 60 brings the patch back, one at
// 40 is dropped and reported. Each case runs with both argument orders, as the outcome must not
// depend on which copy is open.
TEST(LibraryMerge, ADeleteWinsOverOlderChangesAndLosesToLaterOnes)
{
    const LibraryDocument base = baseDocument();
    struct Case
    {
        const char* what;
        double editTime; // of theirs' comment on patch 2; ours deleted it at 50
        bool comesBack;
    };
    for (const Case& c :
         {Case{"edited after the delete", 60, true}, Case{"edited before the delete", 40, false}}) {
        LibraryDocument ours = base;
        deletePatch(ours, 2, 50);
        LibraryDocument theirs = base;
        patchOf(theirs, 2).comment = "kept";
        patchOf(theirs, 2).modified = c.editTime;
        for (const bool oursFirst : {true, false}) {
            const LibraryMerge::Result result = oursFirst ? LibraryMerge::merge(&base, ours, theirs)
                                                          : LibraryMerge::merge(&base, theirs, ours);
            const bool present = idsOf(result.merged).contains(2);
            EXPECT_EQ(present, c.comesBack) << c.what;
            // A patch is either in the list or in `deleted`, not in both. If the delete record
            // stayed beside a patch that came back, a later merge could still weigh it against
            // that patch.
            EXPECT_EQ(result.merged.deleted.find(2).has_value(), !c.comesBack) << c.what;
            if (c.comesBack) {
                EXPECT_EQ(result.merged.patches.at(1).comment, QStringLiteral("kept")) << c.what;
                EXPECT_EQ(idsOf(result.merged), (QList<PatchId>{1, 2, 3, 4, 5})) << "back in its place";
            } else {
                ASSERT_EQ(result.report.conflicts.size(), 1) << c.what;
                EXPECT_EQ(result.report.conflicts[0].kind, LibraryMergeConflict::Kind::changeDeleted);
                // `MergeSide` means the position of the argument, not the variable in this test.
                // The dropped edit is in `theirs`, which is the first argument when `oursFirst` is
                // false, so the loser is then `MergeSide::ours`.
                EXPECT_EQ(result.report.conflicts[0].loser, oursFirst ? MergeSide::theirs : MergeSide::ours);
            }
        }
    }
    // A patch the other copy left alone goes with the delete, whatever the times.
    LibraryDocument ours = base;
    deletePatch(ours, 5, 1);
    // The base itself is passed as the first copy, which stands for a side without changes. The
    // document with the delete comes second, so the delete counts as taken in from elsewhere.
    const LibraryMerge::Result result = LibraryMerge::merge(&base, base, ours);
    EXPECT_EQ(idsOf(result.merged), (QList<PatchId>{1, 2, 3, 4}));
    EXPECT_EQ(result.report.deleted, 1);
    EXPECT_EQ(result.report.summary(), QStringLiteral("Took in changes made elsewhere: 1 deleted"));
}

// Without a base, a patch found on one side only could be new there or deleted here, and only the
// delete records can tell. Patch 3 goes because its delete at 11 is later than its change at 10;
// patch 2 stays because 10 is later than 9; patch 4 has no delete record and is added.
TEST(LibraryMerge, WithoutABaseNothingGoesThatNoDeleteCovers)
{
    LibraryDocument ours({record(1, "One", 10), record(2, "Two", 10), record(3, "Three", 10)});
    LibraryDocument theirs({record(1, "Uno", 12), record(4, "Four", 11), record(2, "Two", 10)});
    deletePatch(theirs, 3, 11);  // covers our patch 3 (changed at 10)
    theirs.deleted.record(2, 9); // older than our patch 2: it stays
    const LibraryMerge::Result result = LibraryMerge::merge(nullptr, ours, theirs);
    // Patch 4 keeps the place theirs gave it, between 1 and 2, instead of going to the end.
    EXPECT_EQ(idsOf(result.merged), (QList<PatchId>{1, 4, 2}));
    EXPECT_EQ(result.merged.patches.at(0).name, QStringLiteral("Uno"));
    EXPECT_FALSE(result.merged.deleted.find(2).has_value()) << "a patch kept forgets its delete";
    EXPECT_TRUE(result.merged.deleted.find(3).has_value());
    // Different names without a base are a conflict of both: the newer won, the older is reported.
    ASSERT_EQ(result.report.conflicts.size(), 1);
    EXPECT_EQ(result.report.conflicts[0].losingValue, QStringLiteral("One"));
    EXPECT_EQ(LibraryMerge::merge(nullptr, theirs, ours).merged.toJsonText(), result.merged.toJsonText());
}

TEST(LibraryMerge, TheOrderKeepsEachSidesMovesAndInsertions)
{
    const LibraryDocument base = baseDocument(); // 1 2 3 4 5
    LibraryDocument ours = base;
    std::swap(ours.patches[0], ours.patches[3]); // 4 2 3 1 5: ours moved 1 and 4
    LibraryDocument theirs = base;
    theirs.patches.insert(2, record(8, "After two", 30)); // 1 2 8 3 4 5
    // After the insertion the list has six entries, so index 5 is patch 5.
    theirs.patches.move(5, 0);                            // 5 1 2 8 3 4: theirs moved 5 to the front
    const LibraryMerge::Result result = LibraryMerge::merge(&base, ours, theirs);
    const QList<PatchId> order = idsOf(result.merged);
    EXPECT_EQ(order.size(), 6);
    // Both sides put a patch in front of the others: 4 (ours) and 5 (theirs) lead, the two
    // untouched ones (2, 3) keep their order with theirs' insertion between, and ours' 1 follows 3.
    EXPECT_EQ(QSet<PatchId>(order.cbegin(), order.cbegin() + 2), (QSet<PatchId>{4, 5}));
    // Which of 4 and 5 comes first is left open by the set above; from the third place on, the
    // order is fixed.
    EXPECT_EQ(order.mid(2), (QList<PatchId>{2, 8, 3, 1}));
    EXPECT_TRUE(result.report.orderChanged);
    // Whichever of 4 and 5 leads, it must be the same one from both sides, or two copies would end
    // up with different orders after merging each other.
    EXPECT_EQ(LibraryMerge::merge(&base, theirs, ours).merged.toJsonText(), result.merged.toJsonText());
}

TEST(LibraryMerge, TheDefaultPatchAndUnknownMembersMergeAsFields)
{
    const LibraryDocument base = baseDocument();
    LibraryDocument ours = base;
    LibraryDocument theirs = base;
    theirs.defaultPatch = 3;
    patchOf(theirs, 3).modified = 20; // choosing it marks it changed
    // Values in `extra` are raw JSON text, so an array is written "[1]" and a string needs its own
    // quotes, as "red" has below.
    ours.extra.set("collections", "[1]");
    patchOf(theirs, 4).extra.set("colour", R"("red")");
    patchOf(theirs, 4).modified = 21;
    LibraryMerge::Result result = LibraryMerge::merge(&base, ours, theirs);
    EXPECT_EQ(result.merged.defaultPatch, PatchId(3));
    EXPECT_TRUE(result.report.defaultPatchChanged);
    EXPECT_EQ(*result.merged.extra.find("collections"), QByteArray("[1]"));
    EXPECT_EQ(*result.merged.patches.at(3).extra.find("colour"), QByteArray(R"("red")"));
    // Patches 3 and 4 of theirs both have a newer time, yet only one change is counted. The choice
    // of the default is reported by `defaultPatchChanged`.
    EXPECT_EQ(result.report.changed, 1);

    // Both chose a default: the one chosen last wins.
    ours.defaultPatch = 2;
    // The default has no time of its own; the time of the chosen patch dates the choice. Ours
    // chose patch 2 at 25 and theirs chose patch 3 at 20, so 2 wins.
    patchOf(ours, 2).modified = 25;
    result = LibraryMerge::merge(&base, ours, theirs);
    EXPECT_EQ(result.merged.defaultPatch, PatchId(2));
    ASSERT_EQ(result.report.conflicts.size(), 1);
    EXPECT_EQ(result.report.conflicts[0].field, QStringLiteral("defaultPatch"));
    EXPECT_EQ(result.report.conflicts[0].loser, MergeSide::theirs);
    // A default patch deleted by the merge gives way to the other copy's choice, if it is kept.
    deletePatch(theirs, 2, 30);
    // The delete at 30 is later than our change of patch 2 at 25, so the winning choice is no
    // longer in the library and patch 3 takes over.
    EXPECT_EQ(LibraryMerge::merge(&base, ours, theirs).merged.defaultPatch, PatchId(3));
    deletePatch(theirs, 3, 31);
    // Now both chosen patches are deleted, although both documents still name them. The result
    // must be no default at all rather than an id without a patch.
    EXPECT_EQ(LibraryMerge::merge(&base, ours, theirs).merged.defaultPatch, std::nullopt);
}

TEST(LibraryMerge, TheOpenCopyKeepsItsBlocksAndAnEmptyLibraryItsPlaceholder)
{
    RavloPatch withBlocks = LibraryTestSupport::filePatch("Lead", 1);
    withBlocks.modified = 5;
    RavloPatch described = withBlocks;
    // The copy keeps the id but loses its three data blocks, like a patch of which the other side
    // has only the description. Its time 6 beats 5, so its comment must win.
    described.patchData.reset();
    described.userIRData.reset();
    described.headerData.reset();
    described.comment = "from elsewhere";
    described.modified = 6;
    const LibraryMerge::Result result =
        LibraryMerge::merge(nullptr, LibraryDocument({withBlocks}), LibraryDocument({described}));
    ASSERT_EQ(result.merged.patches.size(), 1);
    // The newer record has no blocks, and that must not count as a change that clears ours.
    EXPECT_TRUE(result.merged.patches[0].patchData.has_value());
    EXPECT_EQ(result.merged.patches[0].comment, QStringLiteral("from elsewhere"));

    RavloPatch placeholder = record(99, "Empty library");
    placeholder.empty = true;
    RavloPatch otherPlaceholder = record(98, "Empty library");
    otherPlaceholder.empty = true;
    const LibraryMerge::Result empty =
        LibraryMerge::merge(nullptr, LibraryDocument({placeholder}), LibraryDocument({otherPlaceholder}));
    // The placeholders have different ids, 99 and 98, so a merge by id alone would keep both.
    ASSERT_EQ(empty.merged.patches.size(), 1);
    EXPECT_TRUE(empty.merged.patches[0].empty);
    EXPECT_FALSE(empty.report.tookIn());
    // A placeholder never stands beside real patches.
    const LibraryMerge::Result one =
        LibraryMerge::merge(nullptr, LibraryDocument({placeholder}), LibraryDocument({withBlocks}));
    // The placeholder is in neither the merged list nor the counts: the real patch replaces it and
    // is reported as one added.
    EXPECT_EQ(idsOf(one.merged), QList<PatchId>{withBlocks.id});
    EXPECT_EQ(one.report.added, 1);
}
