// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/LibraryViewFilter.h"

#include "LibraryTestSupport.h"
#include "library/LibrarySearchIndex.h"
#include "library/RavloLibrary.h"

#include <functional>
#include <gtest/gtest.h>

using namespace LibraryTestSupport;

namespace {

// Checks which patches a view filter lets through, first patch by patch with show and then over
// lists with filter and filterIndexes. A filter carries its conditions in its filterPatch: text in
// name or comment and flags that are set each demand something, while an empty text or a clear
// flag demands nothing. The small builders here set one text condition at a time so that a failure
// points at one rule. The last tests filter a RavloLibrary, whose search index must give the same
// answer as its plain patch list, including after edits.
RavloPatch named(const QString& name, const QString& comment = QString())
{
    RavloPatch p(name, false);
    p.comment = comment;
    return p;
}

LibraryViewFilter byName(const QString& name)
{
    LibraryViewFilter f;
    f.filterPatch.name = name;
    return f;
}

LibraryViewFilter byComment(const QString& comment)
{
    LibraryViewFilter f;
    f.filterPatch.comment = comment;
    return f;
}

} // namespace

TEST(LibraryViewFilterTest, TheInitialFilterShowsEverything)
{
    const LibraryViewFilter f;
    EXPECT_TRUE(f.filterPatch.name.isEmpty());
    EXPECT_TRUE(f.filterPatch.comment.isEmpty());
    // Even the patch that stands for an empty library passes, so the filter itself does not hide
    // it.
    RavloPatch placeholder(QStringLiteral("Empty library"), false);
    placeholder.empty = true;
    RavloPatch flagged = filePatch("Loud", 3, true);
    flagged.guitar = flagged.higain = flagged.solo = true;
    const QList<RavloPatch> all{placeholder, flagged, named("", "text"), named("x")};
    EXPECT_EQ(names(f.filter(all)), names(all));
    EXPECT_EQ(f.filterIndexes(all), (QList<qsizetype>{0, 1, 2, 3}));
}

// The whole query is one piece, spaces included: " " finds "Big Lead" but not "BigLead", and "big
// lead" does not find "Lead Big". Nothing is trimmed or split, unlike in comments.
TEST(LibraryViewFilterTest, NameIsOneSubstringIgnoringCase)
{
    struct Case
    {
        QString query;
        QString name;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"lead", "Big Lead", true},
        {"lead", "LEADER", true},
        {"lead", "Le ad", false},
        {"big lead", "Lead Big", false},
        {"big lead", "My BIG LEAD", true},
        {" ", "Big Lead", true},
        {" ", "BigLead", false},
        {"LEAD", "lead", true},
        {QString::fromUtf8("\xC3\x89T\xC3\x89"), QString::fromUtf8("\xC3\xA9t\xC3\xA9 2"), true}, // ÉTÉ / été
        {QString::fromUtf8("\xCE\xA3"), QString::fromUtf8("\xCF\x83\xCE\xB1"), true},             // Σ / σα
        // Full mapping: U+0130 lower-cases to "i" + U+0307, so it finds that pair.
        {QString::fromUtf8("\xC4\xB0"), QString::fromUtf8("Ki\xCC\x87z"), true},
        {"x", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(byName(c.query).show(named(c.name)), c.shown)
            << c.query.toStdString() << " in " << c.name.toStdString();
    }
}

// The query is split at spaces and each word is searched by itself. "   " holds no words and so
// matches any comment, while "ana nan" matches "banana" because both words may use the same
// letters. A tab stays part of its word.
TEST(LibraryViewFilterTest, CommentWordsMayComeInAnyOrder)
{
    struct Case
    {
        QString query;
        QString comment;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"big lead", "lead sound, big", true},
        {"BIG", "a big one", true},
        {"big lead", "lead only", false},
        {"   ", "anything", true},
        {"", "", true},
        {"  big   lead  ", "biglead", true}, // words may sit side by side
        {"ana nan", "banana", true},         // and overlap
        {"a\tb", "a b", false},              // only spaces separate words
        {"a\tb", "xa\tbx", true},
        {"word", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(byComment(c.query).show(named("n", c.comment)), c.shown)
            << c.query.toStdString() << " in " << c.comment.toStdString();
        // The static helper takes the comment first and the query second. Both are strings, so
        // swapped arguments would compile.
        EXPECT_EQ(LibraryViewFilter::containsComment(c.comment, c.query), c.shown);
    }
}

