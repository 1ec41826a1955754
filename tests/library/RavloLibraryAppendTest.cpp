// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LibraryTestSupport.h"
#include "library/RavloLibrary.h"
#include "support/DiagnosticCapture.h"
#include "support/PresetFileBuilder.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace LibraryTestSupport;

namespace {

// A library holding patches with these names, with plain ids 1, 2, 3...
std::unique_ptr<RavloLibrary> libraryOf(const QStringList& patchNames)
{
    QList<RavloPatch> patches;
    PatchId id = 1;
    for (const QString& name : patchNames) {
        patches.append(plainPatch(name, id++));
    }
    auto library = std::make_unique<RavloLibrary>(patches, std::nullopt);
    // The constructor leaves the order empty, so it is saved here for tests that compare it or
    // rely on it.
    library->saveOrder();
    return library;
}

} // namespace

TEST(RavloLibraryNew, HoldsOnlyTheEmptyPatch)
{
    const RavloLibrary library;
    ASSERT_EQ(library.patches().size(), 1);
    const RavloPatch& placeholder = library.patches().front();
    EXPECT_EQ(placeholder.name, QStringLiteral("Empty library"));
    EXPECT_TRUE(placeholder.empty);
    EXPECT_FALSE(placeholder.hasUserIR);
    EXPECT_EQ(placeholder.version, QStringLiteral("!NONE"));
    EXPECT_FALSE(placeholder.patchData.has_value());
    EXPECT_EQ(library.count(), 0);
    EXPECT_TRUE(library.order().isEmpty());
    EXPECT_FALSE(library.selection().has_value());
    EXPECT_FALSE(library.isMultiSel());
    EXPECT_EQ(library.multiSelections().count(true) + library.multiSelections().count(false), 0);
    EXPECT_FALSE(library.deleteConfirm());
    EXPECT_EQ(library.inverseSort(), TripleBool::tripleFalse);
    EXPECT_FALSE(library.defaultPatch().has_value());
}

TEST(RavloLibraryNew, FromPatchesTakesThemAsTheyAre)
{
    RavloPatch placeholder(QStringLiteral("Empty library"), false);
    placeholder.empty = true;
    const RavloLibrary withPlaceholders({placeholder, plainPatch("A", 1), placeholder}, PatchId{77});
    EXPECT_EQ(withPlaceholders.patches().size(), 3);
    // A list handed to the constructor is counted whole, placeholders included, whereas a default
    // library counts its single placeholder as 0.
    EXPECT_EQ(withPlaceholders.count(), 3);
    // No patch has the id 77; the default is stored without being checked against the list.
    EXPECT_EQ(withPlaceholders.defaultPatch(), PatchId{77});
    EXPECT_TRUE(withPlaceholders.order().isEmpty());

    const RavloLibrary none(QList<RavloPatch>{}, std::nullopt);
    EXPECT_TRUE(none.patches().isEmpty());
    EXPECT_EQ(none.count(), 0);
}

TEST(RavloLibraryAppend, FirstPatchReplacesTheEmptyPatch)
{
    RavloLibrary library;
    const RavloPatch lead = filePatch("Lead", 1);
    // The two flags ask for a duplicate and for a replacement. After them come the position, where
    // -1 means the end, and the id of the patch to replace.
    library.append(lead, false, false, -1, std::nullopt);
    EXPECT_EQ(names(library), QStringList{"Lead"});
    EXPECT_EQ(library.count(), 1);
    // The append saved the order itself; saveOrder() is not called here.
    EXPECT_EQ(library.order(), QList<PatchId>{lead.id});
    EXPECT_EQ(library.getPatchFromId(lead.id).index, 0);
}

TEST(RavloLibraryAppend, PlacesANewPatchAtTheGivenPosition)
{
    struct Case
    {
        qint64 location;
        QStringList expected;
    };
    // With three patches, position 3 is already the end, and 4 and 1000 give the same result
    // instead of failing.
    const std::vector<Case> cases = {
        {-1, {"a", "b", "c", "new"}}, {0, {"new", "a", "b", "c"}}, {2, {"a", "b", "new", "c"}},
        {3, {"a", "b", "c", "new"}},  {4, {"a", "b", "c", "new"}}, {1000, {"a", "b", "c", "new"}},
        {-7, {"a", "b", "c", "new"}}, // any negative position means the end
    };
    for (const Case& c : cases) {
        auto library = libraryOf({"a", "b", "c"});
        library->append(plainPatch("new", 99), false, false, c.location, std::nullopt);
        EXPECT_EQ(names(*library), c.expected) << c.location;
        EXPECT_EQ(library->order(), ids(library->patches())) << c.location;
        // Inserting in front moves the later patches, so the lookup by id must give the position
        // after the insertion.
        EXPECT_EQ(library->getPatchFromId(PatchId{99}).index, c.expected.indexOf("new")) << c.location;
    }
}

