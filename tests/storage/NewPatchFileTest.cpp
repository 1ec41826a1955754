// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A new patch file is written once, under its final name, and never over anything that stands
// there: the same bytes are kept as they are, the start of them (a stopped write) gets its end,
// anything else is left alone and the write fails.
#include "storage/durable/DurableFileBatch.h"
#include "storage/durable/PatchFileBytes.h"
#include "support/LibraryFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QStringList newFileEntries(const QString& directory)
{
    return QDir(directory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// The bytes of a regular file; nothing for anything else (a FIFO is never opened).
QByteArray newFileBytes(const QString& path)
{
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(NewPatchFile, IsWrittenUnderItsFinalNameAndRemovedUnlessPlaced)
{
    QTemporaryDir directory;
    const RavloPatch kept = makePatch(QStringLiteral("Kept"), 1);
    const RavloPatch dropped = makePatch(QStringLiteral("Dropped"), 2);
    {
        DurableFileBatch batch(directory.path());
        ASSERT_TRUE(batch.add(kept, QStringLiteral("kept.prst")));
        ASSERT_TRUE(batch.add(dropped, QStringLiteral("dropped.prst")));
        // No temporary name in between: the entries are the final ones, with their whole bytes.
        EXPECT_EQ(newFileEntries(directory.path()),
                  (QStringList{QStringLiteral("dropped.prst"), QStringLiteral("kept.prst")}));
        EXPECT_EQ(newFileBytes(directory.filePath(QStringLiteral("kept.prst"))),
                  PatchFileBytes::encode(kept).value());
        // The same name twice in one batch is refused.
        EXPECT_FALSE(batch.add(kept, QStringLiteral("kept.prst")));
        // Nothing is kept before the barrier.
        EXPECT_FALSE(batch.place(QStringLiteral("kept.prst")));
        ASSERT_TRUE(batch.sync());
        ASSERT_TRUE(batch.place(QStringLiteral("kept.prst")));
        EXPECT_TRUE(batch.created(QStringLiteral("kept.prst")));
        EXPECT_FALSE(batch.place(QStringLiteral("kept.prst")));
        ASSERT_TRUE(batch.syncDirectory());
    }
    // The file the batch made and did not place went with it.
    EXPECT_EQ(newFileEntries(directory.path()), QStringList{QStringLiteral("kept.prst")});
}

enum class NewFileThere
{
    sameBytes,
    otherBytes,
    emptyFile,
    startOfTheBytes,
    symbolicLink,
    fifo,
    folder,
};

struct NewFileThereCase
{
    const char* what;
    NewFileThere there;
};

void PrintTo(const NewFileThereCase& c, std::ostream* os)
{
    *os << c.what;
}

class NewPatchFileOverSomething : public testing::TestWithParam<NewFileThereCase>
{};

TEST_P(NewPatchFileOverSomething, NeverWritesOverItAndKeepsOnlyTheSameBytes)
{
    QTemporaryDir directory;
    const RavloPatch patch = makePatch(QStringLiteral("Lead"), 7);
    const QByteArray bytes = PatchFileBytes::encode(patch).value();
    const QString name = QStringLiteral("lib-Lead.7.prst");
    const QString path = directory.filePath(name);
    const QString target = directory.filePath(QStringLiteral("target"));
    const auto put = [&](const QString& at, const QByteArray& content) {
        QFile file(at);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    switch (GetParam().there) {
    case NewFileThere::sameBytes:
        put(path, bytes);
        break;
    case NewFileThere::otherBytes:
        put(path, bytes.left(bytes.size() - 1) + "x");
        break;
    case NewFileThere::emptyFile:
        put(path, QByteArray());
        break;
    case NewFileThere::startOfTheBytes:
        put(path, bytes.left(bytes.size() / 2));
        break;
    case NewFileThere::symbolicLink:
        put(target, bytes);
        ASSERT_TRUE(QFile::link(target, path));
        break;
    case NewFileThere::fifo:
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case NewFileThere::folder:
        ASSERT_TRUE(QDir(directory.path()).mkdir(name));
        break;
    }
    const QStringList before = newFileEntries(directory.path());
    const QByteArray bytesBefore =
        GetParam().there == NewFileThere::symbolicLink ? newFileBytes(target) : newFileBytes(path);
    // A write of this very file that was stopped (a kill) leaves its start: only its end is added.
    const bool finished =
        GetParam().there == NewFileThere::emptyFile || GetParam().there == NewFileThere::startOfTheBytes;
    const bool same = GetParam().there == NewFileThere::sameBytes || finished;
    {
        DurableFileBatch batch(directory.path());
        errno = 0;
        EXPECT_EQ(batch.add(patch, name), same);
        if (!same) {
            EXPECT_EQ(errno, EEXIST);
        } else {
            ASSERT_TRUE(batch.sync());
            ASSERT_TRUE(batch.place(name));
            EXPECT_FALSE(batch.created(name));
        }
    }
    // Whatever stood there stands there still, with its bytes (a stopped write of them finished),
    // placed or not.
    EXPECT_EQ(newFileEntries(directory.path()), before);
    EXPECT_EQ(GetParam().there == NewFileThere::symbolicLink ? newFileBytes(target) : newFileBytes(path),
              finished ? bytes : bytesBefore);
    EXPECT_EQ(QFileInfo(path).isSymLink(), GetParam().there == NewFileThere::symbolicLink);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, NewPatchFileOverSomething,
    testing::Values(NewFileThereCase{"the same bytes", NewFileThere::sameBytes},
                    NewFileThereCase{"other bytes", NewFileThere::otherBytes},
                    NewFileThereCase{"an empty file", NewFileThere::emptyFile},
                    NewFileThereCase{"the start of the same bytes", NewFileThere::startOfTheBytes},
                    NewFileThereCase{"a link to the same bytes", NewFileThere::symbolicLink},
                    NewFileThereCase{"a FIFO", NewFileThere::fifo},
                    NewFileThereCase{"a folder", NewFileThere::folder}));

} // namespace
