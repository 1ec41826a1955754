// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "format/output/OutputFile.h"

#include "support/BoundedChild.h"
#include "support/FifoReader.h"
#include "support/OtherUser.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Each byte depends only on its index: byte 0 is 0, byte 1 is 7, and byte 256 is (1792 + 1) & 0xFF
// = 1. The i / 251 term keeps the pattern from repeating every 256 bytes, so lost or shifted
// blocks show in a comparison. A shorter pattern is a prefix of a longer one, so two patterns
// differ by length alone.
QByteArray outputPattern(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i) {
        bytes[i] = char((i * 7 + i / 251) & 0xFF);
    }
    return bytes;
}

// A file that cannot be opened reads as empty. Callers compare with non-empty content, so a
// missing file fails their check.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(OutputFile, WritesIntoAFifoWithAReaderAndLeavesTheFifo)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("out.prst"));
    // Small, and larger than a pipe's buffer, so the writer also waits for the reader.
    for (const qsizetype size : {qsizetype(300), qsizetype(1) << 20}) {
        const QByteArray data = outputPattern(size);
        // The reader must exist before the write, which by default is refused when nobody reads
        // the FIFO.
        FifoReader reader(fifo);
        ASSERT_TRUE(reader.isOpen());
        EXPECT_TRUE(OutputFile::write(fifo, data));
        const FifoReader::Result got = reader.finish();
        EXPECT_FALSE(got.timedOut);
        EXPECT_TRUE(got.writerClosed);
        EXPECT_EQ(got.bytes, data) << size;
        EXPECT_EQ(SpecialFiles::kindAt(fifo), QStringLiteral("fifo"));
        // QDir lists FIFOs only when QDir::System is given; without it the expected entry itself
        // would be missing.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                  QStringList{QStringLiteral("out.prst")})
            << "a temporary file was left beside the FIFO";
    }
}

TEST(OutputFile, AFifoWithoutReaderFailsAtOnceOrWaitsWhenAsked)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("out.prst"));
    ASSERT_TRUE(SpecialFiles::makeFifo(fifo));
    const QByteArray data = outputPattern(100);

    // The exit code is turned round: 0 means the write was refused, 1 that it claimed success.
    // Running it in a child keeps a blocking open from hanging the whole test program.
    const ChildOutcome refused = runBoundedChild([&] { return OutputFile::write(fifo, data) ? 1 : 0; });
    EXPECT_TRUE(refused.finished) << (refused.timedOut ? "blocked on a FIFO without reader" : "died");
    EXPECT_EQ(refused.exitCode, 0) << "a write to nobody reported success";
    EXPECT_EQ(SpecialFiles::kindAt(fifo), QStringLiteral("fifo"));

    // The reader comes only after the writer has started to wait for one.
    FifoReader::Result got;
    // Started before the child, because runBoundedChild comes back only once the child has ended
    // or run out of time.
    std::thread late([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        FifoReader reader(fifo);
        got = reader.finish();
    });
    const ChildOutcome waited =
        runBoundedChild([&] { return OutputFile::write(fifo, data, OutputFile::ReaderWait::Yes) ? 0 : 1; });
    // The thread fills got, so it may be read only after the join.
    late.join();
    EXPECT_TRUE(waited.finished);
    EXPECT_EQ(waited.exitCode, 0);
    EXPECT_EQ(got.bytes, data);
    EXPECT_EQ(SpecialFiles::kindAt(fifo), QStringLiteral("fifo"));

    // A reader that never comes: the wait ends after its grace, with the reason, never a hang.
    const auto started = std::chrono::steady_clock::now();
    // The reason is compared inside the child, since only the exit code comes back from there. The
    // child's time limit is the grace in whole seconds plus 10, so running into it means a hang
    // and not a slow but correct wait.
    const ChildOutcome nobody = runBoundedChild(
        [&] {
            QString reason;
            const bool written = OutputFile::write(fifo, data, OutputFile::ReaderWait::Yes, &reason);
            return !written && reason == QStringLiteral("no program reads from it") ? 0 : 1;
        },
        int(std::chrono::duration_cast<std::chrono::seconds>(OutputFile::kReaderGrace).count()) + 10);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_TRUE(nobody.finished) << (nobody.timedOut ? "blocked on a FIFO nobody ever reads" : "died");
    EXPECT_EQ(nobody.exitCode, 0) << "a write to nobody reported success, or without its reason";
    // The measured time includes starting and ending the child, so it can only prove that the wait
    // was not cut short; the upper bound comes from the child's limit.
    EXPECT_GE(took, OutputFile::kReaderGrace);
    EXPECT_EQ(SpecialFiles::kindAt(fifo), QStringLiteral("fifo"));
}

