// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/sync/SyncMembers.h"

#include "library/LibraryDocument.h"
#include "library/LibraryJsonReader.h"
#include "library/LibraryTestSupport.h"
#include "library/RavloLibrary.h"

#include <gtest/gtest.h>

using namespace LibraryTestSupport;

namespace {

// A patch object of a document, with `more` members after the ones this program needs.
QByteArray patchObject(PatchId id, const char* more = "")
{
    // `more` is pasted in as it is, directly before the closing brace, so it has to bring its own
    // leading comma, as `,"modified":40.25` does. Left empty, it gives a record without a time of
    // change.
    return QByteArray(R"({"id":)") + QByteArray::number(id) +
           R"(,"name":"P","hasUserIR":false,"comment":"","version":"1","date":1.5,"guitar":false,)"
           R"("bass":false,"clean":false,"crunch":false,"drive":false,"higain":false,"rythm":false,)"
           R"("solo":false,"empty":false)" +
           more + "}";
}

// Both readers of the document, so a test sees the same values through either.
struct ReadBoth
{
    // Empty when the reader gives no document, so a test has to assert it before using the value.
    std::optional<LibraryDocument> plain;
    LibraryDocument general;
};

// Parses the same bytes twice, once directly and once through a `nlohmann::json` tree. Malformed
// text makes the second parse throw, so it fails the test rather than giving an empty result.
ReadBoth readBoth(const QByteArray& text)
{
    return ReadBoth{LibraryJsonReader::read(text), LibraryDocument::fromJson(nlohmann::json::parse(
                                                       text.constData(), text.constData() + text.size()))};
}

// A lower bound for times set by the calls that follow. The millisecond taken off leaves room for
// rounding, so a time set at once still passes `EXPECT_GE`.
double before()
{
    return RavloPatch::nowSeconds() - 0.001;
}

} // namespace

TEST(SyncMembers, TheTimeOfChangeAndTheDeletesReadTheSameThroughEitherReader)
{
    // The first patch has a time and the second has none. One delete time is written as the
    // integer 2, which both readers must turn into the double 2.0.
    const QByteArray text = R"({"defaultPatch":null,"deleted":[{"id":7,"time":30.5},{"id":8,"time":2}],)"
                            R"("patches":[)" +
                            patchObject(1, R"(,"modified":40.25)") + ",\n" + patchObject(2) + "]}\n";
    const ReadBoth read = readBoth(text);
    ASSERT_TRUE(read.plain.has_value());
    for (const LibraryDocument* document : {&*read.plain, &read.general}) {
        ASSERT_EQ(document->patches.size(), 2);
        EXPECT_EQ(document->patches[0].modified, 40.25);
        // A record without the member is as old as can be.
        EXPECT_EQ(document->patches[1].modified, SyncMembers::kNever);
        EXPECT_EQ(document->deleted.list(), (QList<DeletedPatch>{{7, 30.5}, {8, 2.0}}));
        // Written back as it was read, line breaks aside.
        EXPECT_EQ(LibraryDocument::read(document->toJsonText())->toJsonText(), document->toJsonText());
    }
    // Covers the fields not checked in the loop, so the two readers cannot drift apart there
    // without notice.
    EXPECT_TRUE(*read.plain == read.general);
}

