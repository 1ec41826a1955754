// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/owner/LibraryLock.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

namespace {

using State = LibraryLock::State;

// Checks what the holder of a library's lock does when the lock file at its path is swapped or
// removed. The lock belongs to the file that was opened and not to its path, so after such a
// change two LibraryLock objects can both be Held until follow() brings the holder to the file now
// at the path. One test runs through the table of replacements and expects the holder to win the
// new file; the other lets a second lock take it first, and the holder then ends up with nothing.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// What a sync tool does to the lock file behind the holder's back.
struct Replacement
{
    const char* what;
    std::function<bool(const QString& directory, const QString& lockPath)> apply;
};

const Replacement kReplacements[] = {
    {"deleted", [](const QString&, const QString& lock) { return QFile::remove(lock); }},
    {"deleted and made again",
     [](const QString&, const QString& lock) { return QFile::remove(lock) && writeFile(lock, "x"); }},
    {"a copy renamed over it",
     [](const QString& directory, const QString& lock) {
         const QString temporary = directory + QStringLiteral("/.syncthing.lock.tmp");
         // std::rename() puts the copy over the existing file, which QFile::rename() would refuse
         // to do.
         return writeFile(temporary, "from elsewhere") &&
                std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(lock).constData()) ==
                    0;
     }},
};

TEST(LibraryLockFollow, AReplacedOrRemovedLockFileIsLockedAgainSoTheNextProgramWaits)
{
    for (const Replacement& replacement : kReplacements) {
        SCOPED_TRACE(replacement.what);
        QTemporaryDir temporary;
        LibraryLock holder(temporary.path());
        ASSERT_EQ(holder.tryLock(), State::Held);
        EXPECT_TRUE(holder.stillAtPath());
        EXPECT_EQ(holder.follow(), State::Held) << "nothing changed: nothing to do";

        ASSERT_TRUE(replacement.apply(temporary.path(), holder.lockFilePath()));
        EXPECT_FALSE(holder.stillAtPath());
        {
            // Before the holder follows, a newcomer would lock the new file: the fault itself.
            LibraryLock early(temporary.path());
            EXPECT_EQ(early.tryLock(), State::Held);
        }
        // The holder can win only because early was destroyed with its block; were it still
        // holding the new file, the answer would be Busy, as in the next test.
        EXPECT_EQ(holder.follow(), State::Held);
        EXPECT_TRUE(holder.stillAtPath());
        LibraryLock newcomer(temporary.path());
        EXPECT_EQ(newcomer.tryLock(), State::Busy) << "the holder locks the file now at the path";
    }
}

TEST(LibraryLockFollow, WhenAnotherProgramHoldsTheNewFileTheHolderLetsGo)
{
    QTemporaryDir temporary;
    LibraryLock holder(temporary.path());
    ASSERT_EQ(holder.tryLock(), State::Held);
    // With the old file still in place, other would meet the holder's lock and get Busy.
    ASSERT_TRUE(QFile::remove(holder.lockFilePath()));
    LibraryLock other(temporary.path());
    ASSERT_EQ(other.tryLock(), State::Held) << "the other program locked the new file first";

    EXPECT_EQ(holder.follow(), State::Busy);
    EXPECT_FALSE(holder.isHeld()) << "the owner must stop writing";
    EXPECT_EQ(holder.follow(), State::Busy) << "a holder that holds nothing stays as it was";
    other.unlock();
    EXPECT_EQ(holder.tryLock(), State::Held) << "once the other lets go it can be taken again";
}

} // namespace