TEST(OutputFile, AReaderLeavingEarlyIsAFailedWriteNotADeadProcess)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("out.prst"));
    // 4 MiB is far more than a pipe holds by default, so the write cannot finish by merely filling
    // the buffer and has to notice that the reader left.
    const QByteArray data = outputPattern(qsizetype(4) << 20);
    FifoReader reader(fifo, 20000, 1);
    ASSERT_TRUE(reader.isOpen());
    // The child inherits this descriptor and closes its own copy first. Otherwise the writer would
    // itself hold a reading end open, and its write would block on a full pipe instead of failing.
    const int readerEnd = reader.fd();
    const ChildOutcome outcome = runBoundedChild([&] {
        ::close(readerEnd);
        return OutputFile::write(fifo, data) ? 1 : 0;
    });
    reader.finish();
    // Writing to a pipe without readers raises SIGPIPE, which by default kills the process; an
    // unfinished child here means the signal was not kept away.
    EXPECT_TRUE(outcome.finished) << "ended by signal " << outcome.signal;
    EXPECT_EQ(outcome.exitCode, 0) << "a write cut short reported success";
}

TEST(OutputFile, WritesIntoAPipeThroughALinkAsStandardOutputIs)
{
    QTemporaryDir dir;
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // As /dev/stdout leads to the descriptor of a pipe, a link in the temporary folder leads to
    // this pipe's writing end.
    const QString link = dir.filePath(QStringLiteral("stdout"));
    ASSERT_TRUE(SpecialFiles::makeLink(QStringLiteral("/proc/self/fd/%1").arg(ends[1]), link));
    const QByteArray data = outputPattern(5000);
    QByteArray got;
    std::thread drain([&] {
        char buffer[4096];
        ssize_t n = 0;
        // The loop ends when read returns 0, which happens only once every writing end is closed.
        // The test therefore closes ends[1] before joining; the other way round the join would
        // never return.
        while ((n = ::read(ends[0], buffer, sizeof buffer)) > 0) {
            got.append(buffer, n);
        }
    });
    const bool written = OutputFile::write(link, data);
    ::close(ends[1]);
    drain.join();
    ::close(ends[0]);
    EXPECT_TRUE(written);
    EXPECT_EQ(got, data);
    // The data went through the link; replacing the link with a regular file would have changed
    // its kind.
    EXPECT_EQ(SpecialFiles::kindAt(link), QStringLiteral("link"));
}

TEST(OutputFile, ARegularFileIsReplacedWholeAndADirectoryRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.prst"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // These 26 bytes outnumber the 10 written next, so writing over them without truncating
        // would leave 16 old bytes at the end and fail the comparison.
        ASSERT_EQ(old.write("old content that is longer"), 26);
    }
    const QByteArray data = outputPattern(10);
    EXPECT_TRUE(OutputFile::write(path, data));
    EXPECT_EQ(contentOf(path), data);
    EXPECT_TRUE(OutputFile::write(dir.filePath(QStringLiteral("new.prst")), data));
    EXPECT_EQ(contentOf(dir.filePath(QStringLiteral("new.prst"))), data);

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QString reason;
    EXPECT_FALSE(
        OutputFile::write(dir.filePath(QStringLiteral("folder")), data, OutputFile::ReaderWait::No, &reason));
    EXPECT_EQ(reason, QStringLiteral("Is a directory"));
    EXPECT_EQ(SpecialFiles::kindAt(dir.filePath(QStringLiteral("folder"))), QStringLiteral("directory"));
    // A link to a folder must be refused for what it leads to, and must itself stay in place.
    ASSERT_TRUE(
        QFile::link(dir.filePath(QStringLiteral("folder")), dir.filePath(QStringLiteral("to-folder"))));
    EXPECT_FALSE(OutputFile::write(dir.filePath(QStringLiteral("to-folder")), data,
                                   OutputFile::ReaderWait::No, &reason));
    EXPECT_EQ(reason, QStringLiteral("Is a directory"));
    EXPECT_EQ(SpecialFiles::kindAt(dir.filePath(QStringLiteral("to-folder"))), QStringLiteral("link"));
}

