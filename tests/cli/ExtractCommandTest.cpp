// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CliTestFixture.h"
#include "format/SPresetFile.h"
#include "support/PresetFileBuilder.h"

namespace {

// Runs the tool's extract command on a bank of three patches and checks the exit code, the streams
// and the output file. The cases cover a successful extraction, compared byte for byte with a file
// built separately, then bad indexes (exit code 2, message on stderr) and a truncated bank (exit
// code 1, messages on stdout). GoogleTest makes a new fixture for each test, so the bank and the
// temporary folder are not shared between tests.
class ExtractCommand : public CliTest
{
protected:
    // Declared before the bank, whose initializer adds it: members are initialized in the order of
    // declaration. The separators are set by hand so that the comparison also shows whether they
    // are carried over.
    PatchSpec lead = [] {
        PatchSpec p = PatchSpec::make(QStringLiteral("Lead"), 48, 96, 3);
        p.sep = 0x70;
        p.sep2 = 0x71;
        return p;
    }();
    // The header fields are given explicit values that must reappear in the extracted file. The
    // tail byte 0x3C must not: the expected file ends with 0xFF.
    QByteArray bank = PresetFileBuilder()
                          .fileTag(QByteArrayLiteral("TSRQ"))
                          .version(QByteArrayLiteral("1.4.0"))
                          .headerSep(0x09)
                          .filler(QByteArray(16, '\x5E'))
                          .add(PatchSpec::make(QStringLiteral("Clean"), 30))
                          .add(PatchSpec::make(QStringLiteral("Crunch"), 31, 8))
                          .add(lead)
                          .tailByte(0x3C)
                          .build();
};

TEST_F(ExtractCommand, WritesTheOnePatchFileAnExportWould)
{
    // Indexes count from 0, so 2 picks the third patch, "Lead".
    const CliResult r = runCli({QStringLiteral("extract"), write(QStringLiteral("bank.prst"), bank),
                                QStringLiteral("2"), path("lead.prst")});
    ASSERT_EQ(r.exitCode, 0) << r.describe().toStdString();
    // The one-patch file of the export: the bank's header fields, one patch renumbered to 0, and
    // the tail byte of a header read from a file.
    const QByteArray expected = PresetFileBuilder()
                                    .fileTag(QByteArrayLiteral("TSRQ"))
                                    .version(QByteArrayLiteral("1.4.0"))
                                    .headerSep(0x09)
                                    .filler(QByteArray(16, '\x5E'))
                                    .add(lead)
                                    .tailByte(0xFF)
                                    .build();
    const auto written = readBytes(path("lead.prst"));
    ASSERT_TRUE(written);
    // Compared as hex so that a mismatch prints readably.
    EXPECT_EQ(written->toHex(), expected.toHex());

    const auto file = SPresetFile::fromData(*written);
    ASSERT_TRUE(file);
    // An assertion that stops the test, since the checks below index the first element.
    ASSERT_EQ(file->patches.size(), 1);
    EXPECT_EQ(file->headerDesc.nbpatches, 1);
    EXPECT_EQ(file->patches[0].name, QStringLiteral("Lead"));
    EXPECT_EQ(file->patches[0].pos, 0);
    EXPECT_EQ(file->userIRs[0].getFirstUInt32(), 0u);
    // The impulse data follows the four bytes of the leading number, which the line above expects
    // to be 0 after renumbering.
    EXPECT_EQ(file->userIRs[0].data.mid(4), *lead.impulse);
}

TEST_F(ExtractCommand, IndexErrorsAreUsageErrors)
{
    const QString in = write(QStringLiteral("bank.prst"), bank);
    struct Case
    {
        QString index;
        const char* message;
    };
    // With three patches, 3 is the first index past the end and gets the range message. The
    // twenty-digit number exceeds the largest unsigned 64-bit value, 18446744073709551615, and is
    // reported like text that is no number at all.
    const Case cases[] = {
        {QStringLiteral("3"), "ravlo-prst extract: INDEX 3 is out of range: the file holds patches 0 to 2"},
        {QStringLiteral("99999999999999999999"),
         "ravlo-prst extract: INDEX must be a patch number from 0, not '99999999999999999999'"},
        {QStringLiteral("two"), "ravlo-prst extract: INDEX must be a patch number from 0, not 'two'"},
        {QStringLiteral("1.5"), "ravlo-prst extract: INDEX must be a patch number from 0, not '1.5'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index.toStdString());
        const CliResult r = runCli({QStringLiteral("extract"), in, c.index, path("out.prst")});
        EXPECT_EQ(r.exitCode, 2) << r.describe().toStdString();
        // Only the first line of stderr is compared; value(0) gives an empty string if there is
        // none, so the check fails instead of reading past the list.
        EXPECT_EQ(linesOf(r.err).value(0), QString::fromUtf8(c.message));
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_FALSE(QFile::exists(path("out.prst")));
    }
}

TEST_F(ExtractCommand, RefusedInput)
{
    // Keeps only the first 40 bytes of the bank. The index 0 is well formed, so the refusal comes
    // from the file's content.
    const CliResult r = runCli({QStringLiteral("extract"), write(QStringLiteral("cut.prst"), bank.left(40)),
                                QStringLiteral("0"), path("out.prst")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(linesOf(r.out), (QStringList{QStringLiteral("Wrong data size in HeaderPatchDesc"),
                                           QStringLiteral("Missing HeaderPatchDesc in data for index 1")}));
    // A refused bank must not leave an output file behind.
    EXPECT_FALSE(QFile::exists(path("out.prst")));
}

} // namespace