TEST(LibraryViewFilterTest, SetFlagsRequireTheSameFlagsOnThePatch)
{
    using Flag = bool RavloPatch::*;
    // The empty flag is left out on purpose of this list, since it takes no part in filtering; a
    // later test checks that.
    const std::vector<Flag> flags = {&RavloPatch::hasUserIR, &RavloPatch::guitar, &RavloPatch::bass,
                                     &RavloPatch::clean,     &RavloPatch::crunch, &RavloPatch::drive,
                                     &RavloPatch::higain,    &RavloPatch::rythm,  &RavloPatch::solo};
    // For each of the nine flags, one patch has just that flag and another has the eight others. A
    // filter that mixed up two flags would therefore fail in both directions.
    for (Flag flag : flags) {
        LibraryViewFilter f;
        f.filterPatch.*flag = true;
        RavloPatch with = named("p");
        with.*flag = true;
        RavloPatch without = named("p");
        for (Flag other : flags) {
            if (other != flag) {
                without.*other = true; // every other flag set does not help
            }
        }
        EXPECT_TRUE(f.show(with));
        EXPECT_FALSE(f.show(without));
        // A clear flag imposes nothing.
        EXPECT_TRUE(LibraryViewFilter().show(with));
        EXPECT_TRUE(LibraryViewFilter().show(without));
    }
}

// Flags combine with AND even where they look like alternatives: guitar and bass together show
// only the patch with both, not patches with either.
TEST(LibraryViewFilterTest, FlagsOfOneGroupAreAllRequired)
{
    LibraryViewFilter f;
    f.filterPatch.guitar = f.filterPatch.clean = true;
    RavloPatch guitarClean = named("1");
    guitarClean.guitar = guitarClean.clean = true;
    // Extra flags on a patch do no harm, so this one passes the guitar and clean filter although
    // bass is set too.
    RavloPatch allThree = guitarClean;
    allThree.name = "2";
    allThree.bass = true;
    RavloPatch guitarOnly = named("3");
    guitarOnly.guitar = true;
    RavloPatch cleanOnly = named("4");
    cleanOnly.clean = true;
    EXPECT_EQ(names(f.filter({guitarClean, allThree, guitarOnly, cleanOnly})), (QStringList{"1", "2"}));

    LibraryViewFilter both;
    both.filterPatch.guitar = both.filterPatch.bass = true;
    EXPECT_EQ(names(both.filter({guitarClean, allThree, guitarOnly})), QStringList{"2"});
}

TEST(LibraryViewFilterTest, AllConditionsMustHold)
{
    LibraryViewFilter f;
    f.filterPatch.name = "lead";
    f.filterPatch.comment = "warm";
    f.filterPatch.drive = true;
    RavloPatch match = named("Lead 1", "Warm and round");
    match.drive = true;
    // Each variant starts from the matching patch and breaks exactly one condition, so a condition
    // that was skipped would let its variant through.
    RavloPatch wrongName = match;
    wrongName.name = "Rhythm";
    RavloPatch wrongComment = match;
    wrongComment.comment = "cold";
    RavloPatch noDrive = match;
    noDrive.drive = false;
    const QList<RavloPatch> patches{wrongName, match, wrongComment, noDrive, match};
    // The same patch stands in the list twice and is reported at both places. The indexes count in
    // the full list, not among the matches.
    EXPECT_EQ(f.filterIndexes(patches), (QList<qsizetype>{1, 4}));
    EXPECT_EQ(f.filter(patches).size(), 2);
}

TEST(LibraryViewFilterTest, OtherFieldsOfTheFilterPatchTakeNoPart)
{
    // Starts from a patch with blocks, an IR and its own id, to show that none of these narrows
    // the view.
    LibraryViewFilter f(filePatch("", 1, true));
    // hasUserIR is a real condition, so it has to be cleared; otherwise the plain patch below
    // would be hidden.
    f.filterPatch.hasUserIR = false;
    f.filterPatch.version = "9.9.9";
    f.filterPatch.empty = true;
    EXPECT_TRUE(f.show(named("anything")));
}

TEST(LibraryViewFilterTest, FiltersCompareLikeTheirPatches)
{
    const LibraryViewFilter base;
    LibraryViewFilter same = base;
    // XOR with 0xFF flips eight bits, so the id is sure to differ whatever it was. Equality must
    // ignore both the id and the empty flag.
    same.filterPatch.id ^= 0xFF;
    same.filterPatch.empty = true;
    EXPECT_TRUE(same == base);

    const std::vector<std::function<void(RavloPatch&)>> edits = {
        [](RavloPatch& p) { p.comment = "x"; },
        [](RavloPatch& p) { p.name = "x"; },
        [](RavloPatch& p) { p.rythm = true; },
        [](RavloPatch& p) { p.hasUserIR = true; },
    };
    for (const auto& edit : edits) {
        // Each edit gets a fresh copy of the base filter, so its one change alone has to make the
        // filters unequal.
        LibraryViewFilter changed = base;
        edit(changed.filterPatch);
        EXPECT_FALSE(changed == base);
    }
}

