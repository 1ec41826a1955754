// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/durable/CheckedWrites.h"
#include "storage/sync/ConflictCopyName.h"
#include "support/LibraryFixture.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

QStringList keptCopies(const QString& directory)
{
    QStringList copies;
    for (const QString& name : entriesOf(directory)) {
        if (ConflictCopyName::isDocumentCopy(name)) {
            copies.append(name);
        }
    }
    return copies;
}

// What a sync tool does: the whole new file under a temporary name, then a rename over the old.
bool replaceAsASyncToolDoes(const QString& path, const QByteArray& bytes)
{
    const QString temporary =
        QFileInfo(path).dir().filePath(QStringLiteral(".syncthing.ravlolibrary.json.tmp"));
    return writeBytes(temporary, bytes) &&
           std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0;
}

// The window's next save used to write over a document put in place after it read its own, so
// the record and the comment that came with it were gone. Now the save swaps its document in and
// keeps the one it swapped out, since that is not what it last read or wrote.
TEST(SwappedDocument, ASaveOverADocumentChangedElsewhereKeepsThatDocumentWhole)
{
    StorageHarness h;
    LibraryStorageManager& storage = h.start();
    LibraryDocument mine = makeDocument(5);
    storage.save(mine);
    EXPECT_TRUE(keptCopies(h.directory).isEmpty()) << "its own document is no one else's";
    mine.patches[0].comment = QStringLiteral("edited here");
    storage.save(mine);
    EXPECT_TRUE(keptCopies(h.directory).isEmpty()) << "nor is the one it wrote before";

    LibraryDocument theirs = mine;
    theirs.patches[0].comment = QStringLiteral("edited elsewhere");
    theirs.patches.append(makePatch(QStringLiteral("From elsewhere"), 99));
    const QByteArray theirBytes = theirs.toJsonText();
    ASSERT_TRUE(replaceAsASyncToolDoes(h.pathOf(LibraryStorageManager::kDocumentName), theirBytes));

    mine.patches[1].comment = QStringLiteral("edited here again");
    storage.save(mine);
    EXPECT_FALSE(storage.writeError());
    const QStringList copies = keptCopies(h.directory);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(fileBytes(h.pathOf(copies.front())), theirBytes) << "kept byte for byte";
    EXPECT_EQ(documentOnDisk(h.directory)->patches[1].comment, QStringLiteral("edited here again"));

    storage.save(mine);
    EXPECT_EQ(keptCopies(h.directory).size(), 1) << "only what someone else wrote is kept";
}

TEST(SwappedDocument, TheExchangeGivesTheOldBytesAndKeepsThemOnlyWhenAsked)
{
    QTemporaryDir temporary;
    const QString path = temporary.filePath(QStringLiteral("doc.json"));
    QList<QByteArray> seen;
    const auto keepIfOther = [&seen](const QByteArray& old) {
        seen.append(old);
        return old == "other";
    };
    ASSERT_TRUE(CheckedWrites::exchangeFile(path, "first", keepIfOther, QStringLiteral("kept.json")));
    EXPECT_TRUE(seen.isEmpty()) << "no old file: nothing to look at";
    ASSERT_TRUE(CheckedWrites::exchangeFile(path, "second", keepIfOther, QStringLiteral("kept.json")));
    EXPECT_EQ(seen, QList<QByteArray>{"first"});
    EXPECT_FALSE(QFile::exists(temporary.filePath(QStringLiteral("kept.json"))));
    ASSERT_TRUE(writeBytes(path, "other"));
    ASSERT_TRUE(CheckedWrites::exchangeFile(path, "third", keepIfOther, QStringLiteral("kept.json")));
    EXPECT_EQ(fileBytes(temporary.filePath(QStringLiteral("kept.json"))), QByteArray("other"));
    EXPECT_EQ(fileBytes(path), QByteArray("third"));
    ASSERT_TRUE(writeBytes(path, "other"));
    ASSERT_TRUE(CheckedWrites::exchangeFile(path, "fourth", keepIfOther, QStringLiteral("kept.json")));
    EXPECT_EQ(fileBytes(temporary.filePath(QStringLiteral("kept.json"))), QByteArray("other"))
        << "a kept copy never replaces an earlier one";
    EXPECT_EQ(fileBytes(temporary.filePath(QStringLiteral("kept-2.json"))), QByteArray("other"));
    EXPECT_EQ(fileBytes(path), QByteArray("fourth"));
    for (const QString& name : QDir(temporary.path()).entryList(QDir::Files | QDir::Hidden)) {
        EXPECT_FALSE(name.startsWith(QLatin1String(CheckedWrites::kTemporaryPrefix)))
            << "left behind: " << name.toStdString();
    }
}

} // namespace
