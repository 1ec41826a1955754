// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/TransferablePatch.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Pins down the JSON payload that carries patches between rows of the content and the library.
// Items are built from a content slot or a library patch, written to bytes and read back, singly
// or as a list. Writing has one exact form, while reading tolerates some variation but yields no
// value when a required member is missing or has the wrong type. Ids use the full unsigned 64-bit
// range, so several tests guard against a detour through double.
TEST(TransferablePatch, PayloadsOfContentRowsAndLibraryRows)
{
    RavloContentPatch slot;
    slot.id = QUuid::createUuid();
    slot.patch = RavloPatch(QStringLiteral("Lead"), false);
    const TransferablePatch fromContent = TransferablePatch::fromContentSlot(slot);
    EXPECT_EQ(fromContent.cid, std::optional<QUuid>(slot.id));
    EXPECT_EQ(fromContent.id, slot.patch.id);
    EXPECT_EQ(fromContent.name, QStringLiteral("Lead"));
    EXPECT_EQ(fromContent.origin, 0);

    // The same patch without its slot: there is no cid to carry, and origin is 1 instead of 0.
    const TransferablePatch fromLibrary = TransferablePatch::fromLibraryPatch(slot.patch);
    EXPECT_FALSE(fromLibrary.cid.has_value());
    EXPECT_EQ(fromLibrary.id, slot.patch.id);
    EXPECT_EQ(fromLibrary.origin, 1);
}

TEST(TransferablePatch, WritesTheCanonicalForm)
{
    TransferablePatch item;
    // The braces and lower case here are input notation; the written cid must be upper case
    // without braces.
    item.cid = QUuid::fromString(QStringLiteral("{0a1b2c3d-4e5f-6789-abcd-ef0123456789}"));
    item.id = 18446744073709551615ULL;
    item.name = QStringLiteral("Grüße");
    item.origin = 0;
    const json written = json::parse(item.toJsonBytes().toStdString());
    // Comparing parsed values leaves member order and white space free.
    EXPECT_EQ(written, json::parse(R"({"cid":"0A1B2C3D-4E5F-6789-ABCD-EF0123456789","id":18446744073709551615,
                                       "name":"Grüße","origin":0})"));
    // The comparison above cannot prove this: the JSON library compares an integer with a
    // floating-point number as doubles, so an id written as 1.8446744073709552e19 would still
    // count as equal. Searching the raw bytes settles it.
    EXPECT_NE(item.toJsonBytes().indexOf("18446744073709551615"), -1)
        << "the id is written as an exact integer";

    item.cid.reset();
    item.origin = 1;
    const json withoutCid = json::parse(item.toJsonBytes().toStdString());
    EXPECT_FALSE(withoutCid.contains("cid")) << "an absent cid is left out";
}

TEST(TransferablePatch, RoundTripsIdsAboveTwoToTheFiftyThree)
{
    // 2^53 + 1 is the first integer a double cannot hold; it would come back as 9007199254740992.
    // The last two ids also lie beyond the signed 64-bit range.
    for (quint64 id : {0ULL, 1ULL, (1ULL << 53) + 1, 0x8000000000000001ULL, 18446744073709551615ULL}) {
        TransferablePatch item{QUuid::createUuid(), id, QStringLiteral("x"), 0};
        const std::optional<TransferablePatch> back = TransferablePatch::fromJsonBytes(item.toJsonBytes());
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, item) << id;
    }
}

// One input text with the item it must give; std::nullopt means the text must be refused. The
// label becomes part of the test name, so it has to be unique and free of spaces and punctuation.
struct ReadCase
{
    const char* label;
    const char* text;
    std::optional<TransferablePatch> expected;
};

class TransferablePatchRead : public ::testing::TestWithParam<ReadCase>
{};

TEST_P(TransferablePatchRead, AcceptsWhatItShouldAndNothingElse)
{
    EXPECT_EQ(TransferablePatch::fromJsonBytes(QByteArray(GetParam().text)), GetParam().expected);
}

// Equal to the upper-case cid in the Complete case, because a QUuid holds the value and not its
// spelling.
const QUuid kCid = QUuid::fromString(QStringLiteral("0a1b2c3d-4e5f-6789-abcd-ef0123456789"));