TEST(RavloLibraryAppend, APresentIdIsIgnoredUnlessDuplicatedOrReplaced)
{
    auto library = libraryOf({"a", "b"});
    RavloPatch again = plainPatch("other name", 2);
    again.comment = "changed";
    // Id 2 belongs to "b". With neither flag set, the new name, the new comment and the requested
    // position 0 all have no effect.
    library->append(again, false, false, 0, std::nullopt);
    EXPECT_EQ(names(*library), (QStringList{"a", "b"}));
    EXPECT_EQ(library->patches().at(1).comment, QString());
}

TEST(RavloLibraryAppend, DuplicateGoesToTheEndUnderTheNextFreeName)
{
    auto library = libraryOf({"Lead", "x", "Lead-1"});
    const RavloPatch lead = filePatch("Lead", 5);
    // The stored patch becomes the very one appended next, so its id is present and only the
    // duplicate flag lets a second one in. "Lead-1" is taken by the third patch, which makes
    // "Lead-2" the next free name. The position 0 is ignored.
    library->setPatch(0, lead);
    library->append(lead, true, false, 0, std::nullopt);
    ASSERT_EQ(library->patches().size(), 4);
    const RavloPatch& copy = library->patches().back();
    EXPECT_EQ(copy.name, QStringLiteral("Lead-2"));
    // The name is held twice, in the record and in the patch block, and a duplicate must change
    // both.
    EXPECT_EQ(copy.patchData->name, QStringLiteral("Lead-2"));
    EXPECT_NE(copy.id, lead.id);
    // The content hash stays equal although the name differs in both places, so it does not depend
    // on the name, while the id does change.
    EXPECT_EQ(copy.contentHash(), lead.contentHash());
    EXPECT_EQ(library->order().back(), copy.id);
}

TEST(RavloLibraryAppend, DuplicateNamesFitSixteenCharacters)
{
    struct Case
    {
        QString name;
        int existingCopies; // names already taken: <prefix>-1 .. -n
        QString expected;
    };
    // The suffix is kept whole and the name is cut to make room for it. "Clean Chorus Amp" has 16
    // characters: "-1" leaves 14 of them, "Clean Chorus A", and "-10" leaves 13, which ends in the
    // space. A name of 14 characters fits uncut with "-1", and one of 15 loses its last.
    const std::vector<Case> cases = {
        {"Clean Chorus Amp", 0, "Clean Chorus A-1"},
        {"Clean Chorus Amp", 1, "Clean Chorus A-2"},
        {"Clean Chorus Amp", 9, "Clean Chorus -10"},
        {"Short", 0, "Short-1"},
        {"Exactly14chars", 0, "Exactly14chars-1"},
        {"Exactly15chars!", 0, "Exactly15chars-1"},
        // User-perceived characters: an accent built of two code points counts once, an emoji
        // of two UTF-16 units counts once.
        {QString::fromUtf8("e\xCC\x81"
                           "bcdefghijklmnop"),
         0,
         QString::fromUtf8("e\xCC\x81"
                           "bcdefghijklmn-1")},
        {QString::fromUtf8("\xF0\x9F\x8E\xB8"
                           "234567890123456"),
         0,
         QString::fromUtf8("\xF0\x9F\x8E\xB8"
                           "2345678901234-1")},
        {"", 0, "-1"},
    };
    for (const Case& c : cases) {
        QList<RavloPatch> patches{filePatch(c.name, 1)};
        for (int n = 1; n <= c.existingCopies; ++n) {
            // The taken names are cut the same way as the expected ones: 15 less the digits leaves
            // room for the dash. For n = 9 that is 14 characters and "-9". left() counts UTF-16
            // units, which is enough because only the plain ASCII name has existing copies.
            const int digits = QString::number(n).size();
            patches.append(plainPatch(c.name.left(15 - digits) + "-" + QString::number(n), PatchId(100 + n)));
        }
        RavloLibrary library(patches, std::nullopt);
        library.append(patches.front(), true, false, -1, std::nullopt);
        EXPECT_EQ(library.patches().back().name, c.expected)
            << c.name.toStdString() << " " << c.existingCopies;
    }
}

TEST(RavloLibraryAppend, DuplicateNamesCompareCaseSensitively)
{
    RavloLibrary library({filePatch("Tone", 1), filePatch("tone-1", 2)}, std::nullopt);
    library.append(library.patches().front(), true, false, -1, std::nullopt);
    // "tone-1" differs in case, so it does not occupy "Tone-1" and the number stays at 1.
    EXPECT_EQ(library.patches().back().name, QStringLiteral("Tone-1"));
}

