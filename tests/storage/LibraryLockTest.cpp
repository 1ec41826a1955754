// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/owner/LibraryLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_THREAD__)
// GCC announces ThreadSanitizer through a predefined macro and Clang through __has_feature. The
// Clang check is nested because a preprocessor without __has_feature could not parse it on the
// same line as the defined() test.
#define RAVLO_LOCK_UNDER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define RAVLO_LOCK_UNDER_TSAN 1
#endif
#endif

namespace {

using State = LibraryLock::State;

// Exercises LibraryLock on real files in temporary directories, through contention, a killed
// holder, started programs and unusable paths. Rivals are either further LibraryLock objects in
// the same process or a forked child that calls flock on the same path. The tests separate three
// outcomes of tryLock: Held, Busy while somebody else holds the lock, and Failed when the lock
// file cannot be used at all. Releasing is checked through unlock, through destruction and through
// the death of the holding process.
TEST(LibraryLock, OneHolderAtATimeAndTheNextTakesItOnceReleased)
{
    QTemporaryDir temporary;
    LibraryLock first(temporary.path());
    LibraryLock second(temporary.path());
    EXPECT_EQ(first.tryLock(), State::Held);
    EXPECT_EQ(first.tryLock(), State::Held) << "taking it again while held changes nothing";
    EXPECT_EQ(second.tryLock(), State::Busy);
    EXPECT_FALSE(second.isHeld());
    first.unlock();
    EXPECT_EQ(second.tryLock(), State::Held);
    {
        LibraryLock third(temporary.path());
        EXPECT_EQ(third.tryLock(), State::Busy);
    }
    second.unlock();
    {
        LibraryLock scoped(temporary.path());
        EXPECT_EQ(scoped.tryLock(), State::Held);
    }
    EXPECT_EQ(first.tryLock(), State::Held) << "a destroyed holder lets go";
    EXPECT_TRUE(QFileInfo(first.lockFilePath()).isFile()) << "the lock file stays for the next holder";
}

// A lock file that a sync tool carried over from another machine, or that a dead holder left,
// holds nothing: only a live holder does.
TEST(LibraryLock, ALeftOverLockFileWithAnyContentLocksNothing)
{
    QTemporaryDir temporary;
    QFile file(temporary.filePath(LibraryLock::kFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The count is in bytes: 5 for "4242\n" and 14 for "other-machine\n".
    ASSERT_EQ(file.write("4242\nother-machine\n"), 19);
    file.close();
    LibraryLock lock(temporary.path());
    EXPECT_EQ(lock.tryLock(), State::Held);
}

TEST(LibraryLock, AHolderKilledWithSigkillReleasesTheLock)
{
    QTemporaryDir temporary;
    LibraryLock lock(temporary.path());
    // Encoded before the fork, because the conversion allocates memory and the child should make
    // nothing but system calls.
    const QByteArray path = QFile::encodeName(lock.lockFilePath());
    // The pipe orders the two processes: the child sends one byte once it has the lock, so the
    // parent cannot try too early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only system calls in the child: it locks, says so, and waits to be killed.
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        // _exit ends the child without running exit handlers or flushing stdio buffers copied from
        // the test process. The codes 3 and 4 tell a failed lock from a failed write.
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) {
            ::_exit(3);
        }
        const char yes = 'y';
        if (::write(ready[1], &yes, 1) != 1) {
            ::_exit(4);
        }
        for (;;) {
            ::pause();
        }
    }
    ::close(ready[1]);
    char said = 0;
    // Blocks until the child holds the lock. The parent has closed its own write end, so if the
    // child exits early no writer remains and read returns 0, failing the test instead of hanging
    // it.
    ASSERT_EQ(::read(ready[0], &said, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(lock.tryLock(), State::Busy);
    ::kill(child, SIGKILL);
    int status = 0;
    // Waiting here matters for the order: once the child is reaped its descriptors are closed, so
    // the next tryLock does not race with its death.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(lock.tryLock(), State::Held) << "the kernel dropped the dead holder's lock";
}

// A program started by the holder (a browser opening the guide, a file manager) must not keep the
// library locked after the holder lets go.
TEST(LibraryLock, ProgramsStartedByTheHolderDoNotInheritIt)
{
#ifdef RAVLO_LOCK_UNDER_TSAN
    GTEST_SKIP() << "QProcess cannot start a child under ThreadSanitizer";
#endif
    QTemporaryDir temporary;
    LibraryLock holder(temporary.path());
    ASSERT_EQ(holder.tryLock(), State::Held);
    QProcess child;
    // The program must still be running when the second lock is tried, or the test would prove
    // nothing; 30 seconds leaves ample time.
    child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(child.waitForStarted(10000));
    holder.unlock();
    LibraryLock next(temporary.path());
    EXPECT_EQ(next.tryLock(), State::Held);
    child.kill();
    child.waitForFinished(10000);
}

// One row of the table below. The maker is a plain function pointer, so its lambdas cannot capture
// and receive both paths as arguments.
struct OddLockFile
{
    const char* what;
    // Puts something at the lock file's name; returns false when it cannot.
    bool (*make)(const QString& lockPath, const QString& elsewhere);
};

// A FIFO stands for an open that may block until another process opens the other end; the other
// two rows are a wrong file type and a redirected path.
const OddLockFile kOddLockFiles[] = {
    {"a FIFO", [](const QString& lock,
                  const QString&) { return ::mkfifo(QFile::encodeName(lock).constData(), 0644) == 0; }},
    {"a directory", [](const QString& lock, const QString&) { return QDir().mkdir(lock); }},
    {"a link to a file elsewhere",
     [](const QString& lock, const QString& elsewhere) {
         QFile target(elsewhere);
         // The comma expression closes the target inside the condition, so its one byte is written
         // out before the link is made.
         return target.open(QIODevice::WriteOnly) && target.write("x", 1) == 1 && (target.close(), true) &&
                QFile::link(elsewhere, lock);
     }},
};

// Whatever sits at the lock file's name, the lock never hangs on it, never follows it and never
// reports it as held.
TEST(LibraryLock, RefusesWhatIsNotARegularFileWithoutWaiting)
{
    for (const OddLockFile& odd : kOddLockFiles) {
        SCOPED_TRACE(odd.what);
        QTemporaryDir temporary;
        // The library gets its own subdirectory so that the link's target lies outside it.
        const QString directory = temporary.filePath(QStringLiteral("library"));
        ASSERT_TRUE(QDir().mkdir(directory));
        LibraryLock lock(directory);
        const QString elsewhere = temporary.filePath(QStringLiteral("elsewhere"));
        ASSERT_TRUE(odd.make(lock.lockFilePath(), elsewhere));
        EXPECT_EQ(lock.tryLock(), State::Failed);
        EXPECT_FALSE(lock.isHeld());
        EXPECT_FALSE(lock.errorString().isEmpty());
        // Only the link row creates this file. Its size stays 1 unless something truncated it or
        // wrote through the link.
        if (QFileInfo::exists(elsewhere)) {
            EXPECT_EQ(QFileInfo(elsewhere).size(), 1) << "the link's target is untouched";
        }
    }
}

TEST(LibraryLock, AMissingDirectoryIsAFailureNotAHolder)
{
    QTemporaryDir temporary;
    LibraryLock lock(temporary.filePath(QStringLiteral("missing")));
    EXPECT_EQ(lock.tryLock(), State::Failed);
    EXPECT_TRUE(lock.errorString().contains(QStringLiteral("missing")));
    // Trying the lock must not create the library directory as a side effect.
    EXPECT_FALSE(QFileInfo::exists(temporary.filePath(QStringLiteral("missing"))));
}

TEST(LibraryLock, AnExistingLockFileStillLocksInADirectoryTheUserMayOnlyRead)
{
    // Permission bits do not stop root, so the read-only setup would have no effect.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only directories";
    }
    QTemporaryDir temporary;
    {
        // Creates the lock file while the directory is still writable, then releases it at the end
        // of the scope.
        LibraryLock create(temporary.path());
        ASSERT_EQ(create.tryLock(), State::Held);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(temporary.path()).constData(), 0500), 0);
    // With 0500 on the directory and 0400 on the file, nothing can be created and the file cannot
    // be opened for writing, so locking has to work through a read-only open.
    ASSERT_EQ(::chmod(QFile::encodeName(temporary.filePath(LibraryLock::kFileName)).constData(), 0400), 0);
    LibraryLock first(temporary.path());
    LibraryLock second(temporary.path());
    EXPECT_EQ(first.tryLock(), State::Held);
    EXPECT_EQ(second.tryLock(), State::Busy);
    ::chmod(QFile::encodeName(temporary.path()).constData(), 0700);
}

} // namespace
