// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/duplicates/DuplicateMerge.h"

#include "../LibraryTestSupport.h"
#include "SyntheticSounds.h"
#include "library/history/LibrarySnapshot.h"
#include "library/history/RecordedLibraryStep.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using LibraryTestSupport::FakeLibraryStorage;
using Kind = FakeLibraryStorage::Kind;

// The name and comment never reach the parameter bytes, so two calls with the same sound number
// give patches that sound the same however they are labelled.
RavloPatch member(const char* name, const char* comment, int sound = 1)
{
    QByteArray params(64, '\0');
    for (int i = 0; i < params.size(); ++i) {
        // Sound 1 fills the 64 bytes with 17 to 80 and sound 2 with 34 to 97, so those two differ
        // in every position.
        params[i] = static_cast<char>(sound * 17 + i);
    }
    RavloPatch p = SyntheticSounds::patch(QString::fromUtf8(name), params);
    p.comment = QString::fromUtf8(comment);
    return p;
}

TEST(DuplicateMerge, CommentsAndFlagsOfTheMembers)
{
    const struct
    {
        const char* what;
        QStringList comments;
        // An index into comments, and so into the members built from them; it is not a patch id.
        qsizetype chosen;
        // Empty comments are dropped, repeats count once, and what is left is joined by a blank
        // line in member order.
        const char* expected;
    } cases[] = {
        {"distinct comments in library order, whichever is chosen",
         {"warm", "", "for the chorus"},
         2,
         "warm\n\nfor the chorus"},
        {"the same comment once", {"warm", "warm", "bright"}, 0, "warm\n\nbright"},
        {"no comment at all", {"", "", ""}, 1, ""},
        {"only the others have one", {"", "from the old bank", ""}, 0, "from the old bank"},
    };
    for (const auto& c : cases) {
        QList<RavloPatch> members;
        for (qsizetype i = 0; i < c.comments.size(); ++i) {
            // The temporary UTF-8 array lives until the end of this statement, so the pointer is
            // valid while member() reads it.
            members.append(member("m", c.comments[i].toUtf8().constData()));
            // Each member gets a name of its own so that the name check below can tell which one
            // the result was built on.
            members.back().name = QStringLiteral("member %1").arg(i);
        }
        // The flags are spread so that no member has all four: with member 2 chosen, guitar and
        // solo have to come from members 0 and 1. Every case needs at least three comments for
        // these indexes.
        members[0].guitar = true;
        members[1].solo = true;
        members[2].higain = true;
        members[2].rythm = true;
        const RavloPatch result = DuplicateMerge::merged(members, c.chosen);
        EXPECT_EQ(result.comment, QString::fromUtf8(c.expected)) << c.what;
        EXPECT_EQ(result.name, members[c.chosen].name) << c.what;
        EXPECT_EQ(result.id, members[c.chosen].id) << c.what;
        EXPECT_TRUE(result.guitar && result.solo && result.higain && result.rythm) << c.what;
        // Flags that no member carries must stay off, which a merge that simply set everything
        // would fail.
        EXPECT_FALSE(result.bass || result.clean || result.crunch || result.drive) << c.what;
    }
}

class DuplicateMergeLibrary : public ::testing::Test
{
protected:
    // A, X, B, C: A, B and C sound the same; C is the default patch and checked. (Names of one
    // byte take no part in a fingerprint: these are longer.)
    void SetUp() override
    {
        RavloPatch a = member("Lead A", "warm", 1);
        a.guitar = true;
        const RavloPatch x = member("Lead X", "other", 2);
        RavloPatch b = member("Lead B", "", 1);
        b.solo = true;
        RavloPatch c = member("Lead C", "for the chorus", 1);
        c.clean = true;
        for (const RavloPatch& p : {a, x, b, c}) {
            library.append(p, false, false, -1, std::nullopt);
        }
        // The setup writes go to a storage of their own, so the fixture's storage starts with no
        // calls and the tests can check its exact contents.
        FakeLibraryStorage setup;
        library.setDefaultPatch(c.id, setup);
        library.setIsMultiSel(true);
        // C is both checked and the default patch while A is selected, so merging into B has to
        // deal with marks on patches that go.
        library.setMultiSelection(c.id, true);
        library.setSelection(a.id);
        ids = LibraryTestSupport::ids(library.patches());
    }

    RavloLibrary library;
    FakeLibraryStorage storage;
    QList<PatchId> ids; // A, X, B, C
};

TEST_F(DuplicateMergeLibrary, TheChosenStaysTheOthersGoWithTheirFilesInOneSave)
{
    // B is kept because it has a member before it and one after it, and its own comment is empty,
    // so the merged text can come only from A and C.
    ASSERT_TRUE(DuplicateMerge::apply(library, storage, {ids[0], ids[2], ids[3]}, ids[2]));
    ASSERT_EQ(LibraryTestSupport::names(library),
              (QStringList{QStringLiteral("Lead X"), QStringLiteral("Lead B")}));
    // With A gone, X moves up to position 0 and B to position 1.
    const RavloPatch& kept = library.patches()[1];
    EXPECT_EQ(kept.id, ids[2]);
    EXPECT_EQ(kept.comment, QStringLiteral("warm\n\nfor the chorus"));
    EXPECT_TRUE(kept.guitar && kept.solo && kept.clean);
    EXPECT_EQ(library.defaultPatch(), std::optional<PatchId>(ids[2])) << "the default mark moves to it";
    EXPECT_FALSE(library.multiSelections().isChecked(ids[3]));
    EXPECT_EQ(library.selection(), std::optional<PatchId>(ids[2])) << "the selection left with A";
    EXPECT_EQ(library.order(), (QList<PatchId>{ids[1], ids[2]}));

    // The exact sequence is asserted first because the checks below index calls 0 to 2: the files
    // of A and C go in library order, then one save follows.
    ASSERT_EQ(storage.kinds(), (std::vector<Kind>{Kind::remove, Kind::remove, Kind::save}));
    EXPECT_EQ(storage.calls[0].id, ids[0]);
    EXPECT_EQ(storage.calls[1].id, ids[3]);
    const LibraryDocument& saved = storage.calls[2].document;
    EXPECT_EQ(LibraryTestSupport::ids(saved.patches), (QList<PatchId>{ids[1], ids[2]}));
    EXPECT_EQ(saved.patches[1].comment, kept.comment);
    EXPECT_EQ(saved.defaultPatch, std::optional<PatchId>(ids[2]));
}

