// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/RavloPatch.h"

#include "LibraryTestSupport.h"

#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>

using namespace LibraryTestSupport;
using nlohmann::json;

namespace {

// The smallest value with bit 63 set. An id below it has that bit clear, which is how the tests
// recognise the range of randomly drawn ids.
constexpr PatchId kTopBit = 0x8000000000000000ULL;

// The records whose fingerprints are worked out by hand in the fingerprint tests.
SPatch abBlock()
{
    return block(QStringLiteral("AB"), bytes({0x10, 0x20}), bytes({1, 2, 3, 4}));
}
SUserIR sevenByteIR(quint32 number = 5)
{
    return impulse(number, bytes({0xAA, 0xBB, 0xCC}));
}

// Values chosen to be hard to carry through JSON. The id is 2^64 - 1, which neither a signed
// 64-bit integer nor a double can hold, the date has a fraction finer than a millisecond, and the
// comment has quotes, a line break and characters of two, three and four UTF-8 bytes.
RavloPatch everyFieldSet()
{
    RavloPatch p = filePatch(QStringLiteral("Crunch Lead"), 4, true);
    p.id = 18446744073709551615ULL;
    p.comment = QStringLiteral("bridge pickup, \"hot\"\nsecond line \u00e9\u4e2d\U0001F3B8");
    p.version = QStringLiteral("1.0.4");
    p.date = 694224000.123456789;
    p.guitar = p.clean = p.drive = p.solo = true;
    p.empty = true;
    return p;
}

} // namespace

TEST(RavloPatchMadeFromName, HasNoBlocksAndDefaultFields)
{
    // The constructor stamps the current time, which can't be known exactly, so the clock is read
    // on both sides and the date must lie between the two readings.
    const double before = RavloPatch::nowSeconds();
    const RavloPatch p(QStringLiteral("-empty-"), false);
    const double after = RavloPatch::nowSeconds();

    EXPECT_EQ(p.name, QStringLiteral("-empty-"));
    EXPECT_EQ(p.version, QStringLiteral("!NONE"));
    EXPECT_FALSE(p.hasUserIR);
    EXPECT_FALSE(p.empty);
    EXPECT_TRUE(p.comment.isEmpty());
    EXPECT_FALSE(p.guitar || p.bass || p.clean || p.crunch || p.drive || p.higain || p.rythm || p.solo);
    EXPECT_FALSE(p.patchData.has_value());
    EXPECT_FALSE(p.userIRData.has_value());
    EXPECT_FALSE(p.headerData.has_value());
    // Without blocks there is nothing to compute a fingerprint from, so the id is drawn at random
    // with its top bit clear.
    EXPECT_LT(p.id, kTopBit);
    EXPECT_GE(p.date, before);
    EXPECT_LE(p.date, after);

    EXPECT_TRUE(RavloPatch(QStringLiteral("x"), true).hasUserIR);
    // Random ids: two records made alike still differ.
    EXPECT_NE(RavloPatch(QStringLiteral("x"), false).id, RavloPatch(QStringLiteral("x"), false).id);
}

TEST(RavloPatchFromRecords, TakesIdNameAndVersionFromTheBlocks)
{
    const RavloPatch withIR(abBlock(), sevenByteIR(), header(QByteArrayLiteral("1.2.3")));
    // The id is the patch block's hash XORed with the IR's. The block alone gives 0x04036046, as
    // the placeholder case below shows, so the IR accounts for 0x00CCBBAD, and the two together
    // give 0x04CFDBEB.
    EXPECT_EQ(withIR.id, 0x04CFDBEBULL);
    // The content hash leaves the name out. It differs from the id by 0x4241, which is the bytes
    // of "AB" with the first letter lowest.
    EXPECT_EQ(withIR.contentHash(), 0x04CF99AAULL);
    EXPECT_EQ(withIR.name, QStringLiteral("AB"));
    EXPECT_TRUE(withIR.hasUserIR);
    EXPECT_EQ(withIR.version, QStringLiteral("1.2.3"));
    EXPECT_EQ(withIR.patchData, abBlock());
    EXPECT_EQ(withIR.userIRData, sevenByteIR());
    EXPECT_EQ(withIR.headerData, header(QByteArrayLiteral("1.2.3")));
    EXPECT_FALSE(withIR.empty);
    EXPECT_EQ(withIR.comment, QString());

    // The placeholder IR is kept as a record, but it does not count as having a user IR:
    // userIRData is set while hasUserIR is false.
    const RavloPatch noIR(abBlock(), SUserIR::placeholder(), header());
    EXPECT_EQ(noIR.id, 0x04036046ULL); // the placeholder contributes 0
    EXPECT_FALSE(noIR.hasUserIR);
    EXPECT_EQ(noIR.userIRData, SUserIR::placeholder());
}

