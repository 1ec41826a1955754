// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CliTestFixture.h"
#include "support/PresetFileBuilder.h"

#include <QRandomGenerator>

namespace {

// Checks how the program answers the command line itself, apart from what each command computes. A
// wrong call gives exit code 2, a reason on standard error and nothing on standard output. Help
// gives 0 and goes to standard output. A well-formed call on damaged data must end with 0 or 1,
// however strange the bytes are.
class Usage : public CliTest
{};

TEST_F(Usage, WrongCommandLinesExitWithTwoAndSayWhyOnStandardError)
{
    const QString file = write(QStringLiteral("bank.prst"), PresetFileBuilder().addSynthetic(1).build());
    // The bank is a readable one, so the refusals come from the arguments: no command, an unknown
    // one, too few or too many operands, an unknown option, and a patch index that is not a
    // number.
    const QList<QStringList> lines = {
        {},
        {QStringLiteral("frobnicate")},
        {QStringLiteral("info")},
        {QStringLiteral("info"), file, file},
        {QStringLiteral("info"), QStringLiteral("--bogus"), file},
        {QStringLiteral("verify")},
        {QStringLiteral("rewrite"), file},
        {QStringLiteral("extract"), file, QStringLiteral("0")},
        {QStringLiteral("extract"), file, QStringLiteral("x"), path("out.prst")},
    };
    for (const QStringList& arguments : lines) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const CliResult r = runCli(arguments);
        EXPECT_EQ(r.exitCode, 2) << r.describe().toStdString();
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST_F(Usage, HelpGoesToStandardOutput)
{
    const CliResult all = runCli({QStringLiteral("--help")});
    EXPECT_EQ(all.exitCode, 0);
    for (const char* command : {"info", "verify", "rewrite", "extract"}) {
        // The two spaces before the name and the one after it match a row of the command list,
        // such as "  info ", and not the name inside a longer word.
        EXPECT_NE(all.out.indexOf(QByteArray("  ") + command + ' '), -1) << command;
    }
    const CliResult info = runCli({QStringLiteral("info"), QStringLiteral("--help")});
    EXPECT_EQ(info.exitCode, 0);
    // value(0) yields an empty string when nothing was printed, so that case fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(linesOf(info.out).value(0), QStringLiteral("Usage: ravlo-prst info [--json] FILE"));
}

TEST_F(Usage, NoInputCrashesIt)
{
    // Hostile files: random bytes, counts and sizes at their limits. Every command ends with
    // success or a refusal, never a crash.
    QRandomGenerator random(20261218);
    QList<QByteArray> files;
    for (int i = 0; i < 4; ++i) {
        // The length is 1 to 399, as the upper bound is exclusive. Only whole 32-bit words are
        // filled: of 399 bytes 99 words, or 396 bytes, are random and the last three stay zero.
        QByteArray noise(static_cast<qsizetype>(random.bounded(1, 400)), '\0');
        random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
        files << noise;
    }
    PatchSpec huge = PatchSpec::make(QStringLiteral("Huge"), 4, 4);
    huge.sizeField = 0xFFFFFFFFu;
    files << PresetFileBuilder().add(huge).build();
    // Cleared so that the second file has only the IR size at its limit, and each field is tried
    // alone.
    huge.sizeField.reset();
    huge.irSizeField = 0xFFFFFFFFu;
    files << PresetFileBuilder().add(huge).build();
    files << PresetFileBuilder().patchCount(65535).addSynthetic(2).build();
    files << QByteArray();
    for (const QByteArray& bytes : files) {
        const QString in = write(QStringLiteral("in.prst"), bytes);
        for (const QStringList& arguments :
             QList<QStringList>{{QStringLiteral("info"), in},
                                {QStringLiteral("info"), QStringLiteral("--json"), in},
                                {QStringLiteral("verify"), in},
                                {QStringLiteral("rewrite"), in, path("out.prst")},
                                {QStringLiteral("extract"), in, QStringLiteral("0"), path("one.prst")}}) {
            const CliResult r = runCli(arguments);
            // Without a started process the checks on crash and exit code would say nothing about
            // the command.
            ASSERT_TRUE(r.started);
            EXPECT_FALSE(r.crashed) << arguments.join(QLatin1Char(' ')).toStdString();
            // Exit code 2 is left out on purpose: these command lines are correct, so only the
            // file can be the cause of a refusal.
            EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 1) << r.describe().toStdString();
        }
    }
}

} // namespace
