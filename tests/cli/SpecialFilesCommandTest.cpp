// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CliTestFixture.h"
#include "format/output/OutputFile.h"
#include "support/FifoReader.h"
#include "support/OtherUser.h"
#include "support/PresetFileBuilder.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <chrono>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Long enough for a command that blocks to show as a failure, short against the usual run.
constexpr int kCommandTimeoutMs = 20000;

// Runs the command-line tool on paths that are not regular files, then checks the exit code, the
// text it prints and what is left at the path. As inputs, such paths must be refused; as output, a
// FIFO with a reader must receive the same bytes as a regular file, and a refused output must stay
// as it was. The fixture supplies a small bank and the reference bytes. Every run that touches a
// special path gets a time limit, so a command that blocks shows as a failed check.
class SpecialFilesCommand : public CliTest
{
protected:
    QString bank() { return write(QStringLiteral("in.prst"), PresetFileBuilder().addSynthetic(3).build()); }

    // Every command's output for `in`, written to a regular file first: what a FIFO must receive.
    QByteArray regularOutput(const QStringList& command)
    {
        // A copy, because callers use the same command again with another path in place of @OUT.
        QStringList arguments = command;
        // Replaces the marker wherever it stands: it comes last for rewrite and extract but first
        // for merge.
        arguments.replaceInStrings(QStringLiteral("@OUT"), path(QStringLiteral("regular.prst")));
        const CliResult r = runCli(arguments);
        EXPECT_EQ(r.exitCode, 0) << r.describe().toStdString();
        // An unreadable file becomes an empty array, so a caller that compares against this should
        // first check that it is not empty.
        return readBytes(path(QStringLiteral("regular.prst"))).value_or(QByteArray());
    }
};

// One way to put something other than a regular file at a path. `make` returns false when that
// failed, and stores a descriptor in `fd` only if one has to stay open during the test.
struct Maker
{
    const char* name;
    std::function<bool(const QString& path, int* fd)> make;
};

const std::vector<Maker>& notRegularInputs()
{
    // The two makers with a descriptor store and test it in one expression: a negative value makes
    // the maker fail and also stays below the `fd >= 0` check that guards the close.
    static const std::vector<Maker> makers = {
        {"FIFO without a writer", [](const QString& p, int*) { return SpecialFiles::makeFifo(p); }},
        {"FIFO with a writer that never ends",
         [](const QString& p, int* fd) { return (*fd = SpecialFiles::makeEndlessFifo(p)) >= 0; }},
        {"link to /dev/zero",
         [](const QString& p, int*) { return SpecialFiles::makeLink(QStringLiteral("/dev/zero"), p); }},
        {"link to /dev/urandom",
         [](const QString& p, int*) { return SpecialFiles::makeLink(QStringLiteral("/dev/urandom"), p); }},
        {"Unix socket", [](const QString& p, int* fd) { return (*fd = SpecialFiles::makeSocket(p)) >= 0; }},
    };
    return makers;
}

// Five kinds of input times six commands gives 30 runs, each of which must end by itself with exit
// code 1.
TEST_F(SpecialFilesCommand, InputsThatAreNotRegularFilesAreRefusedAtOnce)
{
    const QString good = bank();
    const QString library = path(QStringLiteral("lib"));
    for (const Maker& maker : notRegularInputs()) {
        const QString input = path(QStringLiteral("odd.prst"));
        // Reset for each maker, so a descriptor closed in an earlier round is never closed again.
        int fd = -1;
        ASSERT_TRUE(maker.make(input, &fd)) << maker.name;
        // The message names the input as a file URL, not as a plain path, so the expected line is
        // built the same way.
        const QString line = QStringLiteral("Could not open ") + QUrl::fromLocalFile(input).toString();
        // merge gets the good bank first, so one readable input must not hide the refusal of the
        // second.
        const QList<QStringList> commands = {
            {QStringLiteral("info"), input},
            {QStringLiteral("verify"), input},
            {QStringLiteral("rewrite"), input, path(QStringLiteral("out.prst"))},
            {QStringLiteral("extract"), input, QStringLiteral("0"), path(QStringLiteral("out.prst"))},
            {QStringLiteral("merge"), path(QStringLiteral("out.prst")), good, input},
            {QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"), library,
             input},
        };
        for (const QStringList& command : commands) {
            const CliResult r = runCli(command, kCommandTimeoutMs);
            const std::string what =
                std::string(maker.name) + ": " + command.join(QLatin1Char(' ')).toStdString();
            EXPECT_FALSE(r.crashed) << what << "\n" << r.describe().toStdString();
            EXPECT_EQ(r.exitCode, 1) << what << "\n" << r.describe().toStdString();
            // The line may come on either stream, so both are searched, but it must match as a
            // whole line.
            EXPECT_TRUE((linesOf(r.out) + linesOf(r.err)).contains(line)) << what << "\n"
                                                                          << r.describe().toStdString();
            // Only rewrite, extract and merge name out.prst; for them a refused input must not
            // leave even an empty output behind.
            EXPECT_FALSE(QFile::exists(path(QStringLiteral("out.prst")))) << what;
        }
        // Held open until all six commands have met the same input.
        if (fd >= 0) {
            ::close(fd);
        }
        // The next maker uses the same name, so the path must be free. For a link this removes the
        // link, not the device behind it.
        QFile::remove(input);
    }
}

