// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliTestFixture.h"
#include "format/SPresetFile.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "storage/SettingsPreferencesStore.h"
#include "support/PresetFileBuilder.h"

namespace {

// Checks that two patches with equal fingerprints but different bytes both survive import, saving
// and loading. The bank is built so that the fingerprints collide, imported through the tool, and
// then loaded in the test's own process to compare ids and data blocks. The first patch keeps the
// fingerprint as its id and the second gets the next number. A repeated import must recognise
// both.
class LibraryCollision : public CliTest
{
protected:
    QString library() const { return path(QStringLiteral("library")); }

    // The store, preferences and storage manager end with this call; the caller goes on using the
    // returned library without them.
    std::unique_ptr<RavloLibrary> loadLibrary()
    {
        SettingsPreferencesStore store(path(QStringLiteral("prefs.ini")));
        LibraryManagerPreferences prefs(store);
        prefs.setLibraryDirectory(library());
        LibraryStorageManager storage(prefs, LocalFileSystem::shared());
        return storage.decodeLibrary();
    }
    CliResult import(const QString& file)
    {
        return runCli({QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"),
                       library(), file});
    }
};

TEST_F(LibraryCollision, TwoSoundsSharingAFingerprintAreBothKeptAcrossSavesAndLoads)
{
    const PatchSpec lead = PatchSpec::make(QStringLiteral("Lead"), 64, 24, 11);
    PatchSpec flipped = lead;
    // The same bit is flipped in two bytes eight positions apart, which changes the content but,
    // as the assertion on the ids confirms, not the fingerprint.
    flipped.params[16] = static_cast<char>(flipped.params[16] ^ 0x40);
    flipped.params[24] = static_cast<char>(flipped.params[24] ^ 0x40);
    // The order decides the ids: the patch added first holds the shared fingerprint, so the
    // flipped one must move to a.id + 1.
    const QByteArray bank = PresetFileBuilder().add(lead).add(flipped).build();
    const auto parsed = SPresetFile::fromData(bank);
    ASSERT_TRUE(parsed);
    const RavloPatch a(parsed->patches[0], parsed->userIRs[0], parsed->headerDesc);
    const RavloPatch b(parsed->patches[1], parsed->userIRs[1], parsed->headerDesc);
    ASSERT_EQ(a.id, b.id) << "the flips must cancel in the fingerprint";
    const QString file = write(QStringLiteral("bank.prst"), bank);

    const CliResult first = import(file);
    ASSERT_EQ(first.exitCode, 0) << first.describe().toStdString();
    EXPECT_EQ(linesOf(first.out), QStringList{QStringLiteral("2 added, 0 already in the library")});
    EXPECT_TRUE(linesOf(first.err).contains(
        QStringLiteral("Patch \"Lead\" has the fingerprint %1 of patch \"Lead\" but other bytes; added as %2")
            .arg(a.id)
            .arg(a.id + 1)))
        << first.describe().toStdString();

    // Loaded from disk, each keeps the id its record holds and its own blocks.
    for (int round = 0; round < 2; ++round) {
        const auto loaded = loadLibrary();
        ASSERT_NE(loaded, nullptr);
        ASSERT_EQ(loaded->patches().size(), 2);
        EXPECT_EQ(loaded->patches()[0].id, a.id);
        EXPECT_EQ(loaded->patches()[1].id, a.id + 1);
        ASSERT_TRUE(loaded->patches()[1].patchData);
        EXPECT_EQ(loaded->patches()[0].patchData->data, a.patchData->data);
        // Comparing ids alone would miss swapped or duplicated blocks, so the data is compared
        // with the patch each record came from.
        EXPECT_EQ(loaded->patches()[1].patchData->data, b.patchData->data);
        if (round == 0) {
            const CliResult again = import(file);
            ASSERT_EQ(again.exitCode, 0) << again.describe().toStdString();
            // In the bank both patches have the fingerprint a.id, but the second is stored as a.id
            // + 1. It counts as present only if the search goes on past the first id whose bytes
            // differ.
            EXPECT_EQ(linesOf(again.out), QStringList{QStringLiteral("0 added, 2 already in the library")});
        }
    }
}

} // namespace
