// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Patch files damaged on disk, for real: removed, emptied, replaced by a folder, a byte changed,
// cut short, or made unreadable. The record is never dropped, the user learns which patch and why,
// and once the file is back the patch loads with everything the user gave it.
#include "library/RavloLibrary.h"
#include "support/DiagnosticCapture.h"
#include "support/LibraryFixture.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using DamageKind = PatchFileProblem::Kind;

struct DamageCase
{
    const char* label;
    // Damages the file at the path; the original bytes are given.
    std::function<bool(const QString& path, const QByteArray& original)> damage;
    // Puts the original file back.
    std::function<bool(const QString& path, const QByteArray& original)> repair;
    DamageKind kind;
    const char* reason; // how the phrase shown to the user starts
    bool meaningfulAsRoot = true;
};

bool putBack(const QString& path, const QByteArray& original)
{
    return writeBytes(path, original);
}

QByteArray flipped(QByteArray bytes, qsizetype at)
{
    bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
    return bytes;
}

std::vector<DamageCase> damageCases()
{
    return {
        {"removed", [](const QString& p, const QByteArray&) { return QFile::remove(p); }, putBack,
         DamageKind::missing, "its file is missing"},
        {"emptied", [](const QString& p, const QByteArray&) { return writeBytes(p, QByteArray()); }, putBack,
         DamageKind::empty, "its file is empty"},
        {"a folder in its place",
         [](const QString& p, const QByteArray&) { return QFile::remove(p) && QDir().mkdir(p); },
         [](const QString& p, const QByteArray& original) { return QDir().rmdir(p) && putBack(p, original); },
         DamageKind::folder, "a folder stands where its file should be"},
        {"one byte changed inside the patch block",
         [](const QString& p, const QByteArray& original) {
             // Past the 32-byte header and the directory entry: in the parameters, where every size
             // still reads right and only the checksum tells.
             return writeBytes(p, flipped(original, original.size() - 20));
         },
         putBack, DamageKind::damaged, "its file is damaged (wrong checksum)"},
        {"cut short",
         [](const QString& p, const QByteArray& original) { return writeBytes(p, original.left(40)); },
         putBack, DamageKind::damaged, "its file is damaged ("},
        {"no permission to read",
         [](const QString& p, const QByteArray&) {
             return QFile::setPermissions(p, QFileDevice::Permissions());
         },
         [](const QString& p, const QByteArray&) {
             return QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
         },
         DamageKind::unreadable, "its file cannot be read (", false},
        {"a link to itself in its place",
         [](const QString& p, const QByteArray&) { return QFile::remove(p) && QFile::link(p, p); },
         [](const QString& p, const QByteArray& original) {
             return QFile::remove(p) && putBack(p, original);
         },
         DamageKind::unreadable, "its file cannot be read ("},
    };
}

class DamagedPatchFile : public ::testing::Test
{
protected:
    void SetUp() override { h.start(); }
    LibraryStorageManager& storage() { return *h.storage; }
    QString fileOf(const RavloPatch& patch) const
    {
        return h.pathOf(LibraryStorageManager::patchFileName(patch.id, patch.name));
    }

    // Three patches with everything a user gives a patch; the middle one is the one damaged.
    LibraryDocument userDocument()
    {
        LibraryDocument document = makeDocument(3, 40);
        RavloPatch& middle = document.patches[1];
        middle.name = QStringLiteral("Warm Lead");
        middle.patchData->name = middle.name;
        middle.comment = QStringLiteral("for the second verse");
        middle.guitar = true;
        middle.drive = true;
        middle.solo = true;
        middle.date = 788918400.5;
        document.defaultPatch = middle.id;
        return document;
    }

    StorageHarness h;
};

