// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "../LibraryTestSupport.h"
#include "format/SPresetFile.h"
#include "library/RavloLibrary.h"
#include "library/identity/IncomingPatch.h"
#include "support/DiagnosticCapture.h"
#include "support/PresetFileBuilder.h"

#include <gtest/gtest.h>

namespace {

// Two changes of the parameters that leave the XOR of their 8-byte words, and so the fingerprint,
// as it was.
struct CancellingChange
{
    const char* what;
    void (*apply)(QByteArray& params);
};

const CancellingChange kCancellingChanges[] = {
    {"two values 8 bytes apart swapped", [](QByteArray& p) { std::swap(p[3], p[11]); }},
    {"the same bit flipped in bytes 0 and 8",
     [](QByteArray& p) {
         p[0] = static_cast<char>(p[0] ^ 0x10);
         p[8] = static_cast<char>(p[8] ^ 0x10);
     }},
};

// A bank holding a patch and the same patch changed so that its fingerprint stays, read back
// through the reader.
QList<RavloPatch> collidingBank(const CancellingChange& change)
{
    PatchSpec original = PatchSpec::make(QStringLiteral("Lead"), 48, 0, 5);
    PatchSpec changed = original;
    change.apply(changed.params);
    EXPECT_NE(original.params, changed.params);
    const auto file = SPresetFile::fromData(PresetFileBuilder().add(original).add(changed).build());
    QList<RavloPatch> out;
    for (qsizetype i = 0; file && i < file->patches.size(); ++i) {
        out.append(RavloPatch(file->patches[i], file->userIRs[i], file->headerDesc));
    }
    return out;
}

TEST(FingerprintCollision, ADifferentSoundWithTheSameFingerprintIsAddedUnderTheNextFreeId)
{
    for (const CancellingChange& change : kCancellingChanges) {
        SCOPED_TRACE(change.what);
        const QList<RavloPatch> bank = collidingBank(change);
        ASSERT_EQ(bank.size(), 2);
        const RavloPatch& a = bank[0];
        const RavloPatch& b = bank[1];
        ASSERT_EQ(a.id, b.id) << "the change must really collide";

        RavloLibrary library;
        DiagnosticCapture diagnostics;
        library.append(a, false, false, -1, std::nullopt);
        library.append(b, false, false, -1, std::nullopt);
        ASSERT_EQ(library.count(), 2);
        EXPECT_EQ(library.patches()[0].id, a.id);
        EXPECT_EQ(library.patches()[1].id, a.id + 1);
        EXPECT_EQ(library.patches()[1].patchData->data, b.patchData->data);
        EXPECT_EQ(library.order(), (QList<PatchId>{a.id, a.id + 1}));
        const std::string line = "Patch \"Lead\" has the fingerprint " + std::to_string(a.id) +
                                 " of patch \"Lead\" but other bytes; added as " + std::to_string(a.id + 1);
        EXPECT_EQ(diagnostics.lines(), std::vector<std::string>{line});

        // The same bank again: both are there, under the ids they were given.
        for (const RavloPatch& incoming : bank) {
            EXPECT_TRUE(IncomingPatch::place(library, incoming).same);
            library.append(incoming, false, false, -1, std::nullopt);
        }
        EXPECT_EQ(library.count(), 2);
        EXPECT_EQ(IncomingPatch::place(library, b).id, a.id + 1);
        EXPECT_EQ(diagnostics.lines().size(), 1u);

        // The fingerprint alone does not make them similar.
        const MultiSelections similar = library.findSimilarPatches(a.id);
        EXPECT_TRUE(similar.isChecked(a.id));
        EXPECT_FALSE(similar.isChecked(a.id + 1));
        EXPECT_EQ(similar.count(true), 1);
        const MultiSelections fromB = library.findSimilarPatches(a.id + 1);
        EXPECT_TRUE(fromB.isChecked(a.id + 1));
        EXPECT_FALSE(fromB.isChecked(a.id));
    }
}

TEST(FingerprintCollision, TheWalkSkipsIdsOtherPatchesHoldAndWraps)
{
    const QList<RavloPatch> bank = collidingBank(kCancellingChanges[1]);
    ASSERT_EQ(bank.size(), 2);
    const struct
    {
        const char* what;
        PatchId id;              // the colliding pair's id, forced
        QList<PatchId> otherIds; // blockless patches holding ids
        PatchId expected;
    } cases[] = {
        {"next id free", 1000, {}, 1001},
        {"next two held", 1000, {1001, 1002}, 1003},
        {"wraps past the largest id", ~PatchId{0}, {}, 0},
        {"wraps, then skips", ~PatchId{0}, {0, 1}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RavloPatch a = bank[0];
        RavloPatch b = bank[1];
        a.id = c.id;
        b.id = c.id;
        RavloLibrary library;
        library.append(a, false, false, -1, std::nullopt);
        for (PatchId other : c.otherIds) {
            library.append(LibraryTestSupport::plainPatch(QStringLiteral("other"), other), false, false, -1,
                           std::nullopt);
        }
        const IncomingPatch place = IncomingPatch::place(library, b);
        EXPECT_FALSE(place.same);
        EXPECT_EQ(place.id, c.expected);
        ASSERT_TRUE(place.collidesWith);
        EXPECT_EQ(*place.collidesWith, 0);
        library.append(b, false, false, -1, std::nullopt);
        ASSERT_EQ(library.patches().constLast().id, c.expected);
        EXPECT_EQ(library.patches().constLast().patchData->data, b.patchData->data);
    }
}

TEST(FingerprintCollision, EqualBytesBehaveAsBeforeWhateverTheNames)
{
    const QList<RavloPatch> bank = collidingBank(kCancellingChanges[0]);
    RavloLibrary library;
    library.append(bank[0], false, false, -1, std::nullopt);
    // Renamed in the library: the record and its block carry the new name, the id stays.
    RavloPatch renamed = library.patches()[0];
    renamed.name = QStringLiteral("My lead");
    renamed.patchData->name = renamed.name;
    library.setPatch(0, renamed);

    DiagnosticCapture diagnostics;
    library.append(bank[0], false, false, -1, std::nullopt);
    EXPECT_EQ(library.count(), 1) << "the same bytes are the same patch";
    EXPECT_TRUE(diagnostics.lines().empty());
    // Replacing the blocks under a synonym (as loading does) never probes.
    library.append(bank[1], false, true, -1, bank[0].id);
    EXPECT_EQ(library.count(), 1);
    EXPECT_EQ(library.patches()[0].patchData->data, bank[1].patchData->data);
    EXPECT_EQ(library.patches()[0].name, QStringLiteral("My lead"));
}

TEST(FingerprintCollision, ADuplicateWhoseFingerprintIsHeldTakesAFreeId)
{
    // The copy of "Lead" is named "Lead-1"; "Leae-1" with bit 0 of parameter byte 3 flipped has
    // the fingerprint that copy gets (the name's first word and the parameters' first word cancel).
    const PatchSpec lead = PatchSpec::make(QStringLiteral("Lead"), 40, 0, 9);
    PatchSpec other = lead;
    other.nameField = QByteArrayLiteral("Leae-1");
    other.params[3] = static_cast<char>(other.params[3] ^ 0x01);
    const auto file = SPresetFile::fromData(PresetFileBuilder().add(lead).add(other).build());
    ASSERT_TRUE(file);
    const RavloPatch a(file->patches[0], file->userIRs[0], file->headerDesc);
    const RavloPatch b(file->patches[1], file->userIRs[1], file->headerDesc);
    const PatchId copyId = RavloPatch(a, QStringLiteral("Lead-1")).id;
    ASSERT_EQ(copyId, b.id);

    RavloLibrary library;
    library.append(a, false, false, -1, std::nullopt);
    library.append(b, false, false, -1, std::nullopt);
    LibraryTestSupport::FakeLibraryStorage storage;
    library.duplicateSelection(a.id, storage);
    ASSERT_EQ(library.count(), 3);
    EXPECT_EQ(library.patches()[2].name, QStringLiteral("Lead-1"));
    EXPECT_EQ(library.patches()[2].id, copyId + 1);
    EXPECT_EQ(library.getPatchFromId(copyId).patch->name, QStringLiteral("Leae-1"));
}

} // namespace
