// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeLibraryStorage.h"
#include "content/LibraryDrop.h"
#include "content/RavloContent.h"
#include "format/SPresetFile.h"
#include "support/PresetFileBuilder.h"

#include <gtest/gtest.h>

namespace {

// A bank of three: a patch, the same patch with one parameter value moved 8 bytes on (which
// leaves the fingerprint as it was), and the first again under another name.
SPresetFile collidingSlots()
{
    const PatchSpec lead = PatchSpec::make(QStringLiteral("Lead"), 40, 16, 3);
    PatchSpec swapped = lead;
    // The two values have to differ. If they were equal, the second slot would be a true copy of
    // the first and no longer a collision.
    std::swap(swapped.params[2], swapped.params[10]);
    PatchSpec renamed = lead;
    renamed.nameField = QByteArrayLiteral("Lead copy");
    return *SPresetFile::fromData(PresetFileBuilder().add(lead).add(swapped).add(renamed).build());
}

TEST(CollidingSlots, PositionsOfAPatchAreConfirmedByTheBytes)
{
    RavloContent content;
    content.populate(collidingSlots());
    const QList<RavloContentPatch>& held = content.ravloContentPatchList();
    ASSERT_EQ(held.size(), 3);
    // The rest of the test means something only while these two hashes are equal. If the hash ever
    // told them apart, comparing the bytes would no longer be put to the test.
    ASSERT_EQ(held[0].patch.contentHash(), held[1].patch.contentHash()) << "the swap must collide";

    const struct
    {
        const char* what;
        // Slots count from 0 and numbers from 1, so slot 0 is found as number 1 and its renamed
        // copy in slot 2 as number 3.
        qsizetype slot;
        QList<qint64> numbers; // bank 1, these numbers
    } cases[] = {
        {"the first: itself and its renamed copy", 0, {1, 3}},
        {"the colliding one: only itself", 1, {2}},
    };
    for (const auto& c : cases) {
        QList<qint64> numbers;
        for (const BankNumber& where : content.containsPatch(held[c.slot].patch)) {
            EXPECT_EQ(where.bank, 1) << c.what;
            numbers.append(where.number);
        }
        EXPECT_EQ(numbers, c.numbers) << c.what;
    }
    // The fingerprint alone still answers as it always did.
    EXPECT_EQ(content.containsPatch(held[0].patch.contentHash()).size(), 3);
}

TEST(CollidingSlots, AnEditReachesOnlyTheSlotsOfTheSameSound)
{
    RavloContent content;
    content.populate(collidingSlots());
    // Copied before the edit, so that the colliding slot can be compared with its earlier state
    // afterwards.
    const RavloPatch first = content.ravloContentPatchList()[0].patch;
    const RavloPatch colliding = content.ravloContentPatchList()[1].patch;
    // The id cannot tell the two slots apart, so an edit spread by id alone would overwrite the
    // second one.
    ASSERT_EQ(first.id, colliding.id);

    // Keeps the id and sound of the first slot and changes only name and comment, so the edit
    // belongs to the slots with those same bytes.
    RavloPatch edited = first;
    edited.name = QStringLiteral("Edited");
    edited.comment = QStringLiteral("mine");
    content.propagateChangedPatch(edited);
    const QList<RavloContentPatch>& held = content.ravloContentPatchList();
    EXPECT_EQ(held[0].patch.name, QStringLiteral("Edited"));
    EXPECT_EQ(held[1].patch.name, QStringLiteral("Lead"));
    EXPECT_EQ(held[1].patch.comment, QString());
    EXPECT_EQ(held[1].patch.patchData->data, colliding.patchData->data) << "its own sound stays";
}

TEST(CollidingSlots, ADroppedCollidingSlotIsAddedAndSelectedUnderItsOwnId)
{
    RavloContent content;
    content.populate(collidingSlots());
    const QList<RavloContentPatch>& held = content.ravloContentPatchList();
    RavloLibrary library;
    FakeLibraryStorage storage;
    LibraryDrop drop(library, content, storage);
    drop.drop({TransferablePatch::fromContentSlot(held[0])}, -1);
    // This patch arrives with an id the library already holds, but with other bytes. It must
    // neither count as present nor replace the first.
    drop.drop({TransferablePatch::fromContentSlot(held[1])}, -1);
    const PatchId id = held[0].patch.id;
    ASSERT_EQ(library.count(), 2);
    // The id is taken, so the newcomer gets the next one: with 500 in use for the first patch, the
    // second is stored as 501.
    EXPECT_EQ(library.patches()[1].id, id + 1);
    EXPECT_EQ(library.patches()[1].patchData->data, held[1].patch.patchData->data);
    // The selection has to follow the id given in the library, as the slot's own id would select
    // the other patch.
    EXPECT_EQ(library.selection(), std::optional<PatchId>(id + 1));
    // Dropped again, it is already there and is selected again.
    drop.drop({TransferablePatch::fromContentSlot(held[0])}, -1);
    EXPECT_EQ(library.selection(), std::optional<PatchId>(id));
    drop.drop({TransferablePatch::fromContentSlot(held[1])}, -1);
    // The second drop finds the entry stored under the raised id by its bytes. A search by the
    // slot's id alone would miss it and could add a third patch.
    EXPECT_EQ(library.count(), 2);
    EXPECT_EQ(library.selection(), std::optional<PatchId>(id + 1));
}

} // namespace