// One header field of five raw bytes and the version string that must come out of it.
struct VersionCase
{
    QByteArray pm0;
    QString version;
};

class RavloPatchVersion : public ::testing::TestWithParam<VersionCase>
{};

TEST_P(RavloPatchVersion, DecodesAllFiveBytes)
{
    const RavloPatch p(abBlock(), SUserIR::placeholder(), header(GetParam().pm0));
    EXPECT_EQ(p.version, GetParam().version);
}

// All five bytes are decoded as UTF-8, and one bad sequence turns the whole version into "xxxxx",
// not just the bad character. Explicit lengths keep the trailing zero bytes, which must survive as
// characters. Five bytes need not be five characters: C3 A9 is one, so that case gives four, and
// the byte order mark is kept, so the last case gives three. Its literal is split before "12"
// because the digits would otherwise be read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Bytes, RavloPatchVersion,
    ::testing::Values(VersionCase{QByteArrayLiteral("1.2.3"), QStringLiteral("1.2.3")},
                      VersionCase{QByteArray("1.2\0\0", 5), QString::fromUtf8("1.2\0\0", 5)},
                      VersionCase{QByteArray("\xC3\xA9.10", 5), QString::fromUtf8("\xC3\xA9.10", 5)},
                      VersionCase{QByteArray("1.\xFF.3", 5), QStringLiteral("xxxxx")},
                      VersionCase{QByteArray("1.2.\xC3", 5), QStringLiteral("xxxxx")}, // cut sequence
                      VersionCase{QByteArray("\xEF\xBB\xBF"
                                             "12",
                                             5),
                                  QString(QChar(0xFEFF)) + "12"}));

TEST(RavloPatchCopy, WithBothBlocksTakesTheNewNameEverywhere)
{
    RavloPatch source(abBlock(), sevenByteIR(), header());
    // These fields are changed after construction so that a copied value can be told from one
    // worked out anew: the version no longer matches the header and the date is not the current
    // time.
    source.comment = QStringLiteral("keep me");
    source.guitar = source.higain = true;
    source.date = 12345.5;
    source.version = QStringLiteral("9.9.9");

    const RavloPatch copy(source, QStringLiteral("AB-1"));
    SPatch renamed = abBlock();
    renamed.name = QStringLiteral("AB-1");
    // A copy needs its own id, and it gets one because the new name is written into the patch
    // block before hashing. If only the outer name changed, the copy would have the same id as its
    // source.
    EXPECT_EQ(copy.id, renamed.simpleHash() ^ sevenByteIR().simpleHash());
    EXPECT_NE(copy.id, source.id);
    EXPECT_EQ(copy.name, QStringLiteral("AB-1"));
    EXPECT_EQ(copy.patchData, renamed);
    // Only the name changed, so the sound is still the same.
    EXPECT_EQ(copy.contentHash(), source.contentHash());
    EXPECT_EQ(copy.comment, source.comment);
    EXPECT_EQ(copy.version, source.version);
    EXPECT_EQ(copy.date, source.date);
    EXPECT_TRUE(copy.guitar && copy.higain);
    EXPECT_EQ(copy.userIRData, source.userIRData);
    EXPECT_EQ(copy.headerData, source.headerData);
    EXPECT_EQ(copy.hasUserIR, source.hasUserIR);
}

