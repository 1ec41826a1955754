// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/LibraryJsonWriter.h"

#include "library/LibraryDocument.h"

#include <QRandomGenerator>
#include <QUtf8StringView>
#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// What the general JSON writer makes of the document: the values the text must read back to.
json generalValues(const LibraryDocument& document)
{
    // The indent of -1 gives compact output, and the replace handler keeps invalid UTF-8 from
    // throwing. Parsing the result again gives each number the type the parser chooses, the same
    // treatment the writer's text gets in printedValues.
    return json::parse(document.toJson().dump(-1, ' ', false, json::error_handler_t::replace));
}

// Parses the text strictly and prints the values back: equal prints mean equal values of equal
// types (an integer where a floating-point number was would print differently).
std::string printedValues(const QByteArray& text)
{
    // Both ends are passed, so the parser takes the size from the array and not from a terminator.
    // The parsed object prints its members in key order, so the order in the text makes no
    // difference here. Text that is not valid JSON throws and fails the test.
    return json::parse(text.constData(), text.constData() + text.size()).dump();
}

// Compares values and not bytes, since the two writers may lay out the same document differently.
// The exact layout is checked by the test with the handwritten lines.
void expectSameValues(const LibraryDocument& document)
{
    const QByteArray text = LibraryJsonWriter::write(document);
    EXPECT_TRUE(QUtf8StringView(text).isValidUtf8()) << text.constData();
    EXPECT_EQ(printedValues(text), generalValues(document).dump()) << text.constData();
}

// The same text goes into all three string members, so a member that skipped the escaping would be
// noticed.
RavloPatch patchWith(const QString& text)
{
    RavloPatch patch;
    patch.id = 42;
    patch.name = text;
    patch.comment = text;
    patch.version = text;
    return patch;
}

// Builds a string from single UTF-16 units, which allows surrogates without a partner and a NUL at
// the start.
QString units(std::initializer_list<char16_t> codes)
{
    QString text;
    for (const char16_t c : codes) {
        text.append(QChar(c));
    }
    return text;
}

// One string to write, with the label that also becomes the test's name. Leaving readBack empty
// means the string must return unchanged.
struct WriterTextCase
{
    const char* what;
    QString text;
    // The text read back, where it is not the text itself.
    std::optional<QString> readBack;
};

void PrintTo(const WriterTextCase& c, std::ostream* os)
{
    *os << c.what;
}

class LibraryJsonWriterTextTest : public testing::TestWithParam<WriterTextCase>
{};

TEST_P(LibraryJsonWriterTextTest, ReadsBackAsTheGeneralWriterWrites)
{
    const WriterTextCase& c = GetParam();
    const LibraryDocument document{{patchWith(c.text)}, std::nullopt};
    // The text is checked in two ways: here against the general JSON writer, and below through the
    // program's own reader. The second would not notice an error that the writer and the reader
    // share, but the first can.
    expectSameValues(document);
    const auto back = LibraryDocument::read(LibraryJsonWriter::write(document));
    ASSERT_TRUE(back.has_value());
    const QString expected = c.readBack.value_or(c.text);
    EXPECT_EQ(back->patches.at(0).name, expected);
    EXPECT_EQ(back->patches.at(0).comment, expected);
    EXPECT_EQ(back->patches.at(0).version, expected);
}

