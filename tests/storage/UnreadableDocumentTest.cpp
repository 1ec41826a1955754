// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/RavloLibrary.h"
#include "storage/guard/UnreadableDocumentCopy.h"
#include "support/DiagnosticCapture.h"
#include "support/LibraryFixture.h"

#include <QDir>
#include <QMap>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// A library of 40 saved patches whose document is then damaged as a bad day does.
class HeldDocument : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LibraryStorageManager& first = h.start();
        saved = makeDocument(40);
        first.save(saved);
        ASSERT_FALSE(first.writeError());
        whole = fileBytes(documentPath());
        ASSERT_GT(whole.size(), 4000);
    }
    QString documentPath() const { return h.pathOf(LibraryStorageManager::kDocumentName); }
    // The document replaced by `bytes`, then read by a new run.
    LibraryStorageManager& damage(const QByteArray& bytes)
    {
        EXPECT_TRUE(writeBytes(documentPath(), bytes));
        LibraryStorageManager& storage = h.restart();
        storage.setSavePeriod(std::chrono::milliseconds(5));
        return storage;
    }

    StorageHarness h;
    LibraryDocument saved;
    QByteArray whole;
};

// Before, the next save replaced a document cut short (4,000 of its bytes) with the few patches of
// the run: the 40 records were gone. Now no write of any kind touches the folder.
TEST_F(HeldDocument, NoWriteOfAnyKindReplacesADocumentThatCannotBeDecoded)
{
    const struct
    {
        const char* what;
        QByteArray bytes;
    } damages[] = {
        {"cut to 4,000 bytes", whole.left(4000)},
        {"cut to its first byte", whole.left(1)},
        {"empty", QByteArray()},
        {"random bytes", QByteArray::fromHex("8f00d3a1ff7e2b9c") + QByteArray(300, '\x9b')},
    };
    for (const auto& damaged : damages) {
        SCOPED_TRACE(damaged.what);
        LibraryStorageManager& storage = damage(damaged.bytes);
        EXPECT_EQ(storage.decodeLibrary(), nullptr);
        EXPECT_TRUE(storage.readError());
        ASSERT_TRUE(storage.documentHeld());
        EXPECT_TRUE(
            storage.documentProblem().startsWith(QStringLiteral("ravlolibrary.json cannot be decoded")))
            << storage.documentProblem().toStdString();
        const auto before = contentsOf(h.directory);

        // What a window on an empty library does next: an import, a rename, a delete, delayed saves.
        RavloLibrary library;
        library.setPatches(makeDocument(3, 500).patches);
        QSignalSpy unsaved(&storage, &LibraryStorageManager::unsavedChanged);
        DiagnosticCapture capture;
        storage.save(library);
        storage.renameIfNeeded(saved.patches[0].id, QStringLiteral("Renamed"));
        storage.remove(saved.patches[1].id);
        storage.delayedSave(library);
        storage.waitForPendingSaves();
        EXPECT_EQ(contentsOf(h.directory), before) << "not one entry of the folder changed";
        EXPECT_TRUE(storage.unsaved());
        EXPECT_EQ(storage.unsavedReason(),
                  QStringLiteral("the library document of %1 cannot be read").arg(h.directory));
        EXPECT_EQ(unsaved.count(), 1);
        EXPECT_FALSE(storage.writeError()) << "the read alert already tells; no second alert per save";
        EXPECT_EQ(capture.lines().back(), "Library document unreadable: nothing written");

        // Put back whole, the document reads again and every record is there.
        ASSERT_TRUE(writeBytes(documentPath(), whole));
        const auto loaded = storage.decodeLibrary();
        EXPECT_FALSE(storage.documentHeld());
        EXPECT_FALSE(storage.unsaved()) << "what was made without the document is not written over it";
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->document(), saved);
    }
}

// The application keeps the damaged bytes as soon as it reads them, under a name no later failure
// takes: reading the same damage again keeps one copy, another damage gets a name of its own.
TEST_F(HeldDocument, TheDamagedBytesAreKeptAtOnceAndNeverOverwritten)
{
    const QByteArray first = whole.left(4000);
    LibraryStorageManager& storage = damage(first);
    storage.setKeepsUnreadableCopies(true);
    storage.readDocument();
    const QString firstCopy = h.pathOf(UnreadableDocumentCopy::kFirstName);
    EXPECT_EQ(fileBytes(firstCopy), first);
    EXPECT_TRUE(storage.documentProblem().contains(UnreadableDocumentCopy::kFirstName));
    storage.readDocument();
    EXPECT_FALSE(QFileInfo::exists(h.pathOf(QStringLiteral("ravlolibrary.unreadable-2.json"))))
        << "the same bytes are kept once";

    const QByteArray second = whole.left(1234);
    ASSERT_TRUE(writeBytes(documentPath(), second));
    storage.readDocument();
    EXPECT_EQ(fileBytes(firstCopy), first) << "an earlier copy is never replaced";
    EXPECT_EQ(fileBytes(h.pathOf(QStringLiteral("ravlolibrary.unreadable-2.json"))), second);
    EXPECT_EQ(fileBytes(documentPath()), second) << "the document itself stays";
}

// Going on without the document (after a restore was declined) keeps its bytes first; a copy that
// cannot be made keeps it held.
TEST_F(HeldDocument, ReleasingKeepsTheBytesFirstOrStaysHeld)
{
    const QByteArray cut = whole.left(4000);
    LibraryStorageManager& storage = damage(cut);
    storage.readDocument();
    ASSERT_TRUE(storage.documentHeld());

    h.fileSystem.failNthChange(1, false); // the copy
    EXPECT_FALSE(storage.releaseDocument());
    EXPECT_TRUE(storage.documentHeld());
    EXPECT_EQ(fileBytes(documentPath()), cut);
    h.fileSystem.clearFaults();

    QSignalSpy held(&storage, &LibraryStorageManager::documentHeldChanged);
    ASSERT_TRUE(storage.releaseDocument());
    EXPECT_FALSE(storage.documentHeld());
    EXPECT_EQ(held.count(), 1);
    const LibraryDocument fresh = makeDocument(2, 900);
    storage.save(fresh);
    EXPECT_FALSE(storage.writeError());
    EXPECT_EQ(documentOnDisk(h.directory), fresh);
    EXPECT_EQ(fileBytes(h.pathOf(UnreadableDocumentCopy::kFirstName)), cut);
}

// A regular file whose bytes cannot be had at all (its permissions, a failing disk; here a read the
// file system refuses) is no "New library" to write over either.
TEST_F(HeldDocument, ADocumentThatCannotBeReadIsHeldToo)
{
    LibraryStorageManager& storage = h.restart();
    h.fileSystem.failKind(FaultyFileSystem::Kind::readFile);
    EXPECT_EQ(storage.readDocument(), std::nullopt);
    h.fileSystem.clearFaults();
    EXPECT_TRUE(storage.readError());
    ASSERT_TRUE(storage.documentHeld());
    EXPECT_TRUE(storage.documentProblem().startsWith(QStringLiteral("ravlolibrary.json cannot be read: ")));
    storage.save(makeDocument(1, 700));
    EXPECT_EQ(fileBytes(documentPath()), whole);
}

} // namespace