TEST(RavloPatchCopy, WithoutBothBlocksKeepsTheOldNameAndDrawsAnId)
{
    // With no blocks to rename, the requested name is ignored and the copy stays "Plain". Its id
    // is drawn at random instead of being taken from the source's 42, while the flags are carried
    // over.
    RavloPatch noBlocks(QStringLiteral("Plain"), true);
    noBlocks.id = 42;
    noBlocks.empty = true;
    const RavloPatch a(noBlocks, QStringLiteral("Plain-1"));
    EXPECT_EQ(a.name, QStringLiteral("Plain"));
    EXPECT_NE(a.id, 42u);
    EXPECT_LT(a.id, kTopBit);
    EXPECT_FALSE(a.patchData.has_value());
    EXPECT_TRUE(a.hasUserIR);
    EXPECT_TRUE(a.empty);

    // A patch block alone (its IR record not restored) is not enough either; the block stays as it was.
    RavloPatch blockOnly(abBlock(), sevenByteIR(), header());
    // The rename needs both records, because the new id is computed from the two together. With
    // one missing, neither the outer name nor the name in the block may change, or the two would
    // disagree.
    blockOnly.userIRData.reset();
    const RavloPatch b(blockOnly, QStringLiteral("New"));
    EXPECT_EQ(b.name, QStringLiteral("AB"));
    EXPECT_EQ(b.patchData, abBlock());
    EXPECT_NE(b.id, blockOnly.id);
}

TEST(RavloPatchEquality, ComparesWhatTheUserSeesAndTheDate)
{
    const RavloPatch base = everyFieldSet();
    using Edit = std::function<void(RavloPatch&)>;
    // Two patches may be equal although their ids, empty flags or raw records differ. A test that
    // cares about those must check them separately, as the JSON round trip below does. The last
    // edit reaches into headerData, so the base patch must have a header.
    const std::vector<std::pair<const char*, Edit>> ignored = {
        {"id", [](RavloPatch& p) { p.id ^= 1; }},
        {"empty", [](RavloPatch& p) { p.empty = !p.empty; }},
        {"patchData", [](RavloPatch& p) { p.patchData.reset(); }},
        {"userIRData", [](RavloPatch& p) { p.userIRData = SUserIR::placeholder(); }},
        {"headerData", [](RavloPatch& p) { p.headerData->pm0 = "0.0.0"; }},
    };
    for (const auto& [field, edit] : ignored) {
        RavloPatch other = base;
        edit(other);
        EXPECT_TRUE(other == base) << field;
    }
    // The date is compared without tolerance. Doubles near 694224000 are about 1.2e-7 apart, so
    // adding 1e-6 moves the date by roughly eight steps, and that must already count as a
    // difference.
    const std::vector<std::pair<const char*, Edit>> compared = {
        {"hasUserIR", [](RavloPatch& p) { p.hasUserIR = !p.hasUserIR; }},
        {"name", [](RavloPatch& p) { p.name += 'x'; }},
        {"name case", [](RavloPatch& p) { p.name = p.name.toUpper(); }},
        {"comment", [](RavloPatch& p) { p.comment.chop(1); }},
        {"version", [](RavloPatch& p) { p.version = "1.0.5"; }},
        {"date", [](RavloPatch& p) { p.date += 1e-6; }},
        {"guitar", [](RavloPatch& p) { p.guitar = !p.guitar; }},
        {"bass", [](RavloPatch& p) { p.bass = !p.bass; }},
        {"clean", [](RavloPatch& p) { p.clean = !p.clean; }},
        {"crunch", [](RavloPatch& p) { p.crunch = !p.crunch; }},
        {"drive", [](RavloPatch& p) { p.drive = !p.drive; }},
        {"higain", [](RavloPatch& p) { p.higain = !p.higain; }},
        {"rythm", [](RavloPatch& p) { p.rythm = !p.rythm; }},
        {"solo", [](RavloPatch& p) { p.solo = !p.solo; }},
    };
    for (const auto& [field, edit] : compared) {
        // Each edit starts from a fresh copy, so a result can be pinned on that one field.
        RavloPatch other = base;
        edit(other);
        EXPECT_FALSE(other == base) << field;
    }
}

