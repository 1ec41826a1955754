// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CliRunner.h"
#include "support/PresetFileBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the tool's merge command on small banks in a temporary directory and compares the file it
// writes, byte for byte, with a bank put together by PresetFileBuilder. Inputs go through write(),
// the output comes back through read(), and the first command argument after "merge" is the
// output, followed by the inputs in order. The tests cover the order of patches, the source of the
// header and an output that is also an input. They also check that refused runs leave no output
// file and tell failures at run time (exit 1) from wrong usage (exit 2).
class MergeCommand : public ::testing::Test
{
protected:
    QTemporaryDir dir;

    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Returns the full path, ready to be used as a command argument. The file closes when this
    // function returns, so its bytes are on disk before the tool is started.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. A failed or short write is recorded and the test goes on.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return file.fileName();
    }

    // A missing file reads as empty bytes, so comparing it with an expected bank fails without a
    // separate check for existence.
    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// The builder numbers each block by its place in the file it builds, as the writer does.
PatchSpec patchSpec(const QString& name, int params, int ir, unsigned seed)
{
    return PatchSpec::make(name, params, ir, seed);
}

TEST_F(MergeCommand, WritesOneBankOfEveryPatchInOrderUnderTheFirstFilesHeader)
{
    // The five patches differ in name, sizes and seed, so one that is swapped, cut or repeated
    // changes the bytes of the result.
    const PatchSpec a1 = patchSpec(QStringLiteral("A one"), 30, 0, 1);
    const PatchSpec a2 = patchSpec(QStringLiteral("A two"), 40, 16, 2);
    const PatchSpec b1 = patchSpec(QStringLiteral("B one"), 21, 8, 3);
    const PatchSpec b2 = patchSpec(QStringLiteral("B two"), 50, 0, 4);
    const PatchSpec c1 = patchSpec(QStringLiteral("C one"), 25, 64, 5);
    const QString a = write(QStringLiteral("a.prst"), PresetFileBuilder()
                                                          .fileTag(QByteArrayLiteral("TSRP"))
                                                          .version(QByteArrayLiteral("1.2.3"))
                                                          .headerSep(0x07)
                                                          .filler(QByteArray(16, '\x5A'))
                                                          .add(a1)
                                                          .add(a2)
                                                          .build());
    // Each header field set here differs from a.prst, and the tail byte is 0x00, so anything taken
    // from the second file would show in the output.
    const QString b = write(QStringLiteral("b.prst"), PresetFileBuilder()
                                                          .fileTag(QByteArrayLiteral("OTHR"))
                                                          .version(QByteArrayLiteral("2.0.0"))
                                                          .headerSep(0x09)
                                                          .tailByte(0x00)
                                                          .add(b1)
                                                          .add(b2)
                                                          .build());
    const QString c = write(QStringLiteral("c.prst"), PresetFileBuilder().add(c1).build());

    const CliResult result = runCli({QStringLiteral("merge"), path(QStringLiteral("out.prst")), a, b, c});
    ASSERT_EQ(result.exitCode, 0) << result.describe().toStdString();

    // What a content export of these five slots writes: the first file's header fields, every
    // block renumbered to its new place, tail byte 0xFF.
    const QByteArray expected = PresetFileBuilder()
                                    .fileTag(QByteArrayLiteral("TSRP"))
                                    .version(QByteArrayLiteral("1.2.3"))
                                    .headerSep(0x07)
                                    .filler(QByteArray(16, '\x5A'))
                                    .add(a1)
                                    .add(a2)
                                    .add(b1)
                                    .add(b2)
                                    .add(c1)
                                    .build();
    // Comparing whole files checks header, order and numbering at once. "B one", first in its own
    // file, must carry the number of the third place here.
    EXPECT_EQ(read(QStringLiteral("out.prst")), expected);
}

TEST_F(MergeCommand, OneWellFormedFileComesBackByteForByte)
{
    // With a single input there is nothing to reorder or renumber, so merge must act as an exact
    // copy, here of a bank of 99 patches.
    const QByteArray bank = PresetFileBuilder().addSynthetic(99).build();
    const CliResult result = runCli({QStringLiteral("merge"), path(QStringLiteral("out.prst")),
                                     write(QStringLiteral("bank.prst"), bank)});
    ASSERT_EQ(result.exitCode, 0) << result.describe().toStdString();
    EXPECT_EQ(read(QStringLiteral("out.prst")), bank);
}

