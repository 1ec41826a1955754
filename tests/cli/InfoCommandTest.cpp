// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CliTestFixture.h"
#include "format/PatchWriter.h"
#include "format/SPresetFile.h"
#include "support/PresetFileBuilder.h"

#include <QUrl>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Runs the info command on preset files built in memory and checks what it prints as JSON and as
// text. Patch specs go through PresetFileBuilder into bytes, write puts these in a file, and
// runCli hands back the exit code and both output streams. Expected values are either worked out
// by hand for one small patch or taken from SPresetFile and PatchWriter applied to the same bytes.
// A wrong checksum is reported with exit code 0, while a file that cannot be read gives exit code
// 1.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values) {
        out.append(static_cast<char>(v));
    }
    return out;
}

// A patch whose identifiers are known by hand: tag 01 02 03 04, size 22, name AB, parameters
// 10 20, IR of size 7 holding 05 00 00 00 AA BB CC.
PatchSpec knownPatch()
{
    PatchSpec p;
    p.tag = bytes({1, 2, 3, 4});
    p.nameField = QByteArrayLiteral("AB");
    p.params = bytes({0x10, 0x20});
    p.irData = bytes({5, 0, 0, 0, 0xAA, 0xBB, 0xCC});
    p.irTag = QByteArrayLiteral("RISU");
    p.sep = 0x31;
    p.sep2 = 0x32;
    return p;
}

// Parameter bytes that put the identifier above 2^53, where a double would lose it.
PatchSpec highIdPatch()
{
    // Name and parameters are replaced below, so what remains from make is its tag, its separators
    // and the absence of a user IR. The JSON test relies on these: tag 4d524150, sep 1, sep2 2,
    // irSize 0.
    PatchSpec p = PatchSpec::make(QString(), 0);
    p.nameField = QByteArrayLiteral("High");
    p.params = QByteArray(8, '\xFF') + bytes({0x12, 0x34});
    p.pos = 9;
    return p;
}

class InfoCommand : public CliTest
{
protected:
    // Version, separator, filler and tail byte are set explicitly, so the expected JSON does not
    // lean on the builder's defaults. The order of the two patches fixes their index in the
    // output.
    QByteArray bank = PresetFileBuilder()
                          .fileTag(QByteArrayLiteral("TSRP"))
                          .version(QByteArrayLiteral("1.0.2"))
                          .headerSep(0x05)
                          .filler(QByteArray(16, '\xAB'))
                          .add(knownPatch())
                          .add(highIdPatch())
                          .tailByte(0x3C)
                          .build();
};

TEST_F(InfoCommand, JsonHoldsEveryFieldWithExactIdentifiers)
{
    const CliResult r = runCli({QStringLiteral("info"), QStringLiteral("--json"), write("bank.prst", bank)});
    ASSERT_EQ(r.exitCode, 0) << r.describe().toStdString();
    EXPECT_TRUE(r.err.isEmpty());
    const json actual = json::parse(r.out.toStdString());

    const auto file = SPresetFile::fromData(bank);
    ASSERT_TRUE(file);
    const SPatch& high = file->patches[1];
    const quint64 highId = high.simpleHash();
    // Without this guard a change to the patch bytes could bring the identifier into the range a
    // double holds exactly, and the precision checks at the end would prove nothing.
    ASSERT_GT(highId, quint64(1) << 53);

    const quint16 checksum = PatchWriter::calcChecksum(bank.left(bank.size() - 2));
    // Raw byte fields are expected as lowercase hex: the tag TSRP is 54 53 52 50, and pm0 is the
    // version text 1.0.2 byte by byte. The hand-made patch has irNumber 5 from IR data starting 05
    // 00 00 00. Its id and contentId differ by 0x4241, the name bytes A (0x41) and B (0x42) read
    // low byte first; for the second patch contentId is likewise the hash taken with an empty
    // name.
    const json expected = {
        {"header",
         {{"tsrp", "54535250"},
          {"size", bank.size() - 11},
          {"pm0", "312e302e32"},
          {"version", "1.0.2"},
          {"sep", 5},
          {"nbpatches", 2},
          {"filler", "abababababababababababababababab"}}},
        {"patches",
         {{{"index", 0},
           {"name", "AB"},
           {"mrap", "01020304"},
           {"size", 22},
           {"sep", 0x31},
           {"pos", 0},
           {"sep2", 0x32},
           {"dataLength", 2},
           {"hasUserIR", true},
           {"irSize", 7},
           {"irNumber", 5},
           {"id", 0x04CFDBEBULL},
           {"contentId", 0x04CF99AAULL}},
          {{"index", 1},
           {"name", "High"},
           {"mrap", "4d524150"},
           {"size", 30},
           {"sep", 1},
           {"pos", 9},
           {"sep2", 2},
           {"dataLength", 10},
           {"hasUserIR", false},
           {"irSize", 0},
           {"irNumber", 0},
           {"id", highId},
           {"contentId", high.simpleHash(QString())}}}},
        {"tailBit", 0x3C},
        {"checksum", checksum},
        {"computedChecksum", checksum},
    };
    EXPECT_EQ(actual, expected) << actual.dump(2);
    // Above 2^53 the number must be an exact unsigned integer in the text.
    EXPECT_TRUE(actual["patches"][1]["id"].is_number_unsigned());
    // The comparison of whole documents is not enough here, because nlohmann compares a float with
    // an integer as doubles and would accept a rounded identifier. The digits are therefore also
    // looked for in the raw output.
    EXPECT_NE(r.out.indexOf(QByteArray::number(highId)), -1);
}