TEST(RavloPatchHash, WithoutAPatchBlockIsRandomBelowTheTopBit)
{
    const std::optional<SPatch> none;
    // An IR without a patch block is not hashed on its own; the result is random, so the same
    // arguments give different values on each call.
    const quint64 a = RavloPatch::staticSimpleHash(none, sevenByteIR(), std::nullopt);
    const quint64 b = RavloPatch::staticSimpleHash(none, sevenByteIR(), std::nullopt);
    EXPECT_NE(a, b);
    EXPECT_LT(a, kTopBit);
    EXPECT_LT(b, kTopBit);
    EXPECT_NE(RavloPatch::staticSimpleHash(std::optional<RavloPatch>(), QString()),
              RavloPatch::staticSimpleHash(std::optional<RavloPatch>(), QString()));

    const RavloPatch p(abBlock(), sevenByteIR(), header());
    // The second argument decides the name that is hashed. With nullopt the patch keeps its own
    // and the result is its id; with QString() the result equals contentHash(), as in the records
    // test above.
    EXPECT_EQ(RavloPatch::staticSimpleHash(std::optional<RavloPatch>(p), std::nullopt), 0x04CFDBEBULL);
    EXPECT_EQ(RavloPatch::staticSimpleHash(std::optional<RavloPatch>(p), QString()), 0x04CF99AAULL);
}

TEST(RavloPatchDate, CountsSecondsFrom2001InUtc)
{
    RavloPatch p(QStringLiteral("d"), false);
    p.date = 0;
    EXPECT_EQ(p.dateTime(), QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc()));
    p.setDateTime(QDateTime(QDate(2021, 6, 15), QTime(12, 30, 15, 250), QTimeZone::utc()));
    // From the start of 2001 to 15 June 2021 is 7470 days, or 645408000 seconds. 12:30:15 adds
    // 45015, and the 250 ms are kept as .25.
    EXPECT_DOUBLE_EQ(p.date, 645453015.25);
    // Dates before 2001 are negative: minus one day of 86400 seconds lands on the last day of
    // 2000.
    p.date = -86400;
    EXPECT_EQ(p.dateTime(), QDateTime(QDate(2000, 12, 31), QTime(0, 0), QTimeZone::utc()));
}

TEST(RavloPatchJson, WritesEveryMemberAndReadsItBack)
{
    const RavloPatch p = everyFieldSet();
    const json object = p.toJson();
    ASSERT_TRUE(object.is_object());
    // The 15 members are id, name, hasUserIR, comment, version, date, the eight tag flags and
    // empty. The three raw records are not among them, which is why they are absent after reading
    // back.
    EXPECT_EQ(object.size(), 15u);
    EXPECT_EQ(object.at("name"), "Crunch Lead");
    EXPECT_EQ(object.at("empty"), true);

    // Going through dump() and parse() tests the text itself and not just the object in memory.
    const RavloPatch back = RavloPatch::fromJson(json::parse(object.dump()));
    EXPECT_TRUE(back == p);
    // Equality ignores the id and the empty flag, so the comparison above proves nothing about
    // them.
    EXPECT_EQ(back.id, 18446744073709551615ULL);
    EXPECT_TRUE(back.empty);
    EXPECT_EQ(back.comment, p.comment);
    EXPECT_FALSE(back.patchData || back.userIRData || back.headerData);
}

