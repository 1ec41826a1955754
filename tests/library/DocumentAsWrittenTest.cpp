// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/DocumentAsWritten.h"

#include "library/LibraryDocument.h"
#include "library/LibraryJsonReader.h"
#include "library/LibraryJsonWriter.h"

#include <QRandomGenerator>
#include <bit>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// What the check stands for, the slow way: the text reads plainly and writes back to itself.
bool readsAndWritesBack(const QByteArray& text)
{
    // An empty optional means the reader refused the text, so the && below stops before the
    // dereference. Comparing bytes rather than values is what makes the result strict: a date of
    // 12.50 reads without trouble but is written back as 12.5, and the answer is false.
    const auto read = LibraryJsonReader::read(text);
    return read && LibraryJsonWriter::write(*read) == text;
}

// Noncharacters (U+FDD0..U+FDEF, U+xFFFE, U+xFFFF) are sent the general way on purpose.
bool hasNoncharacter(const QByteArray& text)
{
    // Malformed UTF-8 decodes to U+FFFD, which is not a noncharacter, so broken bytes do not count
    // here. They are left to the comparison in readsAndWritesBack.
    const QString decoded = QString::fromUtf8(text);
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        char32_t c = decoded.at(i).unicode();
        if (decoded.at(i).isHighSurrogate() && i + 1 < decoded.size()) {
            // The index is not moved past the low half of a pair. The next round sees that half
            // alone, a value from 0xDC00 to 0xDFFF, which neither test below can match, so nothing
            // is counted by mistake.
            c = QChar::surrogateToUcs4(decoded.at(i), decoded.at(i + 1));
        }
        // The mask drops the plane and the lowest bit, so one comparison covers the last two code
        // points of each plane: 0x1FFFF & 0xFFFE is 0xFFFE and matches, while 0x10FFFD gives
        // 0xFFFC and does not.
        if ((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE) {
            return true;
        }
    }
    return false;
}

// The reference answer for the randomly changed texts. The second half is needed because a
// noncharacter may read and write back unchanged, yet the fast check is expected to say no to it.
bool expectedToHold(const QByteArray& text)
{
    return readsAndWritesBack(text) && !hasNoncharacter(text);
}

// Sets just the members that the callers vary and a fixed version. The flags, the comment and the
// time of change keep their defaults until a caller sets them.
RavloPatch recordOf(const QString& name, PatchId id, double date)
{
    RavloPatch p;
    p.name = name;
    p.id = id;
    p.date = date;
    p.version = QStringLiteral("1.0.0");
    return p;
}

// The documents of the fuzz corpus and a few more of the shapes this program writes.
QList<LibraryDocument> writtenDocuments()
{
    RavloPatch plain = recordOf(QStringLiteral("Big Lead"), 1234, 694224000.125);
    plain.guitar = true;
    // The name mixes one, two and four byte UTF-8 sequences. The id is the largest unsigned 64-bit
    // value, and the date is negative with a small magnitude.
    RavloPatch full = recordOf(QString::fromUtf8("\xC3\x89t\xC3\xA9 \xF0\x9F\x8E\xB8"),
                               18446744073709551615ULL, -0.000123456789);
    full.comment = QStringLiteral("line one\nline \"two\"\t\\ \x01\x1f\x7f");
    // The explicit length of 5 keeps the two NUL characters at the end. Without it the literal
    // would be read as a C string and stop at "1.2".
    full.version = QString::fromUtf8("1.2\0\0", 5);
    full.hasUserIR = full.higain = full.solo = true;
    full.modified = 694224000.375;
    // This id is 2^53 + 1, the first whole number a double cannot hold, so a path through floating
    // point would change it to 9007199254740992.
    RavloPatch placeholder = recordOf(QStringLiteral("Empty library"), 9007199254740993ULL, 0);
    placeholder.empty = true;
    RavloPatch whole = recordOf(QStringLiteral("Whole"), 0, 1e21);
    // Minus zero compares equal to zero but has its own written form, "-0.0", so the sign has to
    // survive reading and writing.
    whole.date = -0.0;
    // The list covers a chosen default patch, several patches without one, a lone empty patch, no
    // patches at all, and deleted entries. The lone empty patch is the one document here for which
    // the summary must set onlyAnEmptyPatch.
    return {
        LibraryDocument{{plain}, PatchId{1234}},
        LibraryDocument{{plain, full, placeholder, whole}, std::nullopt},
        LibraryDocument{{placeholder}, std::nullopt},
        LibraryDocument{},
        LibraryDocument{
            {plain, full}, PatchId{18446744073709551615ULL}, DeletedPatches({{77, 694224001.0}, {5, 1e-7}})},
    };
}