// The filter is applied before and after each kind of edit, because search texts kept from before
// an edit would give old answers.
TEST(LibraryViewFilterTest, FilteringALibraryFollowsItsEdits)
{
    RavloLibrary library(
        {named("Big Lead", "warm"), named("Clean"), named(QString::fromUtf8("\xC3\x89T\xC3\x89"))},
        std::nullopt);
    const LibraryViewFilter lead = byName("LEAD");
    EXPECT_EQ(lead.filterIndexes(library), QList<qsizetype>{0});
    EXPECT_EQ(byName(QString::fromUtf8("\xC3\xA9t")).filterIndexes(library), QList<qsizetype>{2});

    // Works on a copy and hands it back through setPatch, the path on which the library can notice
    // the new name.
    RavloPatch renamed = library.patches().at(1);
    renamed.name = "Clean lead";
    library.setPatch(1, renamed);
    EXPECT_EQ(lead.filterIndexes(library), (QList<qsizetype>{0, 1}));

    library.append(named("lead 3"), false, false, -1, std::nullopt);
    // Position 0 pushes the others down: the list is now lead 0, Big Lead, Clean lead, ÉTÉ, lead
    // 3, so the matches are 0, 1, 2 and 4.
    library.append(named("lead 0"), false, false, 0, std::nullopt);
    EXPECT_EQ(lead.filterIndexes(library), (QList<qsizetype>{0, 1, 2, 4}));
    library.sort();
    // The sorted order is not the subject here, so the expected indexes come from filtering the
    // plain list.
    EXPECT_EQ(lead.filterIndexes(library), lead.filterIndexes(library.patches()));
}

// A library large enough that its search texts are lower-cased on several threads filters exactly
// as the patches themselves do, entry for entry, at the start, the middle and the end of the list.
TEST(LibraryViewFilterTest, ALargeLibraryFiltersAsItsPatchesDo)
{
    QList<RavloPatch> patches;
    // Derived from the constant, so the library stays above the threshold if that is ever raised.
    const qsizetype count = LibrarySearchIndex::kParallelFrom + 4321;
    patches.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        // LEAD falls on every seventh patch and the warm comment on every fifth. An index entry
        // stored in the wrong place would shift the matches and show up as different indexes.
        RavloPatch patch = named(QStringLiteral("Patch %1 %2")
                                     .arg(i)
                                     .arg(i % 7 == 0 ? QStringLiteral("LEAD") : QStringLiteral("Clean")),
                                 i % 5 == 0 ? QStringLiteral("Warm Big") : QStringLiteral("thin"));
        patch.guitar = i % 3 == 0;
        patches.append(patch);
    }
    // Names outside ASCII at both ends test full case mapping on the first and last entries, where
    // an error in dividing the list would most easily show.
    patches[0].name = QString::fromUtf8("\xC3\x89T\xC3\x89 first");
    patches[count - 1].name = QString::fromUtf8("\xC3\x89T\xC3\x89 last");
    const RavloLibrary library(patches, std::nullopt);
    // Stops when the index has another size, because its entries are read by position below.
    ASSERT_EQ(library.searchIndex().entries().size(), count);
    for (const LibraryViewFilter& filter : {byName("lead"), byName(QString::fromUtf8("\xC3\xA9t")),
                                            byName("patch 2"), byName(""), byComment("big warm")}) {
        // The library overload is held against the list overload on the same patches. The empty
        // name query covers the case in which all rows match.
        EXPECT_EQ(filter.filterIndexes(library), filter.filterIndexes(library.patches()));
    }
    const QList<qsizetype> both = byName(QString::fromUtf8("\xC3\xA9t\xC3\xA9")).filterIndexes(library);
    EXPECT_EQ(both, (QList<qsizetype>{0, count - 1}));
    // Looks straight at an entry in the middle, so a wrong text is caught there even if no query
    // above happens to depend on it.
    EXPECT_EQ(library.searchIndex().entries().at(count / 2).name,
              library.patches().at(count / 2).name.toLower());
}