TEST_F(SpecialFilesCommand, OutputOntoAFifoReachesItsReaderAndLeavesTheFifo)
{
    const QString in = bank();
    const QList<QStringList> commands = {
        {QStringLiteral("rewrite"), in, QStringLiteral("@OUT")},
        {QStringLiteral("extract"), in, QStringLiteral("1"), QStringLiteral("@OUT")},
        {QStringLiteral("merge"), QStringLiteral("@OUT"), in, in},
    };
    const QString fifo = path(QStringLiteral("fifo.prst"));
    for (const QStringList& command : commands) {
        const QByteArray expected = regularOutput(command);
        // Without this, two empty outputs would compare as equal and the test would prove nothing.
        ASSERT_FALSE(expected.isEmpty());
        QStringList arguments = command;
        arguments.replaceInStrings(QStringLiteral("@OUT"), fifo);
        // Set up before the command starts, so the command finds a reader when it opens the FIFO.
        FifoReader reader(fifo);
        ASSERT_TRUE(reader.isOpen());
        const CliResult r = runCli(arguments, kCommandTimeoutMs);
        const FifoReader::Result got = reader.finish();
        EXPECT_EQ(r.exitCode, 0) << r.describe().toStdString();
        EXPECT_TRUE(got.writerClosed);
        // Compared as hex so that a mismatch prints readably.
        EXPECT_EQ(got.bytes.toHex(), expected.toHex()) << command.constFirst().toStdString();
        // Writing a temporary file and renaming it over the target would leave a regular file
        // here.
        EXPECT_EQ(SpecialFiles::kindAt(fifo), QStringLiteral("fifo"));
    }

    // Like a shell redirection, the command waits for a reader that comes later.
    const QByteArray expected = regularOutput(commands.constFirst());
    FifoReader::Result late;
    // runCli blocks this thread, so the late reader needs its own. The 300 ms let the command
    // normally reach the FIFO first.
    std::thread reader([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        FifoReader fifoReader(fifo);
        late = fifoReader.finish();
    });
    const CliResult r = runCli({QStringLiteral("rewrite"), in, fifo}, kCommandTimeoutMs);
    // The thread writes `late`, so it may be read only after the join.
    reader.join();
    EXPECT_EQ(r.exitCode, 0) << r.describe().toStdString();
    EXPECT_EQ(late.bytes.toHex(), expected.toHex());
}

