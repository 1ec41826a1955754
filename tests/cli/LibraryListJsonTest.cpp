// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `library list --json` prints the document as the library reads it, whichever way the tool gets
// there: a document in the form this program writes is handed on as it is, any other is decoded
// and written out again; both must give the same bytes and the same refusals.
#include "CliTestFixture.h"
#include "library/LibraryDocument.h"
#include "library/LibraryJsonWriter.h"

#include <QDir>

namespace {

// Members not set here keep the defaults of RavloPatch; callers switch on just what their case
// needs, such as guitar, modified, empty or extra.
RavloPatch listedRecord(const QString& name, PatchId id, double date)
{
    RavloPatch p;
    p.name = name;
    p.id = id;
    p.date = date;
    p.version = QStringLiteral("1.2.3");
    p.comment = QStringLiteral("comment of %1").arg(name);
    return p;
}

QByteArray written(const LibraryDocument& document)
{
    return LibraryJsonWriter::write(document);
}

// Big enough for the check to split the text into parts.
QByteArray largeWrittenDocument()
{
    LibraryDocument document;
    for (int i = 0; i < 12000; ++i) {
        // Ids count down from the largest 64-bit value, so patch 0 has 18446744073709551615 and
        // patch 11999 has 18446744073709539616. Neighbours this large collapse into one value if
        // they ever pass through a double. The quotes in the name make the writer escape them.
        RavloPatch p = listedRecord(QStringLiteral("Patch %1 \"x\"").arg(i),
                                    18446744073709551615ULL - quint64(i), 820657661.309 + i);
        p.guitar = i % 3 == 0;
        // Set on every fifth patch, so the text holds records both with and without a modified
        // date.
        if (i % 5 == 0) {
            p.modified = 820657700.5 + i;
        }
        document.patches.append(p);
    }
    // The id of patch 0, so the default refers to a patch that is in the list.
    document.defaultPatch = 18446744073709551615ULL;
    return written(document);
}

// A case carries no expected outcome: the test works it out by reading the same text in process.
struct ListedCase
{
    const char* what;
    QByteArray text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ListedCase. Without it a failure would show the object's raw bytes instead of the case's name.
void PrintTo(const ListedCase& c, std::ostream* os)
{
    *os << c.what;
}

// CliTest already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class LibraryListJson : public CliTest, public testing::WithParamInterface<ListedCase>
{};

TEST_P(LibraryListJson, PrintsTheDocumentAsTheLibraryReadsIt)
{
    const QString library = path(QStringLiteral("library"));
    ASSERT_TRUE(QDir().mkpath(library));
    const QByteArray& text = GetParam().text;
    ASSERT_FALSE(writeBytes(library, QStringLiteral("ravlolibrary.json"), text).isEmpty());
    const CliResult result = runCli({QStringLiteral("library"), QStringLiteral("list"),
                                     QStringLiteral("--json"), QStringLiteral("--library"), library});
    ASSERT_TRUE(result.started);
    std::string error;
    // This reading decides which branch applies: text it refuses must be refused by the tool too,
    // with nothing on standard output. The wording in error is not compared.
    const auto read = LibraryDocument::read(text, &error);
    if (!read) {
        EXPECT_EQ(result.exitCode, 1) << result.describe().toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << result.out.left(200).constData();
        EXPECT_TRUE(result.err.contains("the library document of")) << result.err.constData();
    } else {
        // An empty library is stored as one empty patch and listed without it.
        const LibraryDocument listed = read->count() > 0 ? *read : LibraryDocument{};
        EXPECT_EQ(result.exitCode, 0) << result.describe().toStdString();
        // The tool's output is the document's text plus one line break of its own.
        const QByteArray expected = listed.toJsonText() + "\n";
        // Sizes are compared first, and the bytes inside EXPECT_TRUE, so that a mismatch in the
        // 12,000-patch case prints two numbers and 400 bytes rather than both documents.
        EXPECT_EQ(result.out.size(), expected.size());
        EXPECT_TRUE(result.out == expected) << result.out.left(400).constData();
    }
    // Listing never changes the library's folder.
    EXPECT_EQ(QDir(library).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{QStringLiteral("ravlolibrary.json")});
    // Text in another form must also stay as it was: listing may print it rewritten but not save
    // it so.
    EXPECT_EQ(readBytes(QDir(library).filePath(QStringLiteral("ravlolibrary.json"))), text);
}

RavloPatch emptyPlaceholder()
{
    // The id is 2^53 + 1, which a double would round to 9007199254740992.
    RavloPatch p = listedRecord(QStringLiteral("Empty library"), 9007199254740993ULL, 694224000.125);
    p.empty = true;
    return p;
}

// The second name mixes two-byte and four-byte UTF-8 with a control character that JSON must
// escape, and its date is a negative zero. Several cases below are made from this text by
// replacing "Lead", the default patch or the largest id. QByteArray::replace leaves the text alone
// when nothing matches, so after a change here those patterns must still occur, or such a case
// silently repeats the first one.
const QByteArray kWrittenTwo =
    written(LibraryDocument{{listedRecord(QStringLiteral("Lead"), 1234, 694224000.125),
                             listedRecord(QString::fromUtf8("\xC3\x89t\xC3\xA9 \xF0\x9F\x8E\xB8 \x01"),
                                          18446744073709551615ULL, -0.0)},
                            PatchId{1234},
                            DeletedPatches({{77, 694224001.0}})});

INSTANTIATE_TEST_SUITE_P(
    Documents, LibraryListJson,
    testing::Values(
        ListedCase{"as written, the largest id, a delete", kWrittenTwo},
        ListedCase{"as written, 12,000 patches", largeWrittenDocument()},
        ListedCase{"as written, no patch", written(LibraryDocument{})},
        ListedCase{"as written, one empty patch (an empty library)",
                   written(LibraryDocument{{emptyPlaceholder()}, std::nullopt})},
        ListedCase{"an empty patch among others",
                   written(LibraryDocument{{emptyPlaceholder(), listedRecord(QStringLiteral("B"), 2, 1.5)},
                                           std::nullopt})},
        ListedCase{
            "unknown members",
            [] {
                LibraryDocument document{{listedRecord(QStringLiteral("Lead"), 1234, 5.5)}, std::nullopt};
                // Values in extra are given as JSON text, which is why the string "red" below
                // carries its own quotes.
                document.extra.set("collections", R"([{"id":1,"name":"Gig","patches":[1234]}])");
                document.patches.front().extra.set("colour", "\"red\"");
                return written(document);
            }()},
        ListedCase{
            "written by another program (spaces, another order)",
            R"({ "patches" : [ {"id":18446744073709551615,"name":"Lead","hasUserIR":true,"comment":"c",)"
            R"("version":"1.0.0","date":12,"guitar":true,"bass":false,"clean":false,"crunch":false,)"
            R"("drive":false,"higain":false,"rythm":false,"solo":true,"empty":false} ], "defaultPatch" : null })"},
        ListedCase{"as written but for an escaped slash",
                   QByteArray(kWrittenTwo).replace("\"Lead\"", R"("Le\/ad")")},
        ListedCase{"as written but for a noncharacter",
                   QByteArray(kWrittenTwo).replace("\"Lead\"", "\"\xEF\xBF\xBF\"")},
        ListedCase{"as written but without the last line break", kWrittenTwo.chopped(1)},
        ListedCase{"a default patch given as text",
                   QByteArray(kWrittenTwo).replace("\"defaultPatch\":1234", "\"defaultPatch\":\"1234\"")},
        ListedCase{"cut short", kWrittenTwo.left(kWrittenTwo.size() / 2)},
        ListedCase{"no patches member", QByteArrayLiteral("{\"defaultPatch\":5}")},
        ListedCase{"an id beyond 64 bits",
                   QByteArray(kWrittenTwo).replace("18446744073709551615", "18446744073709551616")},
        ListedCase{"a broken patch in the middle of a large document", [] {
                       QByteArray text = largeWrittenDocument();
                       // The search starts five eighths into the text, so a long run of valid
                       // patches lies before the damage and another after it.
                       const qsizetype at = text.indexOf("\"solo\":", text.size() * 5 / 8);
                       // Seven bytes replace seven: only the colon becomes an equals sign, and the
                       // length and all other offsets stay the same.
                       return text.replace(at, 7, "\"solo\"=");
                   }()}));

} // namespace