TEST(SyncMembers, UnusableValuesOfTheNewMembersNeverMakeTheDocumentUnreadable)
{
    struct Case
    {
        const char* what;
        QByteArray text;
        double modified;
        QList<DeletedPatch> deleted;
    };
    // Of the five bad-entry candidates only id 5 is kept: the first is no object, -2 is negative,
    // 3 has no time and the time of 4 is text. The unknown member "by" does not disqualify an
    // entry. For an id given twice the later time counts, not the later position, so 9 stays
    // although 3 follows it.
    const Case cases[] = {
        {"modified as text",
         R"({"patches":[)" + patchObject(1, R"(,"modified":"yesterday")") + "]}",
         SyncMembers::kNever,
         {}},
        {"modified null",
         R"({"patches":[)" + patchObject(1, R"(,"modified":null)") + "]}",
         SyncMembers::kNever,
         {}},
        {"modified a boolean",
         R"({"patches":[)" + patchObject(1, R"(,"modified":true)") + "]}",
         SyncMembers::kNever,
         {}},
        {"deleted not an array",
         R"({"deleted":{"id":1},"patches":[)" + patchObject(1) + "]}",
         SyncMembers::kNever,
         {}},
        {"bad entries left out",
         R"({"deleted":[1,{"id":-2,"time":1},{"id":3},{"id":4,"time":"x"},{"id":5,"time":6,"by":"me"}],)"
         R"("patches":[)" +
             patchObject(1) + "]}",
         SyncMembers::kNever,
         {{5, 6.0}}},
        {"one id twice keeps the later time",
         R"({"deleted":[{"id":5,"time":9},{"id":5,"time":3}],"patches":[)" + patchObject(1) + "]}",
         SyncMembers::kNever,
         {{5, 9.0}}},
    };
    for (const Case& c : cases) {
        const std::optional<LibraryDocument> document = LibraryDocument::read(c.text);
        // A bad value may cost its own member but not the document, since the user would otherwise
        // lose access to all patches.
        ASSERT_TRUE(document.has_value()) << c.what;
        EXPECT_EQ(document->patches.at(0).modified, c.modified) << c.what;
        EXPECT_EQ(document->deleted.list(), c.deleted) << c.what;
        // Our own key with a value we cannot use is not carried on as an unknown member.
        EXPECT_TRUE(document->patches.at(0).extra.find("modified") == nullptr) << c.what;
        EXPECT_FALSE(document->toJsonText().contains("yesterday")) << c.what;
    }
}

TEST(SyncMembers, MembersOfANewerProgramSurviveEveryRewrite)
{
    // The unknown members stand before and after the patches and inside a record. The playlist
    // reuses the keys "id", "name" and "patches" at a deeper level, where they must not be taken
    // for the document's own.
    const QByteArray text = R"({"playlists":[{"id":1,"name":"Gig","patches":[1,1]}],"defaultPatch":1,)"
                            R"("patches":[)" +
                            patchObject(1, R"(,"colour":"red","tags":["a","é"],"big":18446744073709551615)") +
                            "],\"zz\":{}}";
    const std::optional<LibraryDocument> document = LibraryDocument::read(text);
    ASSERT_TRUE(document.has_value());
    ASSERT_NE(document->extra.find("playlists"), nullptr);
    EXPECT_EQ(*document->extra.find("playlists"), QByteArray(R"([{"id":1,"name":"Gig","patches":[1,1]}])"));
    // The number is 2^64 - 1, which a double would round to 18446744073709551616. It survives only
    // because the text is kept instead of a converted value.
    EXPECT_EQ(*document->patches[0].extra.find("big"), QByteArray("18446744073709551615"));

    // Through the library model, an edit and a save, and read again.
    RavloLibrary library(*document);
    // The edit starts from a copy of the stored patch, so the unknown members travel with it. A
    // patch built from scratch would not have them.
    RavloPatch renamed = library.patches().at(0);
    renamed.name = QStringLiteral("Renamed");
    library.setPatch(0, renamed);
    const QByteArray written = library.document().toJsonText();
    const std::optional<LibraryDocument> back = LibraryDocument::read(written);
    ASSERT_TRUE(back.has_value()) << written.constData();
    EXPECT_TRUE(back->extra == document->extra) << written.constData();
    EXPECT_TRUE(back->patches[0].extra == document->patches[0].extra) << written.constData();
    EXPECT_EQ(back->patches[0].name, QStringLiteral("Renamed"));
    EXPECT_TRUE(written.contains(R"("tags":["a","é"])")) << written.constData();
    // A member that stood after the patches is written after them again. The closing line break is
    // added by the writer; the input had none.
    EXPECT_TRUE(written.endsWith("],\"zz\":{}}\n")) << written.constData();
}

