// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include "support/RawExec.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks how the program answers its command line, partly by running the built binary and partly
// by calling CommandLine::parse in this process. The process tests judge the exit code and the
// printed text, the parser test judges the action, the file list and the message. Most child
// processes get an edited copy of the environment, so this process keeps its own. The test of the
// file name with a bad byte instead changes the language variables of this process for its second
// run, and has to write the saved values back.
struct CommandLineRun
{
    QStringList arguments;
    int exitCode;
    const char* stdoutStart; // what the output begins with
    const char* stderrHas;   // a part of the error output, or "" for none
};

} // namespace

// The real program, without any display: --help and --version must not need one.
TEST(CommandLineTest, HelpAndVersionAnswerFromATerminalWithoutADisplayAndUnknownOptionsAreRefused)
{
    // The last row puts a file before the option: the version is still printed and the file does
    // not get in the way.
    const CommandLineRun runs[] = {
        {{QStringLiteral("--help")}, 0, "Usage: ravlo-library-manager [options] [files...]", ""},
        {{QStringLiteral("-h")}, 0, "Usage: ravlo-library-manager", ""},
        {{QStringLiteral("--version")}, 0, "ravlo-library-manager 0.1.0\n", ""},
        {{QStringLiteral("bank.prst"), QStringLiteral("--version")}, 0, "ravlo-library-manager 0.1.0\n", ""},
    };
    for (const CommandLineRun& run : runs) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // An inherited platform such as offscreen would let a program that opens the display too
        // early pass unnoticed, so this goes along with the two display variables.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(RAVLO_APP_BINARY), run.arguments);
        // The exit code and the output are read only after the process has ended.
        ASSERT_TRUE(process.waitForFinished(30000)) << run.arguments.join(' ').toStdString();
        const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
        EXPECT_EQ(process.exitCode(), run.exitCode) << run.arguments.join(' ').toStdString();
        // Only the start is compared, so the help may go on after its usage line. The version rows
        // include the line end, so a longer version number would fail.
        EXPECT_TRUE(out.startsWith(QString::fromUtf8(run.stdoutStart))) << out.toStdString();
    }
}

// Parses in this process, with the program name as the first element. The same list is read
// leniently and then strictly, so the flag alone makes the difference.
TEST(CommandLineTest, HelpListsTheOptionsAndFilesAndUnknownOptionsAreErrorsOnlyWhenStrict)
{
    const CommandLine help = CommandLine::parse({QStringLiteral("prog"), QStringLiteral("--help")}, false);
    EXPECT_EQ(help.action, CommandLine::Action::help);
    for (const char* part : {"--help", "--version", "files", ".prst"}) {
        EXPECT_TRUE(help.text.contains(QString::fromUtf8(part))) << part;
    }

    const QStringList withQtOption = {QStringLiteral("prog"), QStringLiteral("-nograb"),
                                      QStringLiteral("a.prst"), QStringLiteral("b.prst")};
    const CommandLine lenient = CommandLine::parse(withQtOption, false);
    EXPECT_EQ(lenient.action, CommandLine::Action::run);
    EXPECT_EQ(lenient.files, (QStringList{QStringLiteral("a.prst"), QStringLiteral("b.prst")}));

    // The message has to name the refused option and point to the help, because it is all the user
    // gets to see.
    const CommandLine strict = CommandLine::parse(withQtOption, true);
    EXPECT_EQ(strict.action, CommandLine::Action::error);
    EXPECT_TRUE(strict.text.contains(QStringLiteral("nograb"))) << strict.text.toStdString();
    EXPECT_TRUE(strict.text.contains(QStringLiteral("--help")));

    // A file whose name starts with a dash is reached after "--".
    const CommandLine dashed =
        CommandLine::parse({QStringLiteral("prog"), QStringLiteral("--"), QStringLiteral("-odd.prst")}, true);
    // Parsed strictly, so a name taken for an unknown option would come back as an error and not
    // as a run.
    EXPECT_EQ(dashed.action, CommandLine::Action::run);
    EXPECT_EQ(dashed.files, QStringList{QStringLiteral("-odd.prst")});
}

TEST(CommandLineTest, AnUnknownOptionStopsTheRealProgramWithAHint)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets the program start without an X server or Wayland, whatever the machine offers.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(RAVLO_APP_BINARY), {QStringLiteral("--frobnicate")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 2);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("Unknown option 'frobnicate'."))) << err.toStdString();
}

// A bank named with a byte that is not valid UTF-8 would be opened under the name its text spells,
// the name of another file (the bad byte turned into U+FFFD): refused before anything is read.
TEST(CommandLineTest, AFileNameThatIsNotValidUtf8IsRefusedWithItsBytes)
{
    QTemporaryDir scratch;
    const QByteArray folder = QFile::encodeName(scratch.path());
    // The bytes EF BF BD are U+FFFD in UTF-8. Decoding "bank\xff.prst" as text puts that character
    // in place of the byte FF, which gives exactly this name.
    const QByteArray lookalike = folder + "/bank\xef\xbf\xbd.prst";
    QFile other(QFile::decodeName(lookalike));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    // The arguments go over as bytes, because a QString, which QProcess takes, cannot carry a lone
    // byte FF.
    const RawRun run =
        runRawProgram(QByteArray(RAVLO_APP_BINARY), {folder + "/bank\xff.prst"}, scratch.path());
    ASSERT_TRUE(run.outcome.finished) << "signal " << run.outcome.signal;
    EXPECT_EQ(run.outcome.exitCode, 2);
    EXPECT_EQ(QString::fromUtf8(run.err),
              QStringLiteral("ravlo-library-manager: cannot use the argument '%1/bank\\xff.prst': it is not "
                             "valid UTF-8, and read as text it would name another file; rename it\n")
                  .arg(scratch.path()));
    // In German too: the translations load for the refusal, before the display would be opened.
    const QByteArray saved[] = {qgetenv("LANG"), qgetenv("LANGUAGE"), qgetenv("LC_ALL"),
                                qgetenv("LC_MESSAGES")};
    qputenv("LANG", "de_DE.UTF-8");
    qputenv("LANGUAGE", "de");
    // LC_ALL outranks the other locale variables, so a value left in it would hide the German set
    // above.
    qputenv("LC_ALL", "");
    qputenv("LC_MESSAGES", "");
    const RawRun german =
        runRawProgram(QByteArray(RAVLO_APP_BINARY), {folder + "/bank\xff.prst"}, scratch.path());
    // Written back before the next ASSERT, since a failing one returns at once and would leave
    // later tests running in German.
    qputenv("LANG", saved[0]);
    qputenv("LANGUAGE", saved[1]);
    qputenv("LC_ALL", saved[2]);
    qputenv("LC_MESSAGES", saved[3]);
    ASSERT_TRUE(german.outcome.finished) << "signal " << german.outcome.signal;
    EXPECT_EQ(german.outcome.exitCode, 2);
    EXPECT_EQ(
        QString::fromUtf8(german.err),
        QStringLiteral("ravlo-library-manager: Das Argument '%1/bank\\xff.prst' ist nicht verwendbar: Es ist "
                       "kein gültiges UTF-8 und würde als Text eine andere Datei bezeichnen; benenne es um\n")
            .arg(scratch.path()));
}