TEST(DocumentAsWrittenTest, HoldsForWhatTheWriterWritesAndTellsTheCount)
{
    for (const LibraryDocument& document : writtenDocuments()) {
        const QByteArray text = LibraryJsonWriter::write(document);
        SCOPED_TRACE(text.constData());
        DocumentAsWritten::Summary summary;
        ASSERT_TRUE(DocumentAsWritten::holds(text, &summary));
        EXPECT_EQ(summary.patches, document.patches.size());
        // The size is compared first, so front() is not reached for the document without patches.
        EXPECT_EQ(summary.onlyAnEmptyPatch, document.patches.size() == 1 && document.patches.front().empty);
    }
}

TEST(DocumentAsWrittenTest, HoldsForRandomValuesTheWriterWrites)
{
    // A fixed seed gives the same documents on each run, so a failure can be repeated.
    QRandomGenerator random(2027);
    const auto text = [&] {
        QString t;
        // The upper bound is exclusive: lengths run from 0 to 11, and empty strings take part.
        const int length = random.bounded(12);
        for (int i = 0; i < length; ++i) {
            if (random.bounded(8) == 0) {
                // The result lies between 0x10000 and 0x1FFEF, short of the noncharacters U+1FFFE
                // and U+1FFFF, which the check would refuse even though the writer wrote them.
                const char32_t c = 0x10000 + random.bounded(0xFFF0);
                t.append(QChar::highSurrogate(c));
                t.append(QChar::lowSurrogate(c));
            } else {
                // Half of these draws are ASCII, which makes quotes, backslashes and control
                // characters frequent. The others end below 0xFDD0, where the first noncharacters
                // begin. Surrogates without a partner are possible too, and the writer turns them
                // into a question mark.
                char16_t c = char16_t(random.bounded(random.bounded(2) ? 0x80 : 0xFDD0));
                t.append(QChar(c));
            }
        }
        return t;
    };
    for (int round = 0; round < 400; ++round) {
        LibraryDocument document;
        const int count = random.bounded(5);
        for (int i = 0; i < count; ++i) {
            RavloPatch p = recordOf(text(), random.generate64(), 0);
            p.comment = text();
            p.version = text();
            // A pattern with all exponent bits set is an infinity or a NaN, for which JSON has no
            // number, so it is drawn again. Subnormal values and numbers of any size stay in.
            do {
                p.date = std::bit_cast<double>(random.generate64());
            } while (!std::isfinite(p.date));
            // About half of the records keep the default time of change, so records are written
            // both with and without the "modified" member. The bound is a double, so the value
            // drawn usually has a fraction.
            if (random.bounded(2)) {
                p.modified = random.bounded(1e9);
            }
            p.bass = random.bounded(2);
            p.empty = random.bounded(2);
            document.patches.append(p);
        }
        // The id is drawn independently of the patches, so it need not belong to one of them. The
        // check looks at the written form and not at whether the default patch exists.
        if (random.bounded(2)) {
            document.defaultPatch = random.generate64();
        }
        const QByteArray written = LibraryJsonWriter::write(document);
        SCOPED_TRACE(written.constData());
        ASSERT_TRUE(DocumentAsWritten::holds(written));
    }
}

// One text with the expected answer. The label identifies the case in test output, and the answer
// is written by hand instead of being computed.
struct WrittenTextCase
{
    const char* what;
    QByteArray text;
    bool holds;
};

// GoogleTest finds this overload through the argument's type and prints the label in place of the
// raw bytes of the struct.
void PrintTo(const WrittenTextCase& c, std::ostream* os)
{
    *os << c.what;
}

class DocumentAsWrittenTextTest : public testing::TestWithParam<WrittenTextCase>
{};