TEST(RavloLibraryAppend, NothingHappensToTheEmptyPatchWhenDuplicatingOrReplacing)
{
    RavloLibrary library;
    const RavloPatch placeholder = library.patches().front();
    RavloPatch incoming = filePatch("incoming", 3);
    // Both flags are set and the synonym names the placeholder itself, yet neither way may give it
    // blocks or add a patch beside it.
    library.append(incoming, true, true, -1, placeholder.id);
    ASSERT_EQ(library.patches().size(), 1);
    EXPECT_TRUE(library.patches().front().empty);
    EXPECT_FALSE(library.patches().front().patchData.has_value());
    EXPECT_EQ(library.count(), 0);
}

TEST(RavloLibraryAppend, ReplaceWithASynonymKeepsTheRecordAndTakesTheBlocks)
{
    // As when loading: the document's record, then the blocks from its own file.
    RavloPatch stored = plainPatch("My Lead", 1234);
    // These fields get values of their own so that the comparison with the stored record below
    // would show if the file's values had replaced them.
    stored.comment = "from the document";
    stored.guitar = true;
    stored.date = 100.25;
    stored.version = "1.0.0";
    RavloLibrary library({plainPatch("before", 1), stored}, std::nullopt);

    // The file's patch has another name and carries an IR, so both what is taken and what is kept
    // can be told apart.
    const RavloPatch fromFile = filePatch("name in file", 8, true);
    library.append(fromFile, false, true, -1, PatchId{1234});
    ASSERT_EQ(library.patches().size(), 2);
    const RavloPatch& merged = library.patches().at(1);
    EXPECT_EQ(merged.id, 1234u);
    EXPECT_TRUE(merged == stored); // name, comment, flags, date, version unchanged
    // The flag belongs to the record and stays false, even though the IR data itself is taken from
    // the file.
    EXPECT_FALSE(merged.hasUserIR);
    EXPECT_EQ(merged.patchData, fromFile.patchData);
    EXPECT_EQ(merged.userIRData, fromFile.userIRData);
    EXPECT_EQ(merged.headerData, fromFile.headerData);
    // The constructor left the order empty, so a replacement saves it too, under the stored id and
    // not the file's.
    EXPECT_EQ(library.order(), (QList<PatchId>{1, 1234}));
}

TEST(RavloLibraryAppend, DuplicateWinsOverReplace)
{
    auto library = libraryOf({"Solo"});
    const RavloPatch incoming = filePatch("Solo", 2);
    // The synonym points at the existing "Solo", which would receive the blocks if replacing came
    // first. It stays without blocks, and the copy is added as "Solo-1".
    library->append(incoming, true, true, -1, PatchId{1});
    ASSERT_EQ(library->patches().size(), 2);
    EXPECT_FALSE(library->patches().front().patchData.has_value());
    EXPECT_EQ(library->patches().back().name, QStringLiteral("Solo-1"));
}

TEST(RavloLibraryAppend, FirstMatchWinsForRepeatedIds)
{
    RavloLibrary library({plainPatch("first", 7), plainPatch("second", 7)}, std::nullopt);
    EXPECT_EQ(library.getPatchFromId(PatchId{7}).index, 0);
    EXPECT_EQ(library.getPatchFromId(PatchId{7}).patch->name, QStringLiteral("first"));
    // Replacing uses the same rule as the lookup: only the first of the two patches with id 7
    // receives the blocks.
    library.append(filePatch("x", 1), false, true, -1, PatchId{7});
    EXPECT_TRUE(library.patches().at(0).patchData.has_value());
    EXPECT_FALSE(library.patches().at(1).patchData.has_value());
}

TEST(RavloLibraryAppendPresets, AppendsEveryPatchOfTheFile)
{
    // The 40 in "Two" gives it an IR and the 0 in "Three" gives it none, which the hasUserIR
    // checks below tell apart.
    const auto file = SPresetFile::fromData(PresetFileBuilder()
                                                .version("1.4.0")
                                                .add(PatchSpec::make("One", 30))
                                                .add(PatchSpec::make("Two", 30, 40, 2))
                                                .add(PatchSpec::make("Three", 30, 0, 3))
                                                .build());
    ASSERT_TRUE(file.has_value());
    RavloLibrary library;
    library.append(*file, false, std::nullopt);
    EXPECT_EQ(names(library), (QStringList{"One", "Two", "Three"}));
    // The version comes from the file, so each of its patches carries the same one.
    EXPECT_EQ(library.patches().at(1).version, QStringLiteral("1.4.0"));
    EXPECT_TRUE(library.patches().at(1).hasUserIR);
    EXPECT_FALSE(library.patches().at(2).hasUserIR);
    // The id is computed from the patch block and its IR alone. Reading the same file again
    // therefore gives the same ids, which is why the second append below finds them all present.
    EXPECT_EQ(library.patches().at(0).id,
              RavloPatch::staticSimpleHash(file->patches.at(0), file->userIRs.at(0), std::nullopt));
    EXPECT_EQ(library.order(), ids(library.patches()));

    // The same file again changes nothing: every id is present.
    library.append(*file, false, std::nullopt);
    EXPECT_EQ(library.count(), 3);
}

