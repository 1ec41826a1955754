// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/owner/LockHolder.h"

#include "storage/owner/LibraryLock.h"
#include "support/LockHoldingProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// Checks that LockHolder::describe() turns a lock table into text naming the other process that
// holds a flock() on a given file. The first test feeds it table text made around the real device
// and inode of a temporary file, with 100 as its own process id and nameOf() as a fixed source of
// names, so no running process matters. nameOf() knows 4242 only; an empty name leaves just the
// process number in the text. The second test gives the path alone and relies on the system's
// table.
QString nameOf(qint64 pid)
{
    return pid == 4242 ? QStringLiteral("ravlo-prst") : QString();
}

// The lines of the kernel's table that do not name the holder of this file's flock() are passed
// over: another file, a POSIX lock, a waiter, this process's own lock.
TEST(LockHolder, NamesTheProcessHoldingTheFlockOfThatFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lock"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    struct stat st
    {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // The table writes a file as major:minor:inode, the device numbers in hex with at least two
    // digits and the inode in decimal: device 8, 1 with inode 1234 gives 08:01:1234.
    const QByteArray here = QByteArray::number(major(st.st_dev), 16).rightJustified(2, '0') + ':' +
                            QByteArray::number(minor(st.st_dev), 16).rightJustified(2, '0') + ':' +
                            QByteArray::number(quint64(st.st_ino));
    // One more digit makes another inode on the same device, 12341 for 1234, so comparing only the
    // start of the text would name a holder wrongly.
    const QByteArray elsewhere = here + '1';
    struct Case
    {
        const char* what;
        QByteArray table;
        QString expected;
    };
    const Case cases[] = {
        {"the holder", "1: FLOCK  ADVISORY  WRITE 4242 " + here + " 0 EOF\n", "ravlo-prst, process 4242"},
        {"a holder without a name", "1: FLOCK  ADVISORY  WRITE 77 " + here + " 0 EOF\n", "process 77"},
        {"another file", "1: FLOCK  ADVISORY  WRITE 4242 " + elsewhere + " 0 EOF\n", ""},
        {"a POSIX lock", "1: POSIX  ADVISORY  WRITE 4242 " + here + " 0 EOF\n", ""},
        {"a waiter, then the holder",
         "1: FLOCK  ADVISORY  WRITE 4242 " + here + " 0 EOF\n1: -> FLOCK  ADVISORY  WRITE 9 " + here +
             " 0 EOF\n",
         "ravlo-prst, process 4242"},
        {"this process", "1: FLOCK  ADVISORY  WRITE 100 " + here + " 0 EOF\n", ""},
        {"an empty table", "", ""},
        {"a cut line", "1: FLOCK  ADVISORY  WRITE 4242", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LockHolder::describe(path, c.table, 100, &nameOf), c.expected);
    }
    // No file stands at this path, so there is no inode to look for and the line of 4242 must not
    // be reported.
    EXPECT_EQ(LockHolder::describe(dir.filePath(QStringLiteral("missing")),
                                   "1: FLOCK  ADVISORY  WRITE 4242 " + here + " 0 EOF\n", 100, &nameOf),
              QString());
}

// Read from the system's own table, with a real other process holding the lock.
TEST(LockHolder, NamesARealProcessThatTookTheLibraryLock)
{
    if (!QFile::exists(QStringLiteral("/proc/locks"))) {
        GTEST_SKIP() << "no /proc/locks on this system";
    }
    QTemporaryDir dir;
    const QString library = dir.filePath(QStringLiteral("lib"));
    ASSERT_TRUE(QDir().mkpath(library));
    LibraryLock mine(library);
    ASSERT_EQ(mine.tryLock(), LibraryLock::State::Held);
    EXPECT_EQ(LockHolder::describe(mine.lockFilePath()), QString()) << "this process is no other holder";

    LockHoldingProcess other(library, dir.filePath(QStringLiteral("staging")));
    ASSERT_TRUE(other.holding());
    EXPECT_EQ(LockHolder::describe(mine.lockFilePath()),
              QStringLiteral("flock, process %1").arg(other.pid()));
    other.kill();
    EXPECT_EQ(LockHolder::describe(mine.lockFilePath()), QString());
}

} // namespace