TEST_F(MergeCommand, TheHeaderComesFromTheFirstPatchNotAnEmptyFirstFile)
{
    // A bank with a header but no patch. It is passed both first and last, so its tag "EMPT" must
    // not win by position, and it must add nothing to the one patch in between.
    const QString none =
        write(QStringLiteral("none.prst"), PresetFileBuilder().fileTag(QByteArrayLiteral("EMPT")).build());
    const PatchSpec p = patchSpec(QStringLiteral("Only"), 30, 0, 9);
    const QString one = write(QStringLiteral("one.prst"),
                              PresetFileBuilder().fileTag(QByteArrayLiteral("REAL")).add(p).build());
    const CliResult result =
        runCli({QStringLiteral("merge"), path(QStringLiteral("out.prst")), none, one, none});
    ASSERT_EQ(result.exitCode, 0) << result.describe().toStdString();
    EXPECT_EQ(read(QStringLiteral("out.prst")),
              PresetFileBuilder().fileTag(QByteArrayLiteral("REAL")).add(p).build());
}

TEST_F(MergeCommand, TheOutputMayBeOneOfTheInputs)
{
    const PatchSpec p1 = patchSpec(QStringLiteral("One"), 30, 0, 1);
    const PatchSpec p2 = patchSpec(QStringLiteral("Two"), 30, 12, 2);
    const QString a = write(QStringLiteral("a.prst"), PresetFileBuilder().add(p1).build());
    const QString b = write(QStringLiteral("b.prst"), PresetFileBuilder().add(p2).build());
    // The first a is the output, the second an input. This works only if the inputs are read
    // before the output is opened for writing; truncating a.prst first would lose "One".
    const CliResult result = runCli({QStringLiteral("merge"), a, a, b});
    ASSERT_EQ(result.exitCode, 0) << result.describe().toStdString();
    EXPECT_EQ(read(QStringLiteral("a.prst")), PresetFileBuilder().add(p1).add(p2).build());
}

TEST_F(MergeCommand, RefusesInputsItCannotUseAndWritesNothing)
{
    const QString good = write(QStringLiteral("good.prst"), PresetFileBuilder().addSynthetic(2).build());
    const QString junk = write(QStringLiteral("junk.prst"), QByteArrayLiteral("not a bank"));
    const QString empty = write(QStringLiteral("empty.prst"), PresetFileBuilder().build());
    const QString missing = path(QStringLiteral("missing.prst"));
    const QString out = path(QStringLiteral("out.prst"));

    // Each row gives the exact standard output and says whether standard error must speak of "no
    // patch". The flag is compared both ways, so the first two rows also require that this message
    // is absent.
    struct Case
    {
        const char* label;
        QStringList inputs;
        QByteArray stdoutText;
        bool mentionsNoPatch;
    };
    // A good file stands before the missing one and after the junk one: one usable input does not
    // save the merge, wherever it stands. In the last row both files can be read, but together
    // they hold no patch to write.
    const Case cases[] = {
        {"unreadable", {good, missing}, ("Could not open file://" + missing + "\n").toUtf8(), false},
        {"not a preset file",
         {junk, good},
         "Wrong data size in HeaderDesc\nCould not decode HeaderDesc\n",
         false},
        {"no patch at all", {empty, empty}, QByteArray(), true},
    };
    // The rows share one output path, and nothing removes it in between. It must therefore stay
    // absent after each run, or the later rows would fail as well.
    for (const Case& c : cases) {
        const CliResult result = runCli(QStringList{QStringLiteral("merge"), out} + c.inputs);
        EXPECT_EQ(result.exitCode, 1) << c.label << "\n" << result.describe().toStdString();
        EXPECT_EQ(result.out, c.stdoutText) << c.label;
        EXPECT_EQ(result.err.contains("no patch"), c.mentionsNoPatch) << c.label;
        EXPECT_FALSE(QFile::exists(out)) << c.label;
    }
}

TEST_F(MergeCommand, AFailedWriteIsReported)
{
    const QString good = write(QStringLiteral("good.prst"), PresetFileBuilder().addSynthetic(2).build());
    const CliResult result =
        runCli({QStringLiteral("merge"), path(QStringLiteral("no/such/out.prst")), good});
    EXPECT_EQ(result.exitCode, 1) << result.describe().toStdString();
    EXPECT_EQ(result.out, QByteArray("File write error\n"));
}

TEST_F(MergeCommand, NeedsAnOutputAndAtLeastOneInput)
{
    // First no argument at all, then an output without an input. Both are usage errors, so the
    // exit code is 2, unlike the 1 for inputs that are given but cannot be used.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("merge")},
          QStringList{QStringLiteral("merge"), path(QStringLiteral("out.prst"))}}) {
        const CliResult result = runCli(arguments);
        EXPECT_EQ(result.exitCode, 2) << result.describe().toStdString();
        EXPECT_TRUE(result.err.contains("merge")) << result.describe().toStdString();
    }
    // The second call did name an output, so this shows that the arguments are refused before the
    // file is created.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("out.prst"))));

    const CliResult help = runCli({QStringLiteral("--help")});
    EXPECT_TRUE(help.out.contains("merge OUT IN...")) << help.describe().toStdString();
}

} // namespace