TEST(RavloLibraryAppendPresets, RefusesAFileWithoutPatchesOrWithUnpairedBlocks)
{
    SPresetFile noPatches;
    SPresetFile unpaired;
    // Two patch blocks stand against one IR. The library pairs them by index, so the whole file is
    // refused and not even the first patch is added.
    unpaired.patches = {filePatch("a", 1).patchData.value(), filePatch("b", 2).patchData.value()};
    unpaired.userIRs = {SUserIR::placeholder()};
    for (const SPresetFile* file : {&noPatches, &unpaired}) {
        RavloLibrary library;
        // The capture has to exist before the append to collect its message. It is made anew for
        // each file, so exactly one line is expected each time.
        DiagnosticCapture capture;
        library.append(*file, false, std::nullopt);
        EXPECT_EQ(capture.lines(), std::vector<std::string>{"Nothing to put into library"});
        EXPECT_EQ(library.count(), 0);
        // The refusal leaves the placeholder in place, so the list still holds one entry while the
        // count is 0.
        EXPECT_EQ(library.patches().size(), 1);
    }
}

TEST(RavloLibraryDummy, KeepsExactlyOnePlaceholderWhenEmptyAndNoneOtherwise)
{
    RavloPatch placeholder(QStringLiteral("Empty library"), false);
    placeholder.empty = true;
    // The constructor keeps the placeholders at 0, 2 and 4, so "b" starts at position 3. Removing
    // them moves it to 1, and the lookup must follow.
    RavloLibrary library({placeholder, plainPatch("a", 1), placeholder, plainPatch("b", 2), placeholder},
                         std::nullopt);
    library.manageDummy();
    EXPECT_EQ(names(library), (QStringList{"a", "b"}));
    EXPECT_EQ(library.getPatchFromId(PatchId{2}).index, 1);

    RavloLibrary single({placeholder}, std::nullopt);
    single.manageDummy();
    EXPECT_EQ(single.patches().size(), 1);

    RavloLibrary empty(QList<RavloPatch>{}, std::nullopt);
    // Multiple selection is switched on first so that the check below shows it ending when the
    // library turns out to be empty.
    empty.setIsMultiSel(true);
    empty.manageDummy();
    ASSERT_EQ(empty.patches().size(), 1);
    EXPECT_TRUE(empty.patches().front().empty);
    EXPECT_FALSE(empty.isMultiSel());
}

TEST(RavloLibraryOrder, SavingRecordsTheListUnlessTheLibraryIsEmpty)
{
    RavloLibrary library;
    // Neither id belongs to a patch. The order is stored as given, and saving with no real patches
    // must not wipe it.
    library.setOrder({5, 6});
    library.saveOrder();
    EXPECT_EQ(library.order(), (QList<PatchId>{5, 6})); // count() is 0: kept

    // The first append already replaces the order 5, 6 by the list. "c" then goes in at position
    // 0, which gives 3, 1, 2.
    library.append(plainPatch("a", 1), false, false, -1, std::nullopt);
    library.append(plainPatch("b", 2), false, false, -1, std::nullopt);
    library.append(plainPatch("c", 3), false, false, 0, std::nullopt);
    EXPECT_EQ(library.order(), (QList<PatchId>{3, 1, 2}));

    library.setOrder({});
    library.saveOrder();
    EXPECT_EQ(library.order(), (QList<PatchId>{3, 1, 2}));

    // Position 3 is the end of the list, so "c" moves from the front to the back and the list
    // reads 1, 2, 3 while the saved order still reads 3, 1, 2.
    library.actionMove({0}, 3);
    EXPECT_EQ(library.order(), (QList<PatchId>{3, 1, 2})); // a move alone saves nothing
    library.saveOrder();
    EXPECT_EQ(library.order(), (QList<PatchId>{1, 2, 3}));
}