TEST_P(DocumentAsWrittenTextTest, HoldsExactlyWhenTheTextWritesBackToItself)
{
    const WrittenTextCase& c = GetParam();
    // This tests the table before the check itself: a wrong expected answer shows up here with its
    // own message, so it is not mistaken for an error in DocumentAsWritten. The next line still
    // runs if this one fails.
    EXPECT_EQ(readsAndWritesBack(c.text) && !hasNoncharacter(c.text), c.holds) << "the case itself is wrong";
    EXPECT_EQ(DocumentAsWritten::holds(c.text), c.holds) << c.text.constData();
}

// The members stand in name order without spaces, as the writer puts them. The cases below find
// their place by searching for pieces such as "12.5" or ",\"drive\"", so a change here must keep
// those pieces present.
const QByteArray kWrittenPatch =
    R"({"bass":false,"clean":false,"comment":"","crunch":false,"date":12.5,"drive":false,)"
    R"("empty":false,"guitar":true,"hasUserIR":false,"higain":false,"id":7,"name":"Lead",)"
    R"("rythm":false,"solo":false,"version":"1.0.0"})";

// The start has to end with a comma, since the "patches" member is appended directly. With the
// defaults the result is three lines: the opening with the default patch, the record, and the
// closing brackets.
QByteArray writtenDocument(const QByteArray& patch = kWrittenPatch,
                           const QByteArray& start = R"({"defaultPatch":7,)")
{
    return start + "\"patches\":[\n" + patch + "\n]}\n";
}

// Replaces the first match and leaves the rest of the record alone. The two pieces may differ in
// length: exchanging 12.5 for 1e+21 gives a longer record. The expectation reports a piece that is
// no longer found.
QByteArray patchWith(const QByteArray& replaced, const QByteArray& by)
{
    QByteArray text = kWrittenPatch;
    const qsizetype at = text.indexOf(replaced);
    EXPECT_GE(at, 0) << replaced.constData();
    return text.replace(at, replaced.size(), by);
}

