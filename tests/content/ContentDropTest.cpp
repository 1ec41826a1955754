// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/ContentDrop.h"

#include "ContentFixtures.h"
#include "content/RavloContent.h"
#include "library/RavloLibrary.h"
#include "support/PresetFileBuilder.h"

#include <gtest/gtest.h>

namespace {

using fixtures::filePatch;
using fixtures::parsed;

// Drops library patches onto a full bank of 99 slots and checks which slots change. A drop names a
// patch id and a position, and the patch found in the library overwrites the slot there. In
// multi-selection mode the checked patches are used instead, filling slots from that position on.
// Both ways leave the number of slots as it is, and the drop itself brings the version check up to
// date.
class DropIntoContent : public ::testing::Test
{
protected:
    RavloLibrary library;
    RavloContent content;
    ContentDrop drop{library, content};
    QList<RavloPatch> held; // the library's patches, in library order

    // A library of `count` patches of one version, and a 99-slot content of another file's
    // patches, all of version 1.0.0, imported and checked.
    void SetUp() override
    {
        for (int i = 0; i < 6; ++i) {
            const RavloPatch p =
                filePatch(QStringLiteral("Lib %1").arg(i), QByteArrayLiteral("1.0.0"), 100 + i);
            library.append(p, false, false, -1, std::nullopt);
            held.append(p);
        }
        content.populate(
            parsed(PresetFileBuilder().version(QByteArrayLiteral("1.0.0")).addSynthetic(99).build()));
        // Gives the tests a checked starting state. After that they never call it themselves, so
        // later changes in mixVersions() must come from the drop.
        content.checkVersions();
        // A fatal failure in SetUp keeps the test body from running, so no test starts from a
        // mixed bank.
        ASSERT_FALSE(content.mixVersions());
    }

    // The ids of the slots themselves, which must outlast a drop, whereas slotPatchIds() gives the
    // ids of what they hold.
    QList<QUuid> slotIds() const
    {
        QList<QUuid> out;
        for (const RavloContentPatch& slot : content.ravloContentPatchList()) {
            out.append(slot.id);
        }
        return out;
    }
    QList<PatchId> slotPatchIds() const
    {
        QList<PatchId> out;
        for (const RavloContentPatch& slot : content.ravloContentPatchList()) {
            out.append(slot.patch.id);
        }
        return out;
    }
};

TEST_F(DropIntoContent, PutsTheLibraryPatchIntoTheSlotAtThePosition)
{
    const QList<QUuid> before = slotIds();
    drop.dropDest(held[2].id, 3);
    const RavloContentPatch& slot = content.ravloContentPatchList()[3];
    EXPECT_EQ(slot.patch.id, held[2].id);
    EXPECT_EQ(slot.patch.name, QStringLiteral("Lib 2"));
    // Position 3 is the fourth slot. With three slots to a bank it is 3 / 3 + 1 = 2 for the bank
    // and 3 % 3 + 1 = 1 for the number.
    EXPECT_EQ(slot.bank, 2);
    EXPECT_EQ(slot.number, 1);
    EXPECT_EQ(slotIds(), before) << "a drop overwrites, it never inserts, removes or renews slots";
    EXPECT_EQ(content.ravloContentPatchList().size(), 99);
}

TEST_F(DropIntoContent, UnusableDropsChangeNoSlot)
{
    const QList<PatchId> before = slotPatchIds();
    RavloLibrary emptyLibrary;
    ContentDrop ontoEmptyLibrary(emptyLibrary, content);
    // A library without patches still lists one entry, marked as empty. Its id can be found, so
    // the drop has to be refused because of the mark.
    const PatchId emptyPatchId = emptyLibrary.patches().first().id;
    ASSERT_TRUE(emptyLibrary.patches().first().empty);

    drop.dropDest(held[0].id, 99);    // after the last row
    drop.dropDest(held[0].id, -1);    // nowhere
    drop.dropDest(held[0].id ^ 1, 0); // an id the library does not hold
    ontoEmptyLibrary.dropDest(emptyPatchId, 0);
    EXPECT_EQ(slotPatchIds(), before);
    EXPECT_FALSE(content.mixVersions());
}

TEST_F(DropIntoContent, ChecksVersionsAfterEveryDrop)
{
    const RavloPatch other = filePatch(QStringLiteral("New fw"), QByteArrayLiteral("2.0.0"), 500);
    // A drop hands over only an id, so the patch must be in the library before it can reach a
    // slot.
    library.append(other, false, false, -1, std::nullopt);

    drop.dropDest(other.id, 98);
    EXPECT_TRUE(content.mixVersions());
    EXPECT_EQ(content.versions().value(QStringLiteral("2.0.0")), 1);

    drop.dropDest(held[0].id, 98); // the only slot of the minority version gets the majority's
    EXPECT_FALSE(content.mixVersions());
    // A version that no slot uses must leave the map altogether. value() could not show this, as
    // it returns 0 both for a missing key and for a stored zero.
    EXPECT_FALSE(content.versions().contains(QStringLiteral("2.0.0")));
    EXPECT_EQ(content.versions().value(QStringLiteral("1.0.0")), 99);
}

TEST_F(DropIntoContent, MultiSelectionFillsTheSlotsLeftFromThePosition)
{
    // Checked out of library order: positions 5, 1, 3, 4.
    for (int position : {5, 1, 3, 4}) {
        library.setMultiSelection(held[position].id, true);
    }
    // An entry that is present but unchecked must be passed over. If it counted, held[0] would
    // come first and take slot 97.
    library.setMultiSelection(held[0].id, false);
    library.setIsMultiSel(true);
    const MultiSelections marks = library.multiSelections();
    const QList<PatchId> before = slotPatchIds();

    drop.dropDest(0xDEADBEEF, 97); // the dropped item itself plays no part

    // The checked patches go in library order 1, 3, 4, 5, whatever the order of checking. From
    // position 97 only slots 97 and 98 are left, so they get patches 1 and 3, and 4 and 5 are
    // dropped without wrapping round.
    QList<PatchId> expected = before;
    expected[97] = held[1].id;
    expected[98] = held[3].id;
    EXPECT_EQ(slotPatchIds(), expected);
    EXPECT_FALSE(library.isMultiSel());
    EXPECT_EQ(library.multiSelections(), marks) << "the check marks stay";
}

TEST_F(DropIntoContent, MultiSelectionAlwaysEndsTheMode)
{
    library.setMultiSelection(held[2].id, true);
    library.setIsMultiSel(true);
    const QList<PatchId> before = slotPatchIds();
    // Position 99 is past the last slot, so nothing is written, yet the mode must end just as it
    // does after a successful drop.
    drop.dropDest(held[2].id, 99);
    EXPECT_EQ(slotPatchIds(), before);
    EXPECT_FALSE(library.isMultiSel());

    // The mode has to be switched on again, but the check mark on held[2] is still there from
    // before.
    library.setIsMultiSel(true);
    drop.dropDest(held[2].id, 0);
    EXPECT_EQ(content.ravloContentPatchList()[0].patch.id, held[2].id);
    // One checked patch fills one slot, so the next slot keeps what it had.
    EXPECT_EQ(content.ravloContentPatchList()[1].patch.id, before[1]);
}

} // namespace
