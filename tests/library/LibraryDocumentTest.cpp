// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/LibraryDocument.h"

#include "LibraryTestSupport.h"
#include "library/RavloLibrary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace LibraryTestSupport;
using nlohmann::json;

namespace {

// The id and the name go in as raw text without escaping, which lets callers build ids such as -5
// or a name with a byte that is not UTF-8. The members are deliberately usable in an order other
// than the writer's name order.
QByteArray patchObject(const char* id, const char* name)
{
    return QByteArray(R"({"id":)") + id + R"(,"name":")" + name +
           R"(","hasUserIR":true,"comment":"c","version":"1.0.0","date":12.5,"guitar":true,"bass":false,)"
           R"("clean":false,"crunch":false,"drive":false,"higain":false,"rythm":false,"solo":true,"empty":false})";
}

} // namespace

TEST(LibraryDocumentTest, WritesCompactlyAndReadsBack)
{
    RavloPatch a = filePatch("Lead", 1, true);
    // The largest unsigned 64-bit value replaces the id given above. It would not survive a signed
    // integer or a double on the way.
    a.id = 18446744073709551615ULL;
    a.comment = "line one\nline \"two\"";
    RavloPatch b = plainPatch("Clean", 7);
    b.date = 1.0e-9;
    const LibraryDocument document{{a, b}, 18446744073709551615ULL};

    // Four line breaks are expected for two patches: after the opening bracket of the list, after
    // the comma behind the first record, after the second record, and after the closing brace.
    const QByteArray text = document.toJsonText();
    // One line per patch and a newline at the end; the comment's newline is escaped, nothing is
    // indented.
    EXPECT_EQ(text.count('\n'), 4) << text.constData();
    EXPECT_TRUE(text.endsWith("}\n]}\n")) << text.constData();
    // The search covers the strings as well, so a name or comment containing a colon followed by a
    // space would make this fail without any change in the layout.
    EXPECT_FALSE(text.contains(": "));
    EXPECT_TRUE(text.contains(R"("defaultPatch":18446744073709551615)")) << text.constData();
    EXPECT_FALSE(text.contains("patchData"));

    const LibraryDocument back = LibraryDocument::fromJsonText(text);
    ASSERT_EQ(back.patches.size(), 2);
    EXPECT_EQ(back.defaultPatch, 18446744073709551615ULL);
    EXPECT_TRUE(back.patches[0] == a);
    EXPECT_TRUE(back.patches[1] == b);
    EXPECT_EQ(ids(back.patches), ids(document.patches));
    EXPECT_FALSE(back.patches[0].patchData.has_value());
    // Writing what was read gives the same bytes, so loading and saving an unchanged document does
    // not alter it.
    EXPECT_EQ(back.toJsonText(), text);
}

TEST(LibraryDocumentTest, ReadsDocumentsWrittenElsewhere)
{
    // Tries what this program does not write itself: leading spaces, spaces around a colon, an
    // unknown nested member, and "defaultPatch" ahead of the patches with a line break between.
    // The large id is 2^53 + 1, which a double would round to 9007199254740992.
    const QByteArray text =
        "  {\"extra\":{\"deep\":[1,2,3]},\n \"defaultPatch\" : 9007199254740993,\n\"patches\":[" +
        patchObject("9007199254740993", "A") + "," + patchObject("0", "B") + "]}";
    const LibraryDocument document = LibraryDocument::fromJsonText(text);
    EXPECT_EQ(document.defaultPatch, 9007199254740993ULL);
    EXPECT_EQ(names(document.patches), (QStringList{"A", "B"}));
    EXPECT_EQ(document.patches[0].id, 9007199254740993ULL);
    EXPECT_TRUE(document.patches[0].hasUserIR && document.patches[0].guitar && document.patches[0].solo);
    EXPECT_EQ(document.patches[0].date, 12.5);
}

