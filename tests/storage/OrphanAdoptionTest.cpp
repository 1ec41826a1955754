// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/adoption/OrphanAdoption.h"

#include "library/RavloLibrary.h"
#include "library/sync/SyncMembers.h"
#include "storage/LocalFileSystem.h"
#include "support/LibraryFixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QStringList adoptedNames(const OrphanAdoption::Found& found)
{
    QStringList names;
    for (const OrphanAdoption::Orphan& orphan : found.adoptable) {
        names << orphan.fileName;
    }
    return names;
}

// A folder of five saved patches beside every kind of entry that carries a patch id at its end.
TEST(OrphanAdoption, OnlyWholePatchFilesThatNoRecordAndNoDeleteNamesAreAdopted)
{
    StorageHarness h;
    LibraryStorageManager& storage = h.start();
    LibraryDocument document = makeDocument(5);
    storage.save(document);
    LocalFileSystem& disk = LocalFileSystem::shared();
    const auto place = [&](const RavloPatch& patch, const QString& name) {
        ASSERT_TRUE(disk.writePatchFile(patch, h.pathOf(name))) << name.toStdString();
    };

    // A patch a sync tool brought without its record, under an id that is not its fingerprint (a
    // patch whose fingerprint another sound held got an id of its own).
    RavloPatch brought = makePatch(QStringLiteral("Brought Lead"), 700);
    const PatchId ownId = brought.id + 1;
    place(brought, LibraryStorageManager::patchFileName(ownId, brought.name));
    // One deleted here: its delete covers it.
    const RavloPatch deletedHere = makePatch(QStringLiteral("Gone"), 701);
    place(deletedHere, LibraryStorageManager::patchFileName(deletedHere.id, deletedHere.name));
    document.deleted.record(deletedHere.id, 800000000);
    // A spare copy of a patch the document names, under another name.
    place(document.patches[0], QStringLiteral("lib-Old name.%1.prst").arg(document.patches[0].id));
    // Not a patch file at all, and a file of a backup below the folder.
    ASSERT_TRUE(writeBytes(h.pathOf(QStringLiteral("lib-Broken.77.prst")), "not a preset file"));
    ASSERT_TRUE(QDir().mkpath(h.pathOf(QStringLiteral("Backups/b1"))));
    const RavloPatch backedUp = makePatch(QStringLiteral("Backed up"), 702);
    place(backedUp,
          QStringLiteral("Backups/b1/") + LibraryStorageManager::patchFileName(backedUp.id, backedUp.name));
    ASSERT_TRUE(writeBytes(h.pathOf(QStringLiteral(".ravlo-abc123.tmp")), "a temporary file"));

    const OrphanAdoption::Found found = OrphanAdoption::find(disk, h.directory, document);
    ASSERT_EQ(adoptedNames(found), QStringList{LibraryStorageManager::patchFileName(ownId, brought.name)});
    EXPECT_EQ(found.leftAlone, QStringList{QStringLiteral("lib-Broken.77.prst: not one whole patch")});
    const RavloPatch& adopted = found.adoptable.constFirst().patch;
    EXPECT_EQ(adopted.id, ownId) << "the file's id, not its bytes' fingerprint";
    EXPECT_EQ(adopted.name, QStringLiteral("Brought Lead")) << "its name from the patch block";
    EXPECT_EQ(adopted.modified, SyncMembers::kNever) << "a real record arriving later wins";
    EXPECT_NEAR(adopted.date, RavloPatch::nowSeconds(), 120) << "dated by its file";
    ASSERT_TRUE(adopted.patchData);

    // Adopted and saved, it loads as every other patch, and is no orphan any more.
    OrphanAdoption::adoptInto(document, found.adoptable);
    storage.save(document);
    ASSERT_FALSE(storage.writeError());
    const auto loaded = h.restart().decodeLibrary();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->patches().size(), 6);
    EXPECT_TRUE(loaded->patches().constLast().patchData);
    EXPECT_EQ(loaded->patches().constLast().id, ownId);
    EXPECT_TRUE(OrphanAdoption::find(disk, h.directory, loaded->document()).adoptable.isEmpty());
}

// A folder whose document was lost: every patch file comes back as a record.
TEST(OrphanAdoption, WithoutADocumentEveryPatchFileIsAdopted)
{
    StorageHarness h;
    LibraryStorageManager& storage = h.start();
    const LibraryDocument saved = makeDocument(4);
    storage.save(saved);
    ASSERT_TRUE(QFile::remove(h.pathOf(LibraryStorageManager::kDocumentName)));
    const OrphanAdoption::Found found =
        OrphanAdoption::find(LocalFileSystem::shared(), h.directory, RavloLibrary().document());
    ASSERT_EQ(found.adoptable.size(), 4);
    QSet<PatchId> ids;
    for (const OrphanAdoption::Orphan& orphan : found.adoptable) {
        ids.insert(orphan.patch.id);
    }
    QSet<PatchId> expected;
    for (const RavloPatch& patch : saved.patches) {
        expected.insert(patch.id);
    }
    EXPECT_EQ(ids, expected);
}

} // namespace