TEST_F(InfoCommand, ComputedChecksumCoversTheBytesUpToTheTailOnly)
{
    const QByteArray good = PresetFileBuilder().addSynthetic(4).build();
    // Same patch as the good file, so both agree up to the tail byte. The added text after the
    // checksum would change the computed value if the command summed the file to its end.
    const QByteArray wrong =
        PresetFileBuilder().addSynthetic(4).wrongChecksum().trailing("tail junk").build();
    const quint16 right = PatchWriter::calcChecksum(good.left(good.size() - 2));

    const CliResult r =
        runCli({QStringLiteral("info"), QStringLiteral("--json"), write("wrong.prst", wrong)});
    ASSERT_EQ(r.exitCode, 0) << r.describe().toStdString();
    const json j = json::parse(r.out.toStdString());
    EXPECT_EQ(j["computedChecksum"].get<int>(), right);
    EXPECT_NE(j["checksum"].get<int>(), right);
    // The last three bytes of the good file are the tail byte and the two checksum bytes, so this
    // is the tail's offset in both files. The stored checksum is low byte first: bytes 34 12 read
    // as 0x1234.
    const qsizetype tail = good.size() - 3;
    EXPECT_EQ(j["checksum"].get<int>(),
              static_cast<quint8>(wrong[tail + 1]) | (static_cast<quint8>(wrong[tail + 2]) << 8));
}

TEST_F(InfoCommand, SummaryNamesVersionCountChecksumAndEachPatch)
{
    PatchSpec odd = PatchSpec::make(QString(), 4);
    // Eight bytes: ESC, the three characters [2J and Boom. Sent raw, this sequence clears a
    // terminal's screen.
    odd.nameField = QByteArray("\x1b[2JBoom", 8); // a name that would drive the terminal
    const QByteArray file = PresetFileBuilder().add(knownPatch()).add(odd).build();
    const CliResult r = runCli({QStringLiteral("info"), write("bank.prst", file)});
    ASSERT_EQ(r.exitCode, 0) << r.describe().toStdString();
    const QStringList lines = linesOf(r.out);
    EXPECT_TRUE(lines.contains(QStringLiteral("Firmware version: 1.2.3"))) << r.describe().toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Patches: 2")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Tail byte: 0xff")));
    // Four hex digits padded with zeros, so a checksum of 0xab is expected as 00ab.
    const QString sum = QStringLiteral("%1").arg(PatchWriter::calcChecksum(file.left(file.size() - 2)), 4, 16,
                                                 QLatin1Char('0'));
    EXPECT_TRUE(lines.contains(QStringLiteral("Checksum: 0x%1 (correct)").arg(sum)));

    // If no row matches, value(0) gives an empty string, so the checks below fail instead of
    // reading past the list.
    const QString first = lines.filter(QStringLiteral(" AB ")).value(0);
    EXPECT_TRUE(first.trimmed().startsWith(QStringLiteral("0 "))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("#5, 7 bytes")));
    // The row ends with the identifier in decimal: 0x04CFDBEB is 80731115.
    EXPECT_TRUE(first.endsWith(QString::number(0x04CFDBEBULL)));
    const QString second = lines.filter(QStringLiteral("Boom")).value(0);
    EXPECT_TRUE(second.contains(QStringLiteral("\\x1b[2JBoom"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("none")));
    // The escaped form above could be printed next to the raw one, so the whole output is searched
    // for an ESC byte.
    EXPECT_EQ(r.out.indexOf('\x1b'), -1);

    const CliResult wrong =
        runCli({QStringLiteral("info"),
                write("wrong.prst", PresetFileBuilder().addSynthetic(1).wrongChecksum().build())});
    ASSERT_EQ(wrong.exitCode, 0);
    EXPECT_EQ(linesOf(wrong.out)
                  .filter(QStringLiteral("Checksum: "))
                  .value(0)
                  .contains(QStringLiteral("(wrong, computed 0x")),
              true)
        << wrong.describe().toStdString();
}

TEST_F(InfoCommand, RefusedInputPrintsTheReadersLinesAndExitsWithOne)
{
    // Sixty bytes end inside the first patch, which is why the reader's second line names index 0.
    const QByteArray cut = PresetFileBuilder().addSynthetic(2).build().left(60);
    // With --json a refusal still prints the same plain lines on standard output, not a JSON
    // document.
    for (const bool asJson : {false, true}) {
        QStringList arguments{QStringLiteral("info")};
        if (asJson) {
            arguments << QStringLiteral("--json");
        }
        const CliResult r = runCli(arguments << write("cut.prst", cut));
        EXPECT_EQ(r.exitCode, 1) << r.describe().toStdString();
        EXPECT_EQ(linesOf(r.out), (QStringList{QStringLiteral("Wrong data size in Patch data"),
                                               QStringLiteral("Missing Patch content in data for index 0")}));
        EXPECT_TRUE(r.err.isEmpty());
    }
    const QString missing = path("missing.prst");
    const CliResult r = runCli({QStringLiteral("info"), missing});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(linesOf(r.out),
              QStringList{QStringLiteral("Could not open ") + QUrl::fromLocalFile(missing).toString()});
}

} // namespace