// The first seven cases are accepted: cid may be absent or null, origin may be another integer
// such as -3, and unknown members do not matter. The rest must be refused. An id has to be an
// unsigned integer that fits 64 bits, so 18446744073709551615 passes and 18446744073709551616, one
// more, does not. A cid that is present but malformed rejects the whole item instead of being
// dropped, and braces count as malformed.
INSTANTIATE_TEST_SUITE_P(
    Payloads, TransferablePatchRead,
    ::testing::Values(
        ReadCase{"Complete", R"({"cid":"0A1B2C3D-4E5F-6789-ABCD-EF0123456789","id":7,"name":"a","origin":0})",
                 TransferablePatch{kCid, 7, QStringLiteral("a"), 0}},
        ReadCase{"AnyMemberOrder", R"({"origin":1,"name":"a","id":7})",
                 TransferablePatch{std::nullopt, 7, QStringLiteral("a"), 1}},
        ReadCase{"NullCid", R"({"cid":null,"id":7,"name":"a","origin":1})",
                 TransferablePatch{std::nullopt, 7, QStringLiteral("a"), 1}},
        ReadCase{"LowerCaseCid",
                 R"({"cid":"0a1b2c3d-4e5f-6789-abcd-ef0123456789","id":7,"name":"a","origin":0})",
                 TransferablePatch{kCid, 7, QStringLiteral("a"), 0}},
        ReadCase{"UnknownMembersIgnored", R"({"id":7,"name":"a","origin":1,"extra":[1,2],"cid2":"x"})",
                 TransferablePatch{std::nullopt, 7, QStringLiteral("a"), 1}},
        ReadCase{"OtherOrigin", R"({"id":7,"name":"a","origin":-3})",
                 TransferablePatch{std::nullopt, 7, QStringLiteral("a"), -3}},
        ReadCase{"MaxId", R"({"id":18446744073709551615,"name":"","origin":1})",
                 TransferablePatch{std::nullopt, 18446744073709551615ULL, QString(), 1}},
        ReadCase{"NoOrigin", R"({"id":7,"name":"a"})", std::nullopt},
        ReadCase{"NoId", R"({"name":"a","origin":1})", std::nullopt},
        ReadCase{"NoName", R"({"id":7,"origin":1})", std::nullopt},
        ReadCase{"IdAsText", R"({"id":"7","name":"a","origin":1})", std::nullopt},
        ReadCase{"NegativeId", R"({"id":-7,"name":"a","origin":1})", std::nullopt},
        ReadCase{"FractionalId", R"({"id":7.5,"name":"a","origin":1})", std::nullopt},
        ReadCase{"IdBeyond64Bits", R"({"id":18446744073709551616,"name":"a","origin":1})", std::nullopt},
        ReadCase{"NameAsNumber", R"({"id":7,"name":5,"origin":1})", std::nullopt},
        ReadCase{"OriginAsText", R"({"id":7,"name":"a","origin":"1"})", std::nullopt},
        ReadCase{"CidNotAUuid", R"({"cid":"hello","id":7,"name":"a","origin":0})", std::nullopt},
        ReadCase{"CidWithBraces",
                 R"({"cid":"{0A1B2C3D-4E5F-6789-ABCD-EF0123456789}","id":7,"name":"a","origin":0})",
                 std::nullopt},
        ReadCase{"CidAsNumber", R"({"cid":5,"id":7,"name":"a","origin":0})", std::nullopt},
        ReadCase{"NotAnObject", R"([{"id":7,"name":"a","origin":1}])", std::nullopt},
        ReadCase{"NotJson", R"({"id":7,"name":"a","origin":1)", std::nullopt},
        ReadCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TransferablePatch, ADragOfSeveralRowsKeepsTheReadableOnesInOrder)
{
    const QList<TransferablePatch> items{
        {QUuid::createUuid(), 1, QStringLiteral("one"), 0},
        {std::nullopt, 2, QStringLiteral("two"), 1},
        {QUuid::createUuid(), 18446744073709551615ULL, QStringLiteral("three"), 0}};
    EXPECT_EQ(TransferablePatch::listFromJsonBytes(TransferablePatch::listToJsonBytes(items)), items);

    // The middle element lacks id and origin. It is skipped by itself, so the result holds ids 1
    // and 3 in their old order.
    const QByteArray mixed =
        R"([{"id":1,"name":"one","origin":0},{"name":"broken"},{"id":3,"name":"three","origin":1}])";
    const QList<TransferablePatch> read = TransferablePatch::listFromJsonBytes(mixed);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].id, 1u);
    EXPECT_EQ(read[1].id, 3u);

    // Empty text, a lone object, broken JSON and an empty array give the same empty list, so a
    // caller cannot tell them apart by the result.
    for (const char* text : {"", "{\"id\":1,\"name\":\"one\",\"origin\":0}", "[", "[]"}) {
        EXPECT_TRUE(TransferablePatch::listFromJsonBytes(QByteArray(text)).isEmpty()) << text;
    }
}

} // namespace