// Before, a FIFO that nobody opened for reading held the command for ever.
TEST_F(SpecialFilesCommand, OutputsThatCannotTakeTheBankAreRefusedWithTheirReason)
{
    const QString in = bank();
    const QString fifo = path(QStringLiteral("nobody-reads.prst"));
    ASSERT_TRUE(SpecialFiles::makeFifo(fifo));
    const QString folder = path(QStringLiteral("folder.prst"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString readOnly = write(QStringLiteral("kept.prst"), QByteArray("the bank I keep"));
    ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
    const struct
    {
        QString out;
        const char* reason;
        const char* kind;
    } outputs[] = {
        {fifo, "no program reads from it", "fifo"},
        {folder, "Is a directory", "directory"},
        {readOnly, "the file is read-only", "regular"},
    };
    // Only the FIFO case should use up this wait for a reader. With a grace of 2000 ms, say, a run
    // must end within 7000 ms and is given up at 22000 ms.
    const auto graceMs = std::chrono::milliseconds(OutputFile::kReaderGrace).count();
    for (const auto& output : outputs) {
        const QList<QStringList> commands = {
            {QStringLiteral("rewrite"), in, output.out},
            {QStringLiteral("extract"), in, QStringLiteral("2"), output.out},
            {QStringLiteral("merge"), output.out, in},
        };
        for (const QStringList& command : commands) {
            const std::string what = command.join(QLatin1Char(' ')).toStdString();
            const auto started = std::chrono::steady_clock::now();
            const CliResult r = runCli(command, int(graceMs) + kCommandTimeoutMs);
            const auto tookMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - started)
                                    .count();
            EXPECT_FALSE(r.crashed) << what << "\n" << r.describe().toStdString();
            EXPECT_EQ(r.exitCode, 1) << what << "\n" << r.describe().toStdString();
            EXPECT_LT(tookMs, graceMs + 5000) << what;
            // Standard output carries only the general line; the particular reason goes to
            // standard error, checked next.
            EXPECT_EQ(linesOf(r.out), QStringList{QStringLiteral("File write error")}) << what;
            // The whole text is compared, so any further message fails the test. %1 is the
            // subcommand and %2 the path just as it was given.
            EXPECT_EQ(QString::fromUtf8(r.err),
                      QStringLiteral("ravlo-prst %1: cannot write %2: %3\n")
                          .arg(command.constFirst(), output.out, QLatin1String(output.reason)))
                << what;
            EXPECT_EQ(SpecialFiles::kindAt(output.out), QLatin1String(output.kind)) << what;
        }
    }
    EXPECT_EQ(readBytes(readOnly), QByteArray("the bank I keep"));
    // No output or temporary file may be left inside the folder that was named as the target.
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST_F(SpecialFilesCommand, AReaderThatLeavesEarlyMakesTheCommandFail)
{
    // Far more than a pipe holds, so the command is still writing when the reader goes.
    const QString in =
        write(QStringLiteral("big.prst"), PresetFileBuilder().addSynthetic(99, 500, 20000).build());
    const QString fifo = path(QStringLiteral("fifo.prst"));
    FifoReader reader(fifo, kCommandTimeoutMs, 1);
    ASSERT_TRUE(reader.isOpen());
    const CliResult r = runCli({QStringLiteral("rewrite"), in, fifo}, kCommandTimeoutMs);
    reader.finish();
    // Writing to a pipe without a reader raises SIGPIPE, which by default kills the process; the
    // command has to end with an ordinary write error instead.
    EXPECT_FALSE(r.crashed) << r.describe().toStdString();
    EXPECT_EQ(r.exitCode, 1) << r.describe().toStdString();
    EXPECT_EQ(linesOf(r.out), QStringList{QStringLiteral("File write error")});
    EXPECT_EQ(SpecialFiles::kindAt(fifo), QStringLiteral("fifo"));
}

TEST_F(SpecialFilesCommand, WritesToItsOwnStandardOutputThroughALink)
{
    const QString in = bank();
    const QByteArray expected = regularOutput({QStringLiteral("rewrite"), in, QStringLiteral("@OUT")});
    // Resolved in the command's own process, as /dev/stdout is: its standard output, a pipe.
    const QString link = path(QStringLiteral("stdout"));
    ASSERT_TRUE(SpecialFiles::makeLink(QStringLiteral("/proc/self/fd/1"), link));
    const CliResult r = runCli({QStringLiteral("rewrite"), in, link}, kCommandTimeoutMs);
    EXPECT_EQ(r.exitCode, 0) << r.describe().toStdString();
    // Standard output must hold the bank and nothing else: a single status line among the bytes
    // would break the match.
    EXPECT_EQ(r.out.toHex(), expected.toHex());
    EXPECT_EQ(SpecialFiles::kindAt(link), QStringLiteral("link"));
}

} // namespace