TEST_F(DamagedPatchFile, TheRecordSurvivesEverySaveAndLoadsAgainOnceTheFileIsBack)
{
    for (const DamageCase& c : damageCases()) {
        if (!c.meaningfulAsRoot && geteuid() == 0) {
            continue; // root reads any file whatever its mode
        }
        SCOPED_TRACE(c.label);
        QDir(h.directory).removeRecursively();
        h.restart();
        const LibraryDocument document = userDocument();
        storage().save(document);
        const RavloPatch& middle = document.patches[1];
        const QString path = fileOf(middle);
        const QByteArray original = fileBytes(path);
        ASSERT_FALSE(original.isEmpty());
        ASSERT_TRUE(c.damage(path, original));

        // Read back: every record is there, the damaged one without blocks, and the reason is told.
        h.restart();
        auto loaded = storage().decodeLibrary();
        ASSERT_NE(loaded, nullptr);
        ASSERT_EQ(loaded->patches().size(), 3);
        EXPECT_TRUE(loaded->patches().at(0).patchData);
        EXPECT_FALSE(loaded->patches().at(1).patchData);
        EXPECT_TRUE(loaded->patches().at(2).patchData);
        EXPECT_EQ(loaded->patches().at(1), middle) << "name, comment, flags and date as the user left them";
        ASSERT_EQ(storage().unreadablePatches().size(), 1);
        const PatchFileProblem problem = storage().unreadablePatches().constFirst();
        EXPECT_EQ(problem.id, middle.id);
        EXPECT_EQ(problem.name, middle.name);
        EXPECT_EQ(problem.path, path);
        EXPECT_EQ(problem.kind, c.kind);
        EXPECT_TRUE(problem.reason().startsWith(QString::fromUtf8(c.reason)))
            << problem.reason().toStdString();
        EXPECT_TRUE(storage().unreadablePatchesText().contains(QStringLiteral("\"Warm Lead\"")));
        EXPECT_FALSE(storage().readError()) << "the document itself was read";

        // An edit elsewhere and a save: the damaged patch's record is written back unchanged, and
        // whatever stands at its file's name is left as it was.
        RavloPatch edited = loaded->patches().at(2);
        edited.comment = QStringLiteral("edited after the damage");
        loaded->setPatch(2, edited);
        storage().save(*loaded);
        EXPECT_FALSE(storage().writeError());
        const auto onDisk = documentOnDisk(h.directory);
        ASSERT_TRUE(onDisk);
        ASSERT_EQ(onDisk->patches.size(), 3);
        EXPECT_EQ(onDisk->patches.at(1), middle);
        EXPECT_EQ(onDisk->patches.at(1).id, middle.id);
        EXPECT_EQ(onDisk->patches.at(2).comment, edited.comment);
        EXPECT_EQ(onDisk->defaultPatch, middle.id);
        if (c.kind == DamageKind::missing) {
            EXPECT_FALSE(QFileInfo::exists(path)) << "no file made up for a patch without blocks";
        } else if (c.kind == DamageKind::folder) {
            EXPECT_TRUE(QFileInfo(path).isDir());
        } else if (QFileInfo(path).isSymLink()) {
            EXPECT_EQ(QFileInfo(path).symLinkTarget(), path);
        } else if (c.kind != DamageKind::unreadable) {
            EXPECT_NE(fileBytes(path), original);
            EXPECT_TRUE(QFileInfo(path).isFile());
        }

        // Restored: the patch comes back whole.
        ASSERT_TRUE(c.repair(path, original));
        h.restart();
        auto repaired = storage().decodeLibrary();
        ASSERT_NE(repaired, nullptr);
        ASSERT_EQ(repaired->patches().size(), 3);
        const RavloPatch& back = repaired->patches().at(1);
        EXPECT_EQ(back, middle);
        ASSERT_TRUE(back.patchData);
        EXPECT_EQ(back.patchData->data, middle.patchData->data);
        EXPECT_EQ(back.userIRData, middle.userIRData);
        EXPECT_EQ(repaired->patches().at(2).comment, edited.comment);
        EXPECT_EQ(repaired->defaultPatch(), middle.id);
        EXPECT_TRUE(storage().unreadablePatches().isEmpty());
    }
}

TEST_F(DamagedPatchFile, EveryPatchWhoseFileIsGoneKeepsItsRecordEvenWhenNoneLoads)
{
    const LibraryDocument document = makeDocument(4);
    storage().save(document);
    for (const RavloPatch& patch : document.patches) {
        ASSERT_TRUE(QFile::remove(fileOf(patch)));
    }
    h.restart();
    DiagnosticCapture capture;
    auto loaded = storage().decodeLibrary();
    ASSERT_NE(loaded, nullptr) << "a library of records is still the user's library";
    EXPECT_EQ(loaded->count(), 4);
    EXPECT_EQ(capture.lines().back(), "Incomplete library loading: 0 out of 4");
    EXPECT_EQ(storage().unreadablePatches().size(), 4);
    storage().save(*loaded);
    const auto onDisk = documentOnDisk(h.directory);
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->patches, document.patches);
}

TEST_F(DamagedPatchFile, TheDiagnosticLinesOfDamagedFilesComeInDocumentOrder)
{
    // Enough patches that several threads read them; every fourth file damaged in turn.
    const LibraryDocument document = makeDocument(400);
    storage().save(document);
    std::vector<std::string> expected{"Loading library from directory"};
    int damaged = 0;
    for (qsizetype i = 0; i < document.patches.size(); i += 4) {
        const QString path = fileOf(document.patches[i]);
        if ((i / 4) % 2 == 0) {
            ASSERT_TRUE(QFile::remove(path));
            expected.push_back("Could not open " + QUrl::fromLocalFile(path).toString().toStdString());
        } else {
            ASSERT_TRUE(writeBytes(path, flipped(fileBytes(path), fileBytes(path).size() - 20)));
            expected.push_back("Wrong checksum in " + QUrl::fromLocalFile(path).toString().toStdString());
        }
        ++damaged;
    }
    expected.push_back("Incomplete library loading: " + std::to_string(400 - damaged) + " out of 400");
    h.restart();
    DiagnosticCapture capture;
    auto loaded = storage().decodeLibrary();
    EXPECT_EQ(capture.lines(), expected);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->count(), 400);
    ASSERT_EQ(storage().unreadablePatches().size(), damaged);
    for (qsizetype k = 0; k < damaged; ++k) {
        EXPECT_EQ(storage().unreadablePatches().at(k).id, document.patches.at(k * 4).id);
    }
}

} // namespace