TEST(LibraryDocumentTest, AnUnreadableDefaultPatchIsDropped)
{
    // In turn: no member, null, a string, a negative number, a fraction, 2^64 (one above the
    // largest id), and an array. Each text brings its own leading comma, so the empty one still
    // leaves a valid object.
    const std::vector<QByteArray> defaults = {"",
                                              R"(,"defaultPatch":null)",
                                              R"(,"defaultPatch":"12")",
                                              R"(,"defaultPatch":-3)",
                                              R"(,"defaultPatch":1.5)",
                                              R"(,"defaultPatch":18446744073709551616)",
                                              R"(,"defaultPatch":[12])"};
    for (const QByteArray& member : defaults) {
        const QByteArray text = "{\"patches\":[" + patchObject("5", "A") + "]" + member + "}";
        const std::optional<LibraryDocument> document = LibraryDocument::read(text);
        ASSERT_TRUE(document.has_value()) << member.constData();
        // A bad default patch costs just the choice of default. The document is still accepted and
        // its patch is kept.
        EXPECT_FALSE(document->defaultPatch.has_value()) << member.constData();
        EXPECT_EQ(document->patches.size(), 1);
    }
}

TEST(LibraryDocumentTest, RefusesDocumentsWithoutReadablePatches)
{
    // Unlike a bad default patch, one bad record refuses the whole document: the good patch "A"
    // does not save the list with {} in it. The other texts are no JSON at all, JSON of another
    // type, or an object whose "patches" is missing or not an array.
    const std::vector<QByteArray> refused = {
        "",
        "not json",
        "[]",
        "null",
        R"({"defaultPatch":5})",
        R"({"patches":{}})",
        R"({"patches":null})",
        "{\"patches\":[" + patchObject("5", "A") + ",{}]}",
        "{\"patches\":[" + patchObject("-5", "A") + "]}",
        "{\"patches\":[" + patchObject("5", "A") + "]",           // cut short
        "{\"patches\":[" + patchObject("5", "A") + "]} trailing", // not one document
        "{\"patches\":[" + patchObject("5", "A\xff") + "]}",      // not UTF-8
    };
    for (const QByteArray& text : refused) {
        // Declared anew for each text, so a message left from an earlier one cannot satisfy the
        // check below.
        std::string error;
        EXPECT_FALSE(LibraryDocument::read(text, &error).has_value()) << text.constData();
        EXPECT_FALSE(error.empty()) << text.constData();
        // The same text goes through both ways in: read() returns an empty optional and fills the
        // message, while fromJsonText() throws.
        EXPECT_THROW(LibraryDocument::fromJsonText(text), json::exception) << text.constData();
    }
}

TEST(LibraryDocumentTest, CountHidesALoneEmptyPatch)
{
    RavloPatch placeholder(QStringLiteral("Empty library"), false);
    placeholder.empty = true;
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // the macro's arguments.
    EXPECT_EQ((LibraryDocument{{placeholder}, std::nullopt}.count()), 0);
    EXPECT_EQ((LibraryDocument{{}, std::nullopt}.count()), 0);
    // The empty patch counts as soon as it is not alone, so the result is 2 and not 1.
    EXPECT_EQ((LibraryDocument{{placeholder, plainPatch("a", 1)}, std::nullopt}.count()), 2);
}

TEST(LibraryDocumentTest, LibraryBuiltFromADocumentTakesItAsItIs)
{
    RavloPatch placeholder(QStringLiteral("Empty library"), false);
    placeholder.empty = true;
    // The empty patch stands between two others, so dropping or moving it would show in the size
    // or in the comparison of documents below.
    const LibraryDocument document{{plainPatch("a", 1), placeholder, plainPatch("b", 2)}, PatchId{2}};
    const std::unique_ptr<RavloLibrary> library = RavloLibrary::fromDocument(document);
    EXPECT_EQ(library->patches().size(), 3);
    EXPECT_EQ(library->defaultPatch(), PatchId{2});
    // No sort order is set and the inverse flag is false: building from a document leaves the
    // patches in the order they came in.
    EXPECT_TRUE(library->order().isEmpty());
    EXPECT_EQ(library->inverseSort(), TripleBool::tripleFalse);
    EXPECT_EQ(library->document(), document);
    EXPECT_EQ(library->toJsonText(), document.toJsonText());
}
