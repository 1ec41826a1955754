// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/LibraryJsonReader.h"

#include "library/LibraryDocument.h"
#include "library/LibraryJsonWriter.h"

#include <QRandomGenerator>
#include <bit>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// The general reader's result, or nothing where it refuses the text.
std::optional<LibraryDocument> generalRead(const QByteArray& text)
{
    try {
        // Passing both ends of the buffer makes the parser see the whole text, even past a NUL
        // byte. Syntax errors and the json exceptions fromJson throws for unsuitable values both
        // end up as nullopt; any other exception would escape and fail the test.
        return LibraryDocument::fromJson(json::parse(text.constData(), text.constData() + text.size()));
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

// Every value the document holds, dates bit for bit.
void expectSameDocument(const LibraryDocument& a, const LibraryDocument& b)
{
    EXPECT_EQ(a.defaultPatch, b.defaultPatch);
    // Stops before the loop indexes b with a's size. It leaves only this helper, so the calling
    // test goes on.
    ASSERT_EQ(a.patches.size(), b.patches.size());
    for (qsizetype i = 0; i < a.patches.size(); ++i) {
        const RavloPatch& p = a.patches.at(i);
        const RavloPatch& q = b.patches.at(i);
        EXPECT_TRUE(p == q) << i;
        // The id, the empty flag and the date are compared on their own, so the check does not
        // depend on what operator== covers.
        EXPECT_EQ(p.id, q.id) << i;
        EXPECT_EQ(p.empty, q.empty) << i;
        // Comparing doubles with == would let 0.0 pass for -0.0; comparing the bits does not.
        EXPECT_EQ(std::bit_cast<quint64>(p.date), std::bit_cast<quint64>(q.date)) << i;
    }
}

// A patch object with the members in the order given, one of them replaceable.
QByteArray patchText(const QByteArray& replaced = {}, const QByteArray& with = {})
{
    QByteArray text =
        R"({"id":7,"name":"Lead","hasUserIR":true,"comment":"c","version":"1.0.0","date":12.5,"guitar":true,)"
        R"("bass":false,"clean":false,"crunch":false,"drive":false,"higain":false,"rythm":false,"solo":true,)"
        R"("empty":false})";
    if (!replaced.isEmpty()) {
        // Only the first match is replaced. That is why "7" is enough to change the id: it comes
        // before any other 7 in the text. A longer key such as "solo":true is needed where a short
        // one would hit an earlier member.
        const qsizetype at = text.indexOf(replaced);
        if (at < 0) {
            // A key that matches nothing would leave the patch intact and the case would silently
            // test the wrong text, so it is reported as a failure.
            ADD_FAILURE() << "no " << replaced.constData() << " in the patch";
            return text;
        }
        text.replace(at, replaced.size(), with);
    }
    return text;
}

QByteArray documentText(const QByteArray& patch, const QByteArray& defaultPatch = "7")
{
    // Both arguments are spliced in as raw JSON, so a case can pass a quoted default, a number out
    // of range or a patch list with a trailing comma.
    return R"({"defaultPatch":)" + defaultPatch + R"(,"patches":[)" + patch + "]}";
}

// How the two readers must divide a text between them. There is no value for a text that the plain
// reader takes and the general one refuses, so such a text fails the test whatever the case
// expects.
enum class Expect
{
    plain,   // the plain reader takes it, with the general reader's values
    general, // the plain reader leaves it to the general reader, which takes it
    refused, // both refuse it
};

struct TextCase
{
    const char* what;
    QByteArray text;
    Expect expect;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of TextCase.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.what;
}

class LibraryJsonReaderTextTest : public testing::TestWithParam<TextCase>
{};

TEST_P(LibraryJsonReaderTextTest, AgreesWithTheGeneralReader)
{
    const TextCase& c = GetParam();
    // The plain reader is called directly here, so a text it should leave alone cannot be hidden
    // by the general reader stepping in.
    const auto plain = LibraryJsonReader::read(c.text);
    const auto general = generalRead(c.text);
    EXPECT_EQ(plain.has_value(), c.expect == Expect::plain) << c.text.constData();
    EXPECT_EQ(general.has_value(), c.expect != Expect::refused) << c.text.constData();
    if (plain && general) {
        expectSameDocument(*plain, *general);
    }
    // Through the document's own entry point the text reads as the general reader reads it.
    const auto read = LibraryDocument::read(c.text);
    // Has to stop the test on a mismatch, because general is dereferenced below when only read has
    // been checked.
    ASSERT_EQ(read.has_value(), general.has_value());
    if (read) {
        expectSameDocument(*read, *general);
    }
}

// The members of patchText in exactly the reverse order, with each flag inverted, so a reader that
// assigned values by position or kept a stale flag would be caught. It also brings the id 0, empty
// strings and a negative integer date.
const QByteArray kAllMembersReordered =
    R"({"empty":true,"solo":false,"rythm":true,"higain":true,"drive":true,"crunch":true,"clean":true,)"
    R"("bass":true,"guitar":false,"date":-3,"version":"","comment":"","hasUserIR":false,"name":"","id":0})";

// Number cases sit on the edges of their types: 18446744073709551615 is the last valid id and
// 18446744073709551616 is refused as an id but only left to the general reader as a default patch.
// As a date, a larger integer is fine, since it becomes a double: 9007199254740993 turns into
// 9007199254740992. The -0 date passes only if both readers give zero the same sign. The spacing
// case can replace commas and colons blindly because no string in patchText contains one.
INSTANTIATE_TEST_SUITE_P(
    Texts, LibraryJsonReaderTextTest,
    testing::Values(
        TextCase{"plain", documentText(patchText()), Expect::plain},
        TextCase{"no patches", R"({"defaultPatch":null,"patches":[]})", Expect::plain},
        TextCase{"no default patch", R"({"patches":[)" + patchText() + "]}", Expect::plain},
        TextCase{"space everywhere",
                 " \r\n\t{ \"patches\" : [ " + patchText().replace(",", " ,\n ").replace(":", "\t: ") +
                     " ] , \"defaultPatch\" : null } \n",
                 Expect::plain},
        TextCase{"members in another order", documentText(kAllMembersReordered), Expect::plain},
        TextCase{"two patches", documentText(patchText() + "," + patchText("7", "18446744073709551615")),
                 Expect::plain},
        TextCase{
            "escapes",
            documentText(patchText(R"("Lead")", R"("q\" b\\ s\/ \b\f\n\r\t \u00e9\u20AC \ud83c\uDF38")")),
            Expect::plain},
        TextCase{"escaped nul", documentText(patchText(R"("Lead")", R"("a\u0000b")")), Expect::plain},
        TextCase{"raw UTF-8",
                 documentText(patchText(R"("Lead")",
                                        "\"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB8 \xF4\x8F\xBF\xBF\"")),
                 Expect::plain},
        TextCase{"integer date", documentText(patchText("12.5", "5")), Expect::plain},
        TextCase{"negative zero date", documentText(patchText("12.5", "-0")), Expect::plain},
        TextCase{"exponent date", documentText(patchText("12.5", "1E2")), Expect::plain},
        TextCase{"signed exponent date", documentText(patchText("12.5", "-2.5e-3")), Expect::plain},
        TextCase{"date beyond 64 bits", documentText(patchText("12.5", "18446744073709551617")),
                 Expect::plain},
        TextCase{"date below 64 bits", documentText(patchText("12.5", "-9223372036854775809")),
                 Expect::plain},
        TextCase{"date rounded from an integer", documentText(patchText("12.5", "9007199254740993")),
                 Expect::plain},
        TextCase{"another member", documentText(patchText("\"solo\"", "\"x\":[1,{}],\"solo\"")),
                 Expect::general},
        TextCase{"another top-level member", R"({"x":1,"patches":[)" + patchText() + "]}", Expect::general},
        TextCase{"member twice", documentText(patchText("\"solo\":true", "\"solo\":true,\"solo\":false")),
                 Expect::general},
        TextCase{"byte order mark", "\xEF\xBB\xBF" + documentText(patchText()), Expect::general},
        TextCase{"negative default patch", documentText(patchText(), "-1"), Expect::general},
        TextCase{"fractional default patch", documentText(patchText(), "1.5"), Expect::general},
        TextCase{"text default patch", documentText(patchText(), "\"7\""), Expect::general},
        TextCase{"default patch beyond 64 bits", documentText(patchText(), "18446744073709551616"),
                 Expect::general},
        TextCase{"date beyond the largest double", documentText(patchText("12.5", "1e400")), Expect::refused},
        TextCase{"date below the smallest double", documentText(patchText("12.5", "1e-400")),
                 Expect::general},
        TextCase{"missing member", documentText(patchText(",\"solo\":true", "")), Expect::refused},
        TextCase{"no patches member", R"({"defaultPatch":null})", Expect::refused},
        TextCase{"patches not an array", R"({"patches":{}})", Expect::refused},
        TextCase{"patch not an object", R"({"patches":[1]})", Expect::refused},
        TextCase{"negative id", documentText(patchText("\"id\":7", "\"id\":-7")), Expect::refused},
        TextCase{"fractional id", documentText(patchText("\"id\":7", "\"id\":7.0")), Expect::refused},
        TextCase{"id beyond 64 bits", documentText(patchText("\"id\":7", "\"id\":18446744073709551616")),
                 Expect::refused},
        TextCase{"id with a leading zero", documentText(patchText("\"id\":7", "\"id\":07")), Expect::refused},
        TextCase{"number as a flag", documentText(patchText("\"solo\":true", "\"solo\":1")), Expect::refused},
        TextCase{"flag glued to text", documentText(patchText("\"solo\":true", "\"solo\":truex")),
                 Expect::refused},
        TextCase{"number as a name", documentText(patchText(R"("Lead")", "5")), Expect::refused},
        TextCase{"text as a date", documentText(patchText("12.5", "\"12.5\"")), Expect::refused},
        TextCase{"date without digits after the point", documentText(patchText("12.5", "12.")),
                 Expect::refused},
        TextCase{"date with a plus sign", documentText(patchText("12.5", "+12")), Expect::refused},
        TextCase{"lone escaped high surrogate", documentText(patchText(R"("Lead")", R"("\ud83c x")")),
                 Expect::refused},
        TextCase{"lone escaped low surrogate", documentText(patchText(R"("Lead")", R"("\udf38")")),
                 Expect::refused},
        TextCase{"bad escape", documentText(patchText(R"("Lead")", R"("\x41")")), Expect::refused},
        TextCase{"short unicode escape", documentText(patchText(R"("Lead")", R"("\u00e")")), Expect::refused},
        TextCase{"raw control character", documentText(patchText(R"("Lead")", "\"a\tb\"")), Expect::refused},
        TextCase{"overlong UTF-8", documentText(patchText(R"("Lead")", "\"\xC0\x80\"")), Expect::refused},
        TextCase{"UTF-8 surrogate", documentText(patchText(R"("Lead")", "\"\xED\xA0\x80\"")),
                 Expect::refused},
        TextCase{"UTF-8 beyond U+10FFFF", documentText(patchText(R"("Lead")", "\"\xF4\x90\x80\x80\"")),
                 Expect::refused},
        TextCase{"cut UTF-8", documentText(patchText(R"("Lead")", "\"\xE2\x82\"")), Expect::refused},
        TextCase{"lone continuation byte", documentText(patchText(R"("Lead")", "\"\x80\"")), Expect::refused},
        TextCase{"text after the document", documentText(patchText()) + " x", Expect::refused},
        TextCase{"cut document", documentText(patchText()).chopped(2), Expect::refused},
        TextCase{"trailing comma", documentText(patchText() + ","), Expect::refused},
        TextCase{"empty text", QByteArray(), Expect::refused}),
    [](const testing::TestParamInfo<TextCase>& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "UTF-8 surrogate"
        // becomes UTF_8_surrogate. Names must be unique within the suite, so two cases may not
        // differ in punctuation alone.
        std::string name;
        for (const char c : std::string(info.param.what)) {
            // The cast is needed because isalnum is undefined for negative char values.
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// Whatever this program writes, the plain reader reads back to the same values.
TEST(LibraryJsonReaderTest, ReadsEveryDocumentThisProgramWrites)
{
    // The fixed seed makes each run build the same documents, so a failing round can be repeated.
    QRandomGenerator random(1812);
    const auto text = [&] {
        QString t;
        // The upper bound is exclusive: 0 to 9 characters, so empty strings occur too. A
        // supplementary character takes two QChars, so the string can be longer than length.
        const int length = random.bounded(10);
        for (int i = 0; i < length; ++i) {
            // Mostly characters of the first plane, some supplementary ones as pairs.
            if (random.bounded(8) == 0) {
                // Covers 0x10000 to 0x10FFFF, the whole range that needs a surrogate pair.
                const char32_t c = 0x10000 + random.bounded(0x100000);
                t.append(QChar::highSurrogate(c));
                t.append(QChar::lowSurrogate(c));
            } else {
                // Control characters and NUL are in this range as well, so the writer has to
                // escape them and the reader has to undo it.
                char16_t c = char16_t(random.bounded(0x10000));
                // A lone surrogate has no valid UTF-8 form and could not survive the round trip.
                // Its place goes to a quote or a backslash, which would otherwise be rare and
                // which JSON must escape.
                if (QChar::isSurrogate(c)) {
                    c = random.bounded(2) ? u'"' : u'\\';
                }
                t.append(QChar(c));
            }
        }
        return t;
    };
    for (int round = 0; round < 300; ++round) {
        LibraryDocument document;
        const int count = random.bounded(4);
        for (int i = 0; i < count; ++i) {
            RavloPatch patch;
            patch.id = random.generate64();
            patch.name = text();
            patch.comment = text();
            patch.version = text();
            do {
                // Random bits reach every exponent, subnormal numbers included, which evenly
                // spread values would hardly ever do. JSON has no form for infinity or NaN, so
                // those patterns are drawn again.
                patch.date = std::bit_cast<double>(random.generate64());
            } while (!std::isfinite(patch.date));
            patch.hasUserIR = random.bounded(2);
            patch.solo = random.bounded(2);
            patch.empty = random.bounded(2);
            document.patches.append(patch);
        }
        // About half of the documents keep no default patch. The id is drawn freely and need not
        // belong to a patch, as neither writing nor reading is expected to look it up.
        if (random.bounded(2)) {
            document.defaultPatch = random.generate64();
        }
        SCOPED_TRACE(round);
        // There is no fallback to the general reader here: a document the plain reader declines
        // fails the test even if its JSON is valid.
        const auto back = LibraryJsonReader::read(LibraryJsonWriter::write(document));
        ASSERT_TRUE(back.has_value());
        expectSameDocument(*back, document);
    }
}

} // namespace
