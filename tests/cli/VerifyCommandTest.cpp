// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CliTestFixture.h"
#include "support/PresetFileBuilder.h"

#include <QUrl>

namespace {

// Runs `verify` and compares its exit status and its complete list of output lines. A valid file
// gives 0 and one line with the patch count and checksum, and everything else gives 1 and the
// reason. The expected checksums are read from the end of files built here, so no fixed values
// need changing when the builder does.
class VerifyCommand : public CliTest
{};

TEST_F(VerifyCommand, ExitStatusAndVerdictLine)
{
    struct Case
    {
        const char* what;
        QByteArray file;
        int exitCode;
        QStringList lines; // "%1" stands for the path
    };
    const QByteArray good = PresetFileBuilder().addSynthetic(3).build();
    // The checksum is the last two bytes, low byte first: 0x34 0x12 gives 0x1234, and smaller
    // values are padded to four digits, as in 0x00ab. The casts to quint8 matter where char is
    // signed, as a byte such as 0x80 would otherwise turn negative and spoil the OR.
    const QString sum = QStringLiteral("0x%1").arg(static_cast<quint8>(good[good.size() - 2]) |
                                                       (static_cast<quint8>(good[good.size() - 1]) << 8),
                                                   4, 16, QLatin1Char('0'));
    // Bytes after the checksum leave the verdict and the sum as they were. For the cut file the
    // error names the place one byte ahead of the checksum: if the whole file had 100 bytes, the
    // offset would be 97.
    const Case cases[] = {
        {"well formed", good, 0, {QStringLiteral("%1: valid, 3 patches, checksum ") + sum}},
        {"extra bytes after the checksum",
         PresetFileBuilder().addSynthetic(3).trailing("zz").build(),
         0,
         {QStringLiteral("%1: valid, 3 patches, checksum ") + sum}},
        {"cut",
         good.left(good.size() - 1),
         1,
         {QStringLiteral("Error with tail in data at offset %1").arg(good.size() - 3),
          QStringLiteral("%1: not a valid preset file")}},
        {"not a preset file",
         QByteArray("hello"),
         1,
         {QStringLiteral("Wrong data size in HeaderDesc"), QStringLiteral("Could not decode HeaderDesc"),
          QStringLiteral("%1: not a valid preset file")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = write(QStringLiteral("file.prst"), c.file);
        const CliResult r = runCli({QStringLiteral("verify"), file});
        EXPECT_EQ(r.exitCode, c.exitCode) << r.describe().toStdString();
        QStringList expected;
        for (const QString& line : c.lines) {
            // Only lines that still hold a placeholder get the path, since arg() on a string
            // without one changes nothing and logs a warning.
            expected << (line.contains(QStringLiteral("%1")) ? line.arg(file) : line);
        }
        EXPECT_EQ(linesOf(r.out), expected);
        EXPECT_TRUE(r.err.isEmpty());
    }
}

TEST_F(VerifyCommand, WrongChecksumSaysWhatItHoldsAndWhatItShouldBe)
{
    const QByteArray good = PresetFileBuilder().addSynthetic(2).build();
    // Both files come from the same calls apart from the checksum, so the value stored in the good
    // one is what the command must compute for the bad one.
    const QByteArray bad = PresetFileBuilder().addSynthetic(2).wrongChecksum().build();
    auto stored = [](const QByteArray& f) {
        return QStringLiteral("0x%1").arg(static_cast<quint8>(f[f.size() - 2]) |
                                              (static_cast<quint8>(f[f.size() - 1]) << 8),
                                          4, 16, QLatin1Char('0'));
    };
    const QString file = write(QStringLiteral("bad.prst"), bad);
    const CliResult r = runCli({QStringLiteral("verify"), file});
    EXPECT_EQ(r.exitCode, 1);
    // The three values go into a single arg() call, which replaces them in one pass, so a path
    // that contains "%2" would not be filled in by mistake.
    EXPECT_EQ(linesOf(r.out),
              QStringList{
                  QStringLiteral("%1: wrong checksum %2, expected %3").arg(file, stored(bad), stored(good))});
}

TEST_F(VerifyCommand, UnreadableFile)
{
    // A folder, and a device that would never stop giving bytes.
    QStringList targets{path("missing.prst"), dir.path()};
    // Added only where the device exists, because the test would otherwise just repeat the missing
    // file.
    if (QFile::exists(QStringLiteral("/dev/zero"))) {
        targets << QStringLiteral("/dev/zero");
    }
    for (const QString& target : targets) {
        const CliResult r = runCli({QStringLiteral("verify"), target});
        EXPECT_EQ(r.exitCode, 1);
        // The whole output is this one line, without the "not a valid preset file" verdict that
        // unreadable contents get.
        EXPECT_EQ(linesOf(r.out),
                  QStringList{QStringLiteral("Could not open ") + QUrl::fromLocalFile(target).toString()});
    }
}

} // namespace