// Each surrogate without a partner becomes one question mark, so a reversed pair gives two. The
// long text has 8001 units but needs 16002 bytes between its quotes: 10000 for the two-byte
// letters, 2 for the escaped quote and 6000 for the escaped line breaks. Output space counted in
// units would be too small for it.
INSTANTIATE_TEST_SUITE_P(
    Texts, LibraryJsonWriterTextTest,
    testing::Values(
        WriterTextCase{"empty", QString(), std::nullopt},
        WriterTextCase{"quotes and backslashes", QStringLiteral(R"(say "hi" \ \\" \u0041)"), std::nullopt},
        WriterTextCase{"named escapes", QStringLiteral("a\bb\fc\nd\re\tf"), std::nullopt},
        WriterTextCase{"every other control character", units({0, 1, 0x1F, 0x0B, 0x7F, u'x'}), std::nullopt},
        WriterTextCase{"slash stays as it is", QStringLiteral("AC/DC </script>"), std::nullopt},
        WriterTextCase{"two and three byte characters",
                       QStringLiteral(u"é ß Ωµ € 日本語 \u0800 \uFFFF \uFEFF"), std::nullopt},
        WriterTextCase{"emoji and other supplementary characters", QStringLiteral(u"🎸🔥 𝄞 \U0010FFFF"),
                       std::nullopt},
        WriterTextCase{"lone high surrogate", units({u'a', 0xD83C, u'b'}), QStringLiteral("a?b")},
        WriterTextCase{"lone low surrogate", units({0xDF38}), QStringLiteral("?")},
        WriterTextCase{"high surrogate at the end", units({u'x', 0xD800}), QStringLiteral("x?")},
        WriterTextCase{"reversed pair", units({0xDC00, 0xD800}), QStringLiteral("??")},
        WriterTextCase{"long text",
                       QString(5000, QChar(u'\u00E9')) + QStringLiteral("\"") + QString(3000, QChar(u'\n')),
                       std::nullopt}),
    [](const testing::TestParamInfo<WriterTextCase>& info) {
        // GoogleTest accepts letters, digits and underscores in these names, so "lone high
        // surrogate" becomes "lone_high_surrogate". Two labels that differ just in punctuation
        // would collide, and names must be unique.
        std::string name;
        for (const char c : std::string(info.param.what)) {
            // The cast is needed because isalnum is undefined for negative values, which a plain
            // char can hold.
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(LibraryJsonWriterTest, WritesOneRecordPerLineInMemberNameOrder)
{
    RavloPatch patch;
    patch.id = 18446744073709551615ULL;
    patch.name = QStringLiteral("Lead");
    patch.comment = QStringLiteral("c");
    patch.version = QStringLiteral("1.0");
    patch.date = 12.5;
    patch.guitar = true;
    patch.empty = true;
    // Written out byte for byte, since comparing parsed values would miss a wrong member order or
    // line break. The record has no "modified" member because its time of change was not set.
    EXPECT_EQ(LibraryJsonWriter::write(LibraryDocument{{patch}, 7}),
              QByteArray(R"({"defaultPatch":7,"patches":[)"
                         "\n"
                         R"({"bass":false,"clean":false,"comment":"c",)"
                         R"("crunch":false,"date":12.5,"drive":false,"empty":true,"guitar":true,)"
                         R"("hasUserIR":false,"higain":false,"id":18446744073709551615,"name":"Lead",)"
                         R"("rythm":false,"solo":false,"version":"1.0"})"
                         "\n]}\n"));
    EXPECT_EQ(LibraryJsonWriter::write(LibraryDocument{}),
              QByteArray("{\"defaultPatch\":null,\"patches\":[]}\n"));

    // The time of the last change, the deletes and the members of a newer program, each among the
    // others in name order (an unknown key may sort before, between or after this program's own).
    RavloPatch changed;
    changed.id = 3;
    changed.modified = 40.25;
    changed.extra.set("zz", "[1]");
    // The key contains a quote, so keys need escaping just as values do. It sorts before "bass",
    // "loop" falls between "id" and "modified", and "zz" comes after "version". The values are
    // JSON text and appear in the output as they are.
    changed.extra.set("a\"b", R"({"k":2})");
    changed.extra.set("loop", "true");
    // The deleted entries are given with id 9 before id 5 and are expected in that order, not
    // sorted by id.
    LibraryDocument document{{patch, changed}, std::nullopt, DeletedPatches({{9, 30.5}, {5, 31.0}})};
    // The three keys fall into different gaps: "collections" before "defaultPatch", "later"
    // between "deleted" and "patches", and "zebra" after the patches, where it shares the line of
    // the closing bracket.
    document.extra.set("collections", "[]");
    document.extra.set("later", "1");
    document.extra.set("zebra", R"("z")");
    const QByteArray text = LibraryJsonWriter::write(document);
    const QList<QByteArray> lines = text.split('\n');
    // Seven line breaks give eight pieces: the opening, two deletes, the line between the lists,
    // two patches, the closing line and the empty rest after the last break. A different count
    // ends the test before the indexing below.
    ASSERT_EQ(lines.size(), 8) << text.constData();
    EXPECT_EQ(lines[0], QByteArray(R"({"collections":[],"defaultPatch":null,"deleted":[)"));
    EXPECT_EQ(lines[1], QByteArray(R"({"id":9,"time":30.5},)"));
    EXPECT_EQ(lines[2], QByteArray(R"({"id":5,"time":31.0})"));
    EXPECT_EQ(lines[3], QByteArray(R"(],"later":1,"patches":[)"));
    EXPECT_TRUE(lines[4].endsWith("},"));
    EXPECT_EQ(lines[5],
              QByteArray(R"({"a\"b":{"k":2},"bass":false,"clean":false,"comment":"","crunch":false,)"
                         R"("date":0.0,"drive":false,"empty":false,"guitar":false,"hasUserIR":false,)"
                         R"("higain":false,"id":3,"loop":true,"modified":40.25,"name":"","rythm":false,)"
                         R"("solo":false,"version":"!NONE","zz":[1]})"));
    EXPECT_EQ(lines[6], QByteArray(R"(],"zebra":"z"})"));
    EXPECT_EQ(lines[7], QByteArray());
    expectSameValues(document);
}

TEST(LibraryJsonWriterTest, DatesReadBackExactlyAndStayFloatingPoint)
{
    // The whole numbers are here because they could be written like integers: 18446744073709551616
    // is 2^64, just past the unsigned range, and -9223372036854775808 is the lowest signed value.
    // The literal 9007199254740993.0 is already rounded to 9007199254740992 as a double. The last
    // four are the limits of the type, down to the smallest subnormal.
    const double cases[] = {0.0,
                            -0.0,
                            1.0,
                            -5.0,
                            12.5,
                            0.1,
                            1.0e-9,
                            1.0 / 3.0,
                            788918400.123,
                            9007199254740993.0,
                            18446744073709551616.0,
                            -9223372036854775808.0,
                            1.0e21,
                            1.0e300,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::lowest(),
                            std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::denorm_min()};
    for (const double date : cases) {
        RavloPatch patch;
        patch.date = date;
        const LibraryDocument document{{patch}, std::nullopt};
        expectSameValues(document);
        const auto back = LibraryDocument::read(LibraryJsonWriter::write(document));
        ASSERT_TRUE(back.has_value()) << date;
        // The bits are compared because 0.0 == -0.0 is true, so an ordinary comparison would not
        // notice a lost sign.
        EXPECT_EQ(std::bit_cast<quint64>(back->patches.at(0).date), std::bit_cast<quint64>(date)) << date;
    }
}

TEST(LibraryJsonWriterTest, ADateJsonCannotHoldIsWrittenAsZero)
{
    for (const double date :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        RavloPatch patch;
        patch.date = date;
        const LibraryDocument document{{patch}, std::nullopt};
        // The general writer has to turn these dates into a floating-point zero as well, or the
        // printed values would differ.
        expectSameValues(document);
        const auto back = LibraryDocument::read(LibraryJsonWriter::write(document));
        ASSERT_TRUE(back.has_value()) << date;
        EXPECT_EQ(back->patches.at(0).date, 0.0);
    }
}

// Random documents: texts of any UTF-16 units (surrogates alone or paired, controls, quotes),
// dates of any bit pattern, ids and flags of any value.
TEST(LibraryJsonWriterTest, RandomDocumentsReadBackAsTheGeneralWriterWrites)
{
    QRandomGenerator random(20261218);
    // Many of these units sit on a boundary: 0x7F and 0x80, then 0x7FF and 0x800, where the UTF-8
    // length grows, and the first and last units of the high and low surrogates with their
    // neighbours.
    const char16_t interesting[] = {0,      0x1F,   u'"',   u'\\',  u'/',   0x7F,   0x80,
                                    0x7FF,  0x800,  0xD7FF, 0xD800, 0xDBFF, 0xDC00, 0xDFFF,
                                    0xE000, 0xFFFD, 0xFFFE, 0xFFFF, u'a',   u'\n'};
    const auto text = [&] {
        QString t;
        const int length = random.bounded(12);
        for (int i = 0; i < length; ++i) {
            // About half of the units come from the list. Drawn from all 65536 values, a quote or
            // a backslash would hardly appear in strings of at most 11 units.
            const bool pick = random.bounded(2) == 0;
            t.append(QChar(pick ? interesting[random.bounded(int(std::size(interesting)))]
                                : char16_t(random.bounded(0x10000))));
        }
        return t;
    };
    for (int round = 0; round < 300; ++round) {
        LibraryDocument document;
        // Between 0 and 4 patches, so the short form of an empty list is tried as well.
        const int count = random.bounded(5);
        for (int i = 0; i < count; ++i) {
            RavloPatch patch;
            patch.id = random.generate64();
            patch.name = text();
            patch.comment = text();
            patch.version = text();
            // The bits are taken as they come, so an infinity or a NaN may turn up and has to be
            // written as zero.
            patch.date = std::bit_cast<double>(random.generate64());
            patch.hasUserIR = random.bounded(2);
            patch.guitar = random.bounded(2);
            patch.bass = random.bounded(2);
            patch.clean = random.bounded(2);
            patch.crunch = random.bounded(2);
            patch.drive = random.bounded(2);
            patch.higain = random.bounded(2);
            patch.rythm = random.bounded(2);
            patch.solo = random.bounded(2);
            patch.empty = random.bounded(2);
            document.patches.append(patch);
        }
        if (random.bounded(2)) {
            document.defaultPatch = random.generate64();
        }
        // Names the round in a failure message. With the fixed seed, the same round builds the
        // same document again.
        SCOPED_TRACE(round);
        expectSameValues(document);
    }
}

} // namespace