TEST(RavloPatchJson, KeepsIdsAndDatesExactInTheText)
{
    // A document written elsewhere: an id above 2^53 and a date with a sub-millisecond fraction.
    const std::string text = R"({"id":18446744073709551615,"name":"N","hasUserIR":false,"comment":"",)"
                             R"("version":"1.0.0","date":694224000.1234567,"guitar":false,"bass":false,)"
                             R"("clean":false,"crunch":false,"drive":false,"higain":false,"rythm":false,)"
                             R"("solo":false,"empty":false,"unknown":[1,2,{"x":null}]})";
    const RavloPatch p = RavloPatch::fromJson(json::parse(text));
    EXPECT_EQ(p.id, 18446744073709551615ULL);
    const std::string written = p.toJson().dump();
    EXPECT_NE(written.find("\"id\":18446744073709551615"), std::string::npos) << written;
    EXPECT_NE(written.find("\"date\":694224000.1234567"), std::string::npos) << written;
    // A member this program does not read is carried on as it was.
    EXPECT_NE(written.find(R"("unknown":[1,2,{"x":null}])"), std::string::npos) << written;

    // Puts another id into a copy of the text. If the id passed through a double anywhere, it
    // would come back as 9007199254740992.
    const RavloPatch justAbove(RavloPatch::fromJson(
        json::parse(std::string(text).replace(text.find("18446744073709551615"), 20, "9007199254740993"))));
    EXPECT_EQ(justAbove.id, 9007199254740993ULL); // 2^53 + 1: not representable as a double
}

TEST(RavloPatchJson, RefusesAMissingMember)
{
    const json complete = everyFieldSet().toJson();
    // Each member is taken out in turn, so none of them may fall back to a default, not even the
    // flags.
    for (const auto& item : complete.items()) {
        json incomplete = complete;
        incomplete.erase(item.key());
        EXPECT_THROW(RavloPatch::fromJson(incomplete), json::exception) << item.key();
    }
}

TEST(RavloPatchJson, RefusesAMemberOfTheWrongType)
{
    const json complete = everyFieldSet().toJson();
    // No value is converted to fit. 5.0 is refused as an id although it is a whole number, and 0
    // or 1 is refused for a flag.
    const std::vector<std::pair<std::string, json>> wrong = {
        {"id", -1},
        {"id", 1.5},
        {"id", 5.0},
        {"id", "5"},
        {"id", json::parse("18446744073709551616")}, // beyond 64 bits: read as a floating number
        {"id", nullptr},
        {"name", 3},
        {"name", nullptr},
        {"hasUserIR", "true"},
        {"hasUserIR", 1},
        {"comment", json::array()},
        {"version", false},
        {"date", "2021-01-01"},
        {"date", nullptr},
        {"guitar", 0},
        {"solo", "false"},
        {"empty", nullptr},
    };
    for (const auto& [key, value] : wrong) {
        json object = complete;
        object[key] = value;
        EXPECT_THROW(RavloPatch::fromJson(object), json::exception) << key << " = " << value.dump();
    }
    EXPECT_THROW(RavloPatch::fromJson(json::array()), json::exception);
    EXPECT_THROW(RavloPatch::fromJson(json("patch")), json::exception);

    // The one leniency: a whole number is accepted as a date, since JSON written elsewhere may
    // leave out the fraction.
    json integerDate = complete;
    integerDate["date"] = 1000;
    EXPECT_EQ(RavloPatch::fromJson(integerDate).date, 1000.0);
}

TEST(RavloPatchJson, ANonFiniteDateStillWritesAReadableObject)
{
    RavloPatch p = everyFieldSet();
    // The JSON library writes NaN as null, and a null date is refused when read, as shown above.
    // Such a date therefore has to be replaced by a finite number on writing, and it comes back as
    // 0.
    p.date = std::numeric_limits<double>::quiet_NaN();
    const RavloPatch back = RavloPatch::fromJson(json::parse(p.toJson().dump()));
    EXPECT_EQ(back.date, 0.0);
    EXPECT_EQ(back.name, p.name);
}