TEST(RavloLibraryDummy, AnIncomingPatchMarkedEmptyNeverLeavesTheListEmpty)
{
    RavloLibrary library;
    RavloPatch marked = filePatch("dragged placeholder", 4);
    // The patch has real blocks and a name of its own; only this flag makes it count as a
    // placeholder.
    marked.empty = true;
    library.setIsMultiSel(true);
    library.append(marked, false, false, -1, std::nullopt);
    ASSERT_EQ(library.patches().size(), 1);
    EXPECT_TRUE(library.patches().front().empty);
    // The name shows that the incoming patch was not kept: what remains is the library's own
    // placeholder.
    EXPECT_EQ(library.patches().front().name, QStringLiteral("Empty library"));
    EXPECT_EQ(library.count(), 0);
    EXPECT_FALSE(library.isMultiSel());
    EXPECT_EQ(library.getPatchFromId(library.patches().front().id).index, 0);
}

TEST(RavloLibraryAppend, AnUnknownSynonymAddsThePatchEvenWhenItsOwnIdIsPresent)
{
    RavloLibrary library({plainPatch("a", 1), plainPatch("b", 2)}, std::nullopt);
    library.getPatchFromId(PatchId{1}); // lookups in use before the append
    // No patch has the id 404, so there is nothing to replace and the patch is added. Its own id 1
    // is not checked on this way, which leaves two patches sharing it.
    library.append(plainPatch("a again", 1), false, true, -1, PatchId{404});
    EXPECT_EQ(names(library), (QStringList{"a", "b", "a again"}));
    EXPECT_EQ(library.getPatchFromId(PatchId{1}).index, 0); // the first one still wins
    EXPECT_EQ(library.getPatchFromId(PatchId{1}).patch->name, QStringLiteral("a"));
}

TEST(RavloLibraryAppendBatch, ManyAppendsTellTheViewsOnceWithThePositionsThatArrived)
{
    struct Case
    {
        const char* what;
        QStringList before;
        // Positions the views hear of; none when the placeholder went, which they follow by
        // filtering again.
        QList<qsizetype> inserted;
    };
    const Case cases[] = {
        {"into a library of two", {QStringLiteral("A"), QStringLiteral("B")}, {2, 3, 4}},
        {"into the empty library (its placeholder goes)", {}, {}},
    };
    for (const Case& c : cases) {
        // libraryOf() with no names would give a list without a placeholder, so the empty case
        // needs the default constructor.
        std::unique_ptr<RavloLibrary> library =
            c.before.isEmpty() ? std::make_unique<RavloLibrary>() : libraryOf(c.before);
        // The spies are attached after the library is filled, so they count only what the batch
        // below emits.
        QSignalSpy changes(library.get(), &RavloLibrary::patchesChanged);
        QSignalSpy insertions(library.get(), &RavloLibrary::patchesInserted);
        library->beginAppends();
        library->beginAppends(); // nested: only the outer end tells
        library->append(filePatch(QStringLiteral("X"), 1), false, false, -1, std::nullopt);
        library->append(filePatch(QStringLiteral("Y"), 2), false, false, -1, std::nullopt);
        // This closes the inner level only. The batch is still open, so both signals must stay at
        // 0 until the second end.
        library->endAppends();
        // The same sound again is found among the patches of the same batch.
        library->append(filePatch(QStringLiteral("X"), 1), false, false, -1, std::nullopt);
        library->append(filePatch(QStringLiteral("Z"), 3), false, false, -1, std::nullopt);
        EXPECT_EQ(changes.count(), 0) << c.what;
        EXPECT_EQ(insertions.count(), 0) << c.what;
        library->endAppends();
        // Four patches were appended but three are expected, because the repeated "X" has the id
        // of the first and is ignored.
        const QStringList added{QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
        EXPECT_EQ(names(*library), c.before + added) << c.what;
        EXPECT_EQ(library->count(), c.before.size() + 3) << c.what;
        EXPECT_EQ(changes.count(), 1) << c.what;
        if (c.inserted.isEmpty()) {
            EXPECT_EQ(insertions.count(), 0) << c.what;
        } else {
            // The signal's argument is read next, which needs exactly one emission. "A" and "B"
            // hold 0 and 1, so the new patches arrive at 2, 3 and 4.
            ASSERT_EQ(insertions.count(), 1) << c.what;
            EXPECT_EQ(insertions.at(0).at(0).value<QList<qsizetype>>(), c.inserted) << c.what;
        }
        EXPECT_EQ(library->order().size(), c.before.size() + 3) << c.what << ": the order is saved";
        library->endAppends(); // one end too many changes nothing
        EXPECT_EQ(changes.count(), 1) << c.what;
    }
}