// Many of the refused texts are valid JSON with the same values and differ just in form: a space,
// 12.50 for 12.5, an escaped letter. Others hold a value that cannot be kept, such as the id
// 18446744073709551616, one above the 64-bit maximum. An empty "deleted" list is refused because
// the writer leaves that member out when there are no entries. A case expected to hold needs the
// exact bytes of the writer.
INSTANTIATE_TEST_SUITE_P(
    Texts, DocumentAsWrittenTextTest,
    testing::Values(
        WrittenTextCase{"as written", writtenDocument(), true},
        WrittenTextCase{
            "two patches",
            writtenDocument(kWrittenPatch + ",\n" + patchWith("\"id\":7", "\"id\":18446744073709551615")),
            true},
        WrittenTextCase{"no line break at the end", writtenDocument().chopped(1), false},
        WrittenTextCase{"a space after a comma", writtenDocument(patchWith(",\"drive\"", ", \"drive\"")),
                        false},
        WrittenTextCase{"patches on one line", writtenDocument(kWrittenPatch + "," + kWrittenPatch), false},
        WrittenTextCase{"no patch",
                        R"({"defaultPatch":null,"patches":[]})"
                        "\n",
                        true},
        WrittenTextCase{"no patch, with a line break inside",
                        R"({"defaultPatch":null,"patches":[)"
                        "\n]}\n",
                        false},
        WrittenTextCase{"members in another order",
                        writtenDocument(kWrittenPatch, R"({"patches":[)"
                                                       "\n" +
                                                           kWrittenPatch + "\n],\"defaultPatch\":7}\n"),
                        false},
        WrittenTextCase{"no default patch member",
                        "{" + writtenDocument().mid(QByteArray(R"({"defaultPatch":7,)").size()), false},
        WrittenTextCase{"a deleted entry",
                        writtenDocument(kWrittenPatch, R"({"defaultPatch":7,"deleted":[)"
                                                       "\n"
                                                       R"({"id":3,"time":5.0})"
                                                       "\n],"),
                        true},
        WrittenTextCase{"deleted, empty",
                        writtenDocument(kWrittenPatch, R"({"defaultPatch":7,"deleted":[],)"), false},
        WrittenTextCase{"integer date", writtenDocument(patchWith("12.5", "12")), false},
        WrittenTextCase{"whole date as written", writtenDocument(patchWith("12.5", "12.0")), true},
        WrittenTextCase{"date in a longer form", writtenDocument(patchWith("12.5", "12.50")), false},
        WrittenTextCase{"upper-case exponent", writtenDocument(patchWith("12.5", "1.25E1")), false},
        WrittenTextCase{"exponent as written", writtenDocument(patchWith("12.5", "1e+21")), true},
        WrittenTextCase{"negative zero", writtenDocument(patchWith("12.5", "-0.0")), true},
        WrittenTextCase{"a date too large", writtenDocument(patchWith("12.5", "1e400")), false},
        WrittenTextCase{"leading zero in the id", writtenDocument(patchWith("\"id\":7", "\"id\":07")), false},
        WrittenTextCase{"id beyond 64 bits",
                        writtenDocument(patchWith("\"id\":7", "\"id\":18446744073709551616")), false},
        WrittenTextCase{"negative id", writtenDocument(patchWith("\"id\":7", "\"id\":-7")), false},
        WrittenTextCase{"modified as written",
                        writtenDocument(patchWith(",\"name\"", ",\"modified\":3.5,\"name\"")), true},
        WrittenTextCase{"modified as an integer",
                        writtenDocument(patchWith(",\"name\"", ",\"modified\":3,\"name\"")), false},
        WrittenTextCase{"an unknown member",
                        writtenDocument(patchWith(",\"name\"", ",\"nickname\":1,\"name\"")), false},
        WrittenTextCase{"an unknown document member",
                        writtenDocument(kWrittenPatch, R"({"collections":[],"defaultPatch":7,)"), false},
        WrittenTextCase{"a member missing", writtenDocument(patchWith(",\"solo\":false", "")), false},
        WrittenTextCase{"escapes as written",
                        writtenDocument(patchWith("\"Lead\"", R"("q\" \\ \n\t\b\f\r \u0001\u001f")")), true},
        WrittenTextCase{"an escaped slash", writtenDocument(patchWith("\"Lead\"", R"("a\/b")")), false},
        WrittenTextCase{"an escaped letter", writtenDocument(patchWith("\"Lead\"", R"("\u0041")")), false},
        WrittenTextCase{"an upper-case escape", writtenDocument(patchWith("\"Lead\"", R"("\u001F")")), false},
        WrittenTextCase{"a line break as \\u000a", writtenDocument(patchWith("\"Lead\"", R"("\u000a")")),
                        false},
        WrittenTextCase{"raw UTF-8",
                        writtenDocument(patchWith(
                            "\"Lead\"", "\"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB8 \xF4\x8F\xBF\xBD\"")),
                        true},
        WrittenTextCase{"a noncharacter", writtenDocument(patchWith("\"Lead\"", "\"\xEF\xBF\xBF\"")), false},
        WrittenTextCase{"an overlong form", writtenDocument(patchWith("\"Lead\"", "\"\xC0\xAF\"")), false},
        WrittenTextCase{"an encoded surrogate", writtenDocument(patchWith("\"Lead\"", "\"\xED\xA0\x80\"")),
                        false},
        WrittenTextCase{"a raw control character", writtenDocument(patchWith("\"Lead\"", "\"a\tb\"")), false},
        WrittenTextCase{"a string cut short", writtenDocument(kWrittenPatch.left(60)), false},
        WrittenTextCase{"nothing", QByteArray(), false},
        WrittenTextCase{"trailing bytes", writtenDocument() + "x", false}));

// Byte changes of written documents: the check never says yes where writing back would differ,
// and never says no where it would not.
TEST(DocumentAsWrittenTest, AgreesWithWritingBackOnChangedBytes)
{
    QRandomGenerator random(77);
    // Mostly bytes that matter to the format: separators, brackets, digits, number signs, letters
    // of true, false and null, and pieces of multi-byte UTF-8. Uniformly random bytes would seldom
    // produce a text that is almost right.
    static constexpr char kBytes[] = " \n\t\",:\\{}[]0123456789.eE+-utfanl\x7f\xc3\xa9\xef\xbf";
    // Counts the changed texts that still hold. Without a lower limit on it, a check that refused
    // everything could agree in nearly all rounds.
    int holding = 0;
    for (const LibraryDocument& written : writtenDocuments()) {
        const QByteArray original = LibraryJsonWriter::write(written);
        for (int round = 0; round < 3000; ++round) {
            QByteArray text = original;
            const int changes = 1 + random.bounded(2);
            for (int i = 0; i < changes; ++i) {
                // The position may equal the size, so an insertion can also append. That is why
                // the replacement below tests the bound first, while removing at the end changes
                // nothing.
                const qsizetype at = random.bounded(text.size() + 1);
                // One is subtracted to leave out the terminating NUL of the literal.
                const char byte = kBytes[random.bounded(int(sizeof kBytes - 1))];
                switch (random.bounded(3)) {
                case 0:
                    if (at < text.size()) {
                        text[at] = byte;
                    }
                    break;
                case 1:
                    text.insert(at, byte);
                    break;
                default:
                    text.remove(at, 1);
                }
            }
            // Computed for each text, because a change may be harmless: a byte can be replaced by
            // itself, or a second change can undo the first.
            const bool expect = expectedToHold(text);
            holding += expect ? 1 : 0;
            ASSERT_EQ(DocumentAsWritten::holds(text), expect) << text.constData();
        }
    }
    // Some changes keep the written form (a digit of a name, true for false): both sides are tried.
    EXPECT_GT(holding, 100);
}

// A document large enough to be checked in parts on several threads: a change anywhere, the
// places where the parts meet included, is found as in a small one.
TEST(DocumentAsWrittenTest, ALargeDocumentIsCheckedWholeInItsParts)
{
    LibraryDocument document;
    for (int i = 0; i < 20000; ++i) {
        RavloPatch p = recordOf(QStringLiteral("Patch %1").arg(i), 1000000 + quint64(i), 820657661.309 + i);
        p.comment = QStringLiteral("A comment of some length for patch %1").arg(i);
        document.patches.append(p);
    }
    const QByteArray original = LibraryJsonWriter::write(document);
    // Keeps the premise of the test: 4 << 20 is 4194304 bytes, about 210 for each of the 20000
    // records. If records became much shorter, the test would stop here instead of quietly trying
    // a small document.
    ASSERT_GT(original.size(), 4 << 20);
    DocumentAsWritten::Summary summary;
    ASSERT_TRUE(DocumentAsWritten::holds(original, &summary));
    EXPECT_EQ(summary.patches, 20000);
    EXPECT_FALSE(summary.onlyAnEmptyPatch);
    QRandomGenerator random(5);
    for (int part = 1; part < 8; ++part) {
        // Around each eighth, where the parts start: a line break of a separator and its neighbours.
        const qsizetype near = original.indexOf('\n', original.size() * part / 8);
        // In the unchanged text these five places hold the closing brace, the comma, the line
        // break, the opening brace and the first quote of the next record.
        for (const qsizetype at : {near - 2, near - 1, near, near + 1, near + 2}) {
            // Some of these changes leave the text as it was, for example a line break put over
            // the line break. The expected answer therefore comes from the slow way and is not
            // simply false.
            for (const char byte : {' ', '\n', ',', '{', 'x'}) {
                QByteArray changed = original;
                if (random.bounded(2)) {
                    changed[at] = byte;
                } else {
                    changed.insert(at, byte);
                }
                SCOPED_TRACE(at);
                EXPECT_EQ(DocumentAsWritten::holds(changed), expectedToHold(changed)) << byte;
            }
        }
    }
    // A patch object removed keeps the form: one fewer counted.
    QByteArray shorter = original;
    // The removed range starts at the line break before one record and ends just before the next
    // line break, so it takes the record with its trailing comma. The comma of the record before
    // then joins directly to the following record.
    const qsizetype from = shorter.indexOf("\n{", shorter.size() / 2);
    const qsizetype to = shorter.indexOf("\n{", from + 1);
    shorter.remove(from, to - from);
    // The same summary object is used again, so the count of 20000 from the first call has to be
    // replaced and not added to.
    ASSERT_TRUE(DocumentAsWritten::holds(shorter, &summary));
    EXPECT_EQ(summary.patches, 19999);
}

} // namespace