// The steps build on one library, so their order matters: later checks rely on the times, indexes
// and deletes left by earlier ones. `start` is taken again before a step whose new time is
// compared with it.
TEST(SyncMembers, EveryChangeOfARecordMarksItChangedAndEveryRemovalIsRemembered)
{
    FakeLibraryStorage storage;
    RavloLibrary library;
    double start = before();
    library.append(filePatch("Lead", 1), false, false, -1, std::nullopt);
    library.append(filePatch("Rhythm", 2), false, false, -1, std::nullopt);
    ASSERT_EQ(library.count(), 2);
    for (const RavloPatch& patch : library.patches()) {
        EXPECT_GE(patch.modified, start) << "added";
    }
    // Later steps address patches by id, because their indexes shift with each removal.
    const PatchId lead = library.patches().at(0).id;
    const PatchId rhythm = library.patches().at(1).id;

    // An edit marks the record newer than it was, even when its time came from a clock ahead.
    RavloPatch edited = library.patches().at(0);
    // A million seconds is more than eleven days ahead, so no time read from the clock during the
    // test can exceed it.
    edited.modified = start + 1.0e6;
    // With `true` the given time is stored unchanged. The calls without it let the library set the
    // time itself.
    library.setPatch(0, edited, true);
    EXPECT_EQ(library.patches().at(0).modified, start + 1.0e6) << "taken in as given";
    edited.comment = QStringLiteral("warm");
    // The clock is far behind the stored time here, so using it alone would make the edit look
    // older than the record it changes, and a merge could drop it.
    library.setPatch(0, edited);
    EXPECT_GT(library.patches().at(0).modified, start + 1.0e6) << "commented";
    const double commented = library.patches().at(0).modified;
    // `edited` still has the earlier time, while the stored record has a newer one. A difference
    // in time alone is no change, and the older time must not overwrite the newer.
    library.setPatch(0, edited);
    EXPECT_EQ(library.patches().at(0).modified, commented) << "the same values again change nothing";

    // Taking over blocks (as loading does) is no change of the record.
    const double rhythmTime = library.patches().at(1).modified;
    library.append(filePatch("Rhythm", 2), false, true, -1, rhythm);
    EXPECT_EQ(library.patches().at(1).modified, rhythmTime);

    start = before();
    library.setDefaultPatch(rhythm, storage);
    EXPECT_GE(library.patches().at(1).modified, start) << "made the default";

    start = before();
    library.duplicateSelection(lead, storage);
    ASSERT_EQ(library.count(), 3);
    EXPECT_GE(library.patches().at(2).modified, start) << "duplicate";
    // Taken by value, because the patch is removed below and put back from this copy.
    const RavloPatch copy = library.patches().at(2);

    // A delete is remembered no older than the record's last change; a patch put back forgets it.
    library.deletePatch(lead, storage);
    ASSERT_TRUE(library.deleted().find(lead).has_value());
    // The last change lies in the future of the clock. A delete dated by the clock would be older
    // than that change, and a merge would bring the patch back.
    EXPECT_GT(*library.deleted().find(lead), commented);
    EXPECT_TRUE(storage.calls.back().document.deleted.find(lead).has_value())
        << "the save carries the delete";
    // With the first patch deleted, index 0 is "Rhythm" and index 1 is the duplicate.
    library.removePatchesAt({1});
    EXPECT_TRUE(library.deleted().find(copy.id).has_value()) << "a removal taken back";
    start = before();
    library.insertPatchesAt({{1, copy}});
    EXPECT_FALSE(library.deleted().find(copy.id).has_value());
    EXPECT_GE(library.patches().at(1).modified, start) << "put back";
    // Only the delete of `lead` is left, so putting one patch back clears its own entry and no
    // other.
    EXPECT_EQ(library.deleted().size(), 1);

    // Only real patches: deleting the last one leaves the placeholder, which is never remembered.
    library.deletePatch(rhythm, storage);
    library.deletePatch(copy.id, storage);
    // The placeholder does not count as a patch, so the count is 0. The three remembered deletes
    // are `lead`, `rhythm` and the duplicate.
    EXPECT_EQ(library.count(), 0);
    EXPECT_EQ(library.deleted().size(), 3);
    library.append(filePatch("Lead", 1), false, false, -1, std::nullopt);
    EXPECT_FALSE(library.deleted().find(lead).has_value()) << "imported again";
    // Importing clears one of the three entries; the deletes of `rhythm` and the duplicate still
    // have to reach the other copies.
    EXPECT_EQ(library.deleted().size(), 2);
}
