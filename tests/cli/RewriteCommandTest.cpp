// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CliTestFixture.h"
#include "format/SPresetFile.h"
#include "support/PresetFileBuilder.h"

namespace {

// Builds preset files with chosen flaws or details, runs `rewrite` on them and compares the bytes
// it leaves with the bytes expected. Well-formed input must come back unchanged. Input whose
// positions, header size or checksum are off must come back as the same bank built without those
// flaws. When the input cannot be used or the output cannot be written, the exit code is 1 and
// there must be no output file.
class RewriteCommand : public CliTest
{};

TEST_F(RewriteCommand, WellFormedFilesComeBackByteForByte)
{
    PatchSpec shortIR = PatchSpec::make(QStringLiteral("Short IR"), 9);
    shortIR.irData = QByteArray(2, '\x44');
    // The cases carry details that a rewrite could lose by tidying up: tail bytes 0x00 and 0x81, a
    // name outside Latin-1 and a version with NUL bytes. The length 5 is passed along with
    // "2.0\0\0" because QByteArray would otherwise stop at the first NUL and keep three bytes.
    const QByteArray files[] = {
        PresetFileBuilder().addSynthetic(99, 60, 200).build(),
        PresetFileBuilder().addSynthetic(1).tailByte(0x00).build(),
        PresetFileBuilder()
            .add(PatchSpec::make(QStringLiteral(u"Fuzz ⚡"), 33, 17))
            .add(shortIR)
            .tailByte(0x81)
            .version(QByteArray("2.0\0\0", 5))
            .build(),
    };
    for (const QByteArray& original : files) {
        const QString in = write(QStringLiteral("in.prst"), original);
        const CliResult r = runCli({QStringLiteral("rewrite"), in, path("out.prst")});
        ASSERT_EQ(r.exitCode, 0) << r.describe().toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        // A missing output reads as an empty array, which fails the comparison instead of
        // dereferencing an empty optional. From the second case on, out.prst already exists, so
        // overwriting is covered too.
        EXPECT_EQ(readBytes(path("out.prst")).value_or(QByteArray()).toHex(), original.toHex());
    }
}

TEST_F(RewriteCommand, RepairsWhatTheWriterRecomputes)
{
    PatchSpec moved = PatchSpec::make(QStringLiteral("Moved"), 20, 12);
    // These three fields are set only in the odd file. The clean one describes the same patch
    // without them, so none of these values may survive the rewrite.
    moved.pos = 40;
    moved.irNumber = 77;
    moved.directoryOffset = 3;
    const QByteArray odd = PresetFileBuilder()
                               .add(PatchSpec::make(QStringLiteral("First"), 10))
                               .add(moved)
                               .headerSize(1)
                               .tailByte(0x12)
                               .wrongChecksum()
                               .trailing("xyz")
                               .build();
    // The tail byte 0x12 is in both files and so has to be kept, while the header size, the wrong
    // checksum and the trailing "xyz" must go.
    const QByteArray clean = PresetFileBuilder()
                                 .add(PatchSpec::make(QStringLiteral("First"), 10))
                                 .add(PatchSpec::make(QStringLiteral("Moved"), 20, 12))
                                 .tailByte(0x12)
                                 .build();
    const CliResult r =
        runCli({QStringLiteral("rewrite"), write(QStringLiteral("odd.prst"), odd), path("out.prst")});
    ASSERT_EQ(r.exitCode, 0) << r.describe().toStdString();
    EXPECT_EQ(readBytes(path("out.prst")).value_or(QByteArray()).toHex(), clean.toHex());
}

TEST_F(RewriteCommand, InPlace)
{
    PatchSpec moved = PatchSpec::make(QStringLiteral("Moved"), 20);
    // Makes the input differ from the expected result, so a command that left the file untouched
    // would fail.
    moved.pos = 5;
    const QString file = write(QStringLiteral("bank.prst"), PresetFileBuilder().add(moved).build());
    // With one path for both, the input has to be read completely before the output replaces it.
    const CliResult r = runCli({QStringLiteral("rewrite"), file, file});
    ASSERT_EQ(r.exitCode, 0) << r.describe().toStdString();
    EXPECT_EQ(readBytes(file).value_or(QByteArray()),
              PresetFileBuilder().add(PatchSpec::make(QStringLiteral("Moved"), 20)).build());
}

TEST_F(RewriteCommand, FailuresWriteNothing)
{
    struct Case
    {
        const char* what;
        QByteArray in;
        QString out;
        QStringList lines;
    };
    const Case cases[] = {
        {"no patch",
         PresetFileBuilder().build(),
         path("out.prst"),
         {QStringLiteral("Incoherent presets to be created")}},
        {"unreadable input",
         PresetFileBuilder().addSynthetic(1).build().left(20),
         path("out.prst"),
         {QStringLiteral("Wrong data size in HeaderDesc"), QStringLiteral("Could not decode HeaderDesc")}},
        {"output folder missing",
         PresetFileBuilder().addSynthetic(1).build(),
         path("no/such/out.prst"),
         {QStringLiteral("File write error")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CliResult r =
            runCli({QStringLiteral("rewrite"), write(QStringLiteral("in.prst"), c.in), c.out});
        EXPECT_EQ(r.exitCode, 1) << r.describe().toStdString();
        EXPECT_EQ(linesOf(r.out), c.lines);
        // The cases share a folder, so this also shows that no earlier case left an out.prst
        // behind.
        EXPECT_FALSE(QFile::exists(c.out));
    }
}

} // namespace