// The rename that replaces a file needs only the folder's permission: a file its owner made
// read-only was replaced. Run as root and as another user, since root may write any file.
TEST(OutputFile, AReadOnlyFileIsNotReplaced)
{
    const std::optional<uid_t> other = OtherUser::unusedId();
    if (!other) {
        GTEST_SKIP() << "needs root, to run a child as another user";
    }
    QTemporaryDir dir;
    // QTemporaryDir creates its folder for the owner alone; the other user needs search permission
    // on it to reach the folder inside.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = dir.filePath(QStringLiteral("theirs"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // The other user owns the folder and may create and rename files in it, so a refusal can only
    // come from the file's own mode.
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), *other, gid_t(*other)), 0);
    const QByteArray old = outputPattern(40);
    const QByteArray data = outputPattern(90);
    // In mode 0464 the owner may only read although the group may write. The kernel applies the
    // owner's bits alone to the owner, so the other user is denied. Root passes such permission
    // checks, hence a different reason for its read-only case.
    const struct
    {
        const char* what;
        bool asRoot;
        mode_t mode;
        const char* reason; // nullptr: replaced
    } cases[] = {
        {"read-only, another user", false, 0444, "Permission denied"},
        {"writable by the group only, another user", false, 0464, "Permission denied"},
        {"writable, another user", false, 0644, nullptr},
        {"read-only, root", true, 0444, "the file is read-only"},
        {"writable by its owner, root", true, 0644, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder + QStringLiteral("/out.prst");
        // Each case starts with a fresh file, free of the previous owner and mode; in the first
        // round there is nothing to remove and the result is ignored.
        QFile::remove(path);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(old), old.size());
        }
        const QByteArray native = QFile::encodeName(path);
        ASSERT_EQ(::chown(native.constData(), *other, gid_t(*other) + 1), 0);
        ASSERT_EQ(::chmod(native.constData(), c.mode), 0);
        // Exit codes: 0 refused with the expected reason, 1 replaced, 2 refused for another reason
        // or where replacement was expected, 3 could not switch user.
        const ChildOutcome outcome = runBoundedChild([&] {
            if (!c.asRoot && !OtherUser::becomeInChild(*other)) {
                return 3;
            }
            QString reason;
            if (OutputFile::write(path, data, OutputFile::ReaderWait::No, &reason)) {
                return 1;
            }
            // A null reason gives 2 without being compared, as && stops at it.
            return c.reason && reason == QLatin1String(c.reason) ? 0 : 2;
        });
        ASSERT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.exitCode, c.reason ? 0 : 1) << "2: refused without its reason";
        EXPECT_EQ(contentOf(path), c.reason ? old : data);
        // Hidden entries are listed too, so a leftover whose name starts with a dot would be
        // noticed.
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("out.prst")})
            << "a temporary file was left behind";
    }
}

TEST(OutputFile, AWriteThatDoesNotFitLeavesTheOldFileAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.prst"));
    const QByteArray old = outputPattern(40);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
    }
    // The file size limit makes every write past it fail with EFBIG, as a full disk fails with
    // ENOSPC; a write smaller than the save file's buffer fails only when it is flushed.
    for (const qsizetype size : {qsizetype(3000), qsizetype(1) << 20}) {
        const QByteArray data = outputPattern(size);
        const ChildOutcome outcome = runBoundedChild([&] {
            ::signal(SIGXFSZ, SIG_IGN);
            // Both sizes exceed 1024 bytes, and the limit holds only in the child. SIGXFSZ is
            // ignored first because its default action would kill the child before write could
            // return an error.
            const rlimit limit{1024, 1024};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                // A separate code, so a limit that could not be set is not taken for a refused
                // write.
                return 2;
            }
            return OutputFile::write(path, data) ? 1 : 0;
        });
        ASSERT_TRUE(outcome.finished) << "signal " << outcome.signal;
        EXPECT_EQ(outcome.exitCode, 0) << size << ": a write that did not fit reported success";
        // The 40 old bytes are also the start of the new data, so a partly written replacement
        // would show by its length.
        EXPECT_EQ(contentOf(path), old) << size;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("out.prst")});
    }
}

} // namespace