TEST_F(DuplicateMergeLibrary, NothingChangesWithoutTheChosenOrAnOther)
{
    const struct
    {
        const char* what;
        QList<PatchId> members;
        PatchId keep;
    } cases[] = {
        {"the chosen is not in the library", {ids[0], ids[2]}, 424242},
        {"the chosen is not a member", {ids[0], ids[2]}, ids[3]},
        {"no other member is left", {ids[2], 777}, ids[2]},
    };
    // The cases share one library, which works only because each refused merge leaves it and the
    // storage untouched.
    for (const auto& c : cases) {
        EXPECT_FALSE(DuplicateMerge::apply(library, storage, c.members, c.keep)) << c.what;
        EXPECT_EQ(library.patches().size(), 4) << c.what;
        EXPECT_TRUE(storage.calls.empty()) << c.what;
    }
}

TEST_F(DuplicateMergeLibrary, OneStepTakesTheMergeBack)
{
    const QList<RavloPatch> before = library.patches();
    // Taken before the merge: the step is made from this earlier state and the library as it
    // stands afterwards.
    const LibrarySnapshot snapshot = LibrarySnapshot::of(library);
    ASSERT_TRUE(DuplicateMerge::apply(library, storage, {ids[0], ids[2], ids[3]}, ids[2]));
    const auto step = RecordedLibraryStep::make(LibraryChangeKind::other, snapshot, library);
    ASSERT_NE(step, nullptr);

    step->undo(library, storage);
    // Matching ids also prove that all four patches are back, so the loop below can index them.
    ASSERT_EQ(LibraryTestSupport::ids(library.patches()), ids);
    for (qsizetype i = 0; i < before.size(); ++i) {
        EXPECT_EQ(library.patches()[i], before[i]) << i;
        ASSERT_TRUE(library.patches()[i].patchData) << i;
    }
    EXPECT_EQ(library.defaultPatch(), std::optional<PatchId>(ids[3]));
    // Saved again with all four (at once or after the usual delay, as the history chooses).
    EXPECT_NE(storage.kinds().back(), Kind::remove);
    EXPECT_EQ(storage.calls.back().document.patches.size(), 4);

    // Redo starts from the undone state, so it must follow the undo; it has to bring back the
    // merged comment as well as the shorter list.
    step->redo(library, storage);
    EXPECT_EQ(LibraryTestSupport::names(library),
              (QStringList{QStringLiteral("Lead X"), QStringLiteral("Lead B")}));
    EXPECT_EQ(library.patches()[1].comment, QStringLiteral("warm\n\nfor the chorus"));
}

} // namespace

TEST(DuplicateMergeAll, ManyGroupsGoInOneRemovalAndOneSave)
{
    // 300 groups of three copies each (sounds 1..300), then one patch of its own.
    RavloLibrary library;
    QList<DuplicateMerge::Group> groups;
    for (int sound = 1; sound <= 300; ++sound) {
        DuplicateMerge::Group group;
        for (int copy = 0; copy < 3; ++copy) {
            const QByteArray name = QStringLiteral("Sound %1 copy %2").arg(sound).arg(copy).toUtf8();
            const RavloPatch p = member(name.constData(), "", sound);
            library.append(p, false, false, -1, std::nullopt);
            // The id is read back from the library's last patch, which is the one just appended.
            group.members.append(library.patches().constLast().id);
        }
        // Keeping the middle copy means each group loses one patch before the kept one and one
        // after it.
        group.keep = group.members.at(1);
        groups.append(group);
    }
    library.append(member("Alone", "", 999), false, false, -1, std::nullopt);
    // A group that shares a patch with one before it stays as it is.
    groups.append({{groups.at(0).members.at(1), groups.at(1).members.at(0)}, groups.at(0).members.at(1)});
    FakeLibraryStorage storage;
    // Both spies are attached after the library is filled, so the 901 appends are not counted.
    QSignalSpy listChanges(&library, &RavloLibrary::patchesChanged);
    QSignalSpy checkChanges(&library, &RavloLibrary::multiSelectionChanged);

    // Of the 301 groups passed in, the last overlaps the first two and is not counted.
    EXPECT_EQ(DuplicateMerge::applyAll(library, storage, groups), 300);

    // 900 copies and one single patch, less two from each of 300 groups, leave 301.
    EXPECT_EQ(library.count(), 301);
    for (int g = 0; g < 300; ++g) {
        EXPECT_EQ(library.patches().at(g).id, groups.at(g).keep);
    }
    EXPECT_EQ(library.patches().constLast().name, QStringLiteral("Alone"));
    EXPECT_EQ(listChanges.count(), 1) << "one removal for every patch that went";
    EXPECT_LE(checkChanges.count(), 1);
    const std::vector<Kind> kinds = storage.kinds();
    EXPECT_EQ(std::count(kinds.cbegin(), kinds.cend(), Kind::save), 1);
    EXPECT_EQ(std::count(kinds.cbegin(), kinds.cend(), Kind::remove), 600);
    EXPECT_EQ(kinds.back(), Kind::save);
}
