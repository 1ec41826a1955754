// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LibraryTestSupport.h"
#include "library/collections/CollectionsJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace LibraryTestSupport;

namespace {

// Fills the caller's collections and gives the same content to a library of two patches, so a test
// can compare what was read back with what went in. Gig repeats a patch and the other name has a
// character outside ASCII, so order, repeats and encoding are all exercised.
std::unique_ptr<RavloLibrary> libraryWithCollections(PatchCollections& collections)
{
    const RavloPatch a = filePatch(QStringLiteral("A"), 1);
    const RavloPatch b = filePatch(QStringLiteral("B"), 2);
    quint64 gig = 0;
    collections.add(QStringLiteral("Gig"), 10.5, &gig);
    // Position -1 appends. The insertion sets the time of Gig to 11.25 in place of the 10.5 it was
    // created with. Both fractions are exact in binary, so times can be compared for equality
    // after a round trip.
    collections.insertPatches(gig, {b.id, a.id, b.id}, -1, 11.25);
    collections.add(QString::fromUtf8("Song \xe2\x99\xab"), 12);
    auto library = std::make_unique<RavloLibrary>(QList<RavloPatch>{a, b}, a.id);
    library->setCollections(collections);
    return library;
}

// The path runs from library to text, to document, to a second library and back to text. Equal
// collections show that nothing was lost in reading, and equal text shows that a second write
// makes the same bytes.
TEST(DocumentCollections, TheDocumentCarriesTheCollectionsOnePerLineAndReadsThemBack)
{
    PatchCollections collections;
    const auto owned = libraryWithCollections(collections);
    const RavloLibrary& library = *owned;
    const QByteArray text = library.toJsonText();

    const auto document = LibraryDocument::read(text);
    ASSERT_TRUE(document.has_value()) << text.constData();
    RavloLibrary back(*document);
    EXPECT_EQ(back.collections(), collections);
    EXPECT_EQ(back.document().toJsonText(), text) << "a rewrite changes nothing";

    // Each collection object stands on a line of its own, so two machines adding collections meet
    // as text at different lines.
    int collectionLines = 0;
    for (const QByteArray& line : text.split('\n')) {
        // A line counts only if the object starts it and its name stands on it too. An object
        // placed behind the array's bracket, or broken before its name, would not be found.
        if (line.startsWith("{\"id\":") && line.contains("\"name\":\"Gig\"")) {
            ++collectionLines;
        }
    }
    EXPECT_EQ(collectionLines, 1) << text.constData();
}

TEST(DocumentCollections, AReaderThatKnowsOnlyPatchesAndTheDefaultReadsTheSameLibrary)
{
    PatchCollections collections;
    const auto owned = libraryWithCollections(collections);
    const RavloLibrary& library = *owned;
    // A plain JSON parser stands in for the other reader, so the check does not lean on the
    // library's own reading code.
    const nlohmann::json plain = nlohmann::json::parse(library.toJsonText().toStdString());

    ASSERT_TRUE(plain.at("patches").is_array());
    EXPECT_EQ(plain.at("patches").size(), 2u);
    EXPECT_EQ(plain.at("defaultPatch").get<PatchId>(), library.patches().front().id);
    EXPECT_TRUE(plain.at("collections").is_array());

    // The library without collections writes no member for them.
    RavloLibrary none(library.patches(), library.defaultPatch());
    EXPECT_FALSE(nlohmann::json::parse(none.toJsonText().toStdString()).contains("collections"));
}

TEST(DocumentCollections, AMemberThatDoesNotReadIsKeptAsItIsUntilTheLibraryHasCollectionsOfItsOwn)
{
    const RavloPatch a = filePatch(QStringLiteral("A"), 1);
    // Starts from the text of a real library and changes one member, so the odd value is the only
    // thing the reader could stumble over.
    nlohmann::json odd =
        nlohmann::json::parse(RavloLibrary(QList<RavloPatch>{a}, std::nullopt).toJsonText().toStdString());
    // An object stands where an array is expected. The document must still read, the library must
    // show no collections, and the value must come out unchanged when written.
    odd["collections"] = nlohmann::json::parse(R"({"future":true})");
    const auto document = LibraryDocument::read(QByteArray::fromStdString(odd.dump()));
    ASSERT_TRUE(document.has_value());
    RavloLibrary read(*document);
    EXPECT_TRUE(read.collections().isEmpty());
    EXPECT_EQ(nlohmann::json::parse(read.toJsonText().toStdString()).at("collections"),
              odd.at("collections"));

    PatchCollections own;
    own.add(QStringLiteral("Mine"), 1);
    // Setting collections takes the place of the value that was carried along. From here on the
    // member holds the library's own list.
    read.setCollections(own);
    const auto rewritten = nlohmann::json::parse(read.toJsonText().toStdString());
    // The read gives an optional, so this also fails if the rewritten member does not read at all.
    EXPECT_EQ(CollectionsJson::read(rewritten.at("collections")), own);
}

} // namespace

namespace {

// A deleted collection leaves its id and time in a member of its own, which the library reads
// back and writes again unchanged; the collections' own member stays as a reader of collections
// alone knows it.
TEST(DocumentCollections, ADeletedCollectionLeavesADeleteRecordThatReadsBack)
{
    PatchCollections collections;
    const auto owned = libraryWithCollections(collections);
    RavloLibrary& library = *owned;
    // The helper keeps the id to itself, so it is looked up by name. This has to happen before the
    // removal, after which the name finds nothing.
    const quint64 gig = collections.findByName(QStringLiteral("Gig"))->id;
    ASSERT_TRUE(collections.remove(gig, 40.5));
    // The removal was made on the test's own object, so it is handed to the library again before
    // the text is written.
    library.setCollections(collections);
    const QByteArray text = library.toJsonText();

    const nlohmann::json plain = nlohmann::json::parse(text.toStdString());
    ASSERT_TRUE(plain.contains(CollectionsJson::kDeletedMember)) << text.constData();
    // One removal was made, so its record is the first in the array.
    const nlohmann::json& record = plain.at(CollectionsJson::kDeletedMember).at(0);
    EXPECT_EQ(record.at("id").get<quint64>(), gig) << "the exact 64-bit id";
    EXPECT_EQ(record.at("time").get<double>(), 40.5);
    EXPECT_EQ(plain.at(CollectionsJson::kMember).size(), 1u) << "the other collection stays";
    // Only the collections member goes to the reader here, without the delete records beside it.
    // It must read in full on its own.
    const auto read = CollectionsJson::read(plain.at(CollectionsJson::kMember));
    ASSERT_TRUE(read.has_value()) << "a reader of the collections member alone reads it as before";

    const auto document = LibraryDocument::read(text);
    ASSERT_TRUE(document.has_value());
    RavloLibrary back(*document);
    // The lookup gives the remembered time, so this checks both that the record exists and that
    // 40.5 came through exactly.
    EXPECT_EQ(back.collections().deleted().find(gig), 40.5);
    EXPECT_EQ(back.collections(), collections);
    EXPECT_EQ(back.document().toJsonText(), text) << "a rewrite changes nothing";
}

} // namespace
