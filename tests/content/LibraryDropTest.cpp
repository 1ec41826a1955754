// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/LibraryDrop.h"

#include "ContentFixtures.h"
#include "FakeLibraryStorage.h"
#include "content/RavloContent.h"
#include "library/RavloLibrary.h"
#include "support/DiagnosticCapture.h"
#include "support/PresetFileBuilder.h"

#include <gtest/gtest.h>

namespace {

using fixtures::filePatch;
using fixtures::parsed;
using Lines = std::vector<std::string>;

// Checks what LibraryDrop does with patches dropped on the library: content slots are taken over
// as library patches, and a single library row is moved. The fixture links a library, a content of
// six slots and a storage that just notes its calls. Tests build TransferablePatch items from
// slots or rows, drop them, and then compare names, order, selection, storage calls and captured
// diagnostics. LibraryReorder runs the same fixture over a table of moves.
class DropIntoLibrary : public ::testing::Test
{
protected:
    RavloLibrary library;
    RavloContent content;
    FakeLibraryStorage storage;
    // Declared after the three objects it is built from, since members are initialised in
    // declaration order.
    LibraryDrop drop{library, content, storage};

    // The slots are named from 1 but indexed from 0, so slot(2) holds "Patch 3".
    void SetUp() override { content.populate(parsed(PresetFileBuilder().addSynthetic(6).build())); }

    const RavloContentPatch& slot(qsizetype i) const { return content.ravloContentPatchList()[i]; }
    TransferablePatch fromSlot(qsizetype i) const { return TransferablePatch::fromContentSlot(slot(i)); }

    QList<QString> libraryNames() const
    {
        QList<QString> out;
        for (const RavloPatch& p : library.patches()) {
            out.append(p.name);
        }
        return out;
    }

    void addToLibrary(const QStringList& names)
    {
        // Each name gets its own seed, so the patches differ in content. The count starts again at
        // 300 in every call.
        unsigned seed = 300;
        for (const QString& name : names) {
            library.append(filePatch(name, QByteArrayLiteral("1.2.3"), seed++), false, false, -1,
                           std::nullopt);
        }
        library.saveOrder();
    }
};

TEST_F(DropIntoLibrary, TakesASlotOverAtTheEndDatedNowAndSelected)
{
    addToLibrary({QStringLiteral("Kept A"), QStringLiteral("Kept B")});
    RavloPatch old = slot(2).patch;
    // An old date in the slot shows that the library's copy is dated by the drop and does not
    // inherit the slot's date.
    old.date = 0; // 2001-01-01
    content.setPatch(old, 2);

    const double before = RavloPatch::nowSeconds();
    // Capturing starts after the setup, so the lines compared below come from the drop.
    DiagnosticCapture capture;
    drop.drop({fromSlot(2)}, 0);

    EXPECT_EQ(libraryNames(),
              (QList<QString>{QStringLiteral("Kept A"), QStringLiteral("Kept B"), QStringLiteral("Patch 3")}))
        << "taken-over patches go to the end whatever the drop position";
    const RavloPatch& taken = library.patches().last();
    EXPECT_EQ(taken.id, slot(2).patch.id);
    // The date must lie between the times read before and after the drop, with a millisecond of
    // slack at each end for rounding.
    EXPECT_GE(taken.date, before - 1e-3);
    EXPECT_LE(taken.date, RavloPatch::nowSeconds() + 1e-3);
    EXPECT_EQ(content.ravloContentPatchList()[2].patch.date, 0) << "the slot keeps its own record";
    EXPECT_EQ(library.selection(), std::optional<PatchId>(taken.id));
    EXPECT_EQ(library.order().last(), taken.id);
    EXPECT_EQ(storage.calls, QList<QString>{QStringLiteral("delayedSave")});
    EXPECT_EQ(capture.lines(), Lines{"Select " + std::to_string(taken.id)});
}

TEST_F(DropIntoLibrary, TakingOverIntoAnEmptyLibraryLeavesNoPlaceholder)
{
    ASSERT_EQ(library.count(), 0);
    drop.drop({fromSlot(0)}, 0);
    // Both the list and count() must be 1, so an entry flagged empty and left beside the taken
    // patch would show up.
    ASSERT_EQ(library.patches().size(), 1);
    EXPECT_FALSE(library.patches().first().empty);
    EXPECT_EQ(library.count(), 1);
}

TEST_F(DropIntoLibrary, APatchAlreadyHeldIsKeptAndStillSelected)
{
    drop.drop({fromSlot(1)}, -1);
    RavloPatch kept = library.patches().first();
    // The copy keeps the patch's id and changes its name. Had the second drop overwritten it, the
    // name would be "Patch 2" again.
    kept.name = QStringLiteral("Edited");
    library.setPatch(0, kept);
    // Selection and calls are cleared so that what is checked afterwards comes from the second
    // drop. It adds no patch, yet still selects the one held and asks for a save.
    library.setSelection(std::nullopt);
    storage.calls.clear();

    DiagnosticCapture capture;
    drop.drop({fromSlot(1)}, 0);
    ASSERT_EQ(library.patches().size(), 1);
    EXPECT_EQ(library.patches().first().name, QStringLiteral("Edited"));
    EXPECT_EQ(library.selection(), std::optional<PatchId>(slot(1).patch.id));
    EXPECT_EQ(capture.lines(), Lines{"Select " + std::to_string(slot(1).patch.id)});
    EXPECT_EQ(storage.calls, QList<QString>{QStringLiteral("delayedSave")});
}

TEST_F(DropIntoLibrary, SeveralSlotsGoInDragOrderAndOnlyTheFirstIsSelected)
{
    DiagnosticCapture capture;
    drop.drop({fromSlot(4), fromSlot(0), fromSlot(2)}, 0);
    EXPECT_EQ(libraryNames(), (QList<QString>{QStringLiteral("Patch 5"), QStringLiteral("Patch 1"),
                                              QStringLiteral("Patch 3")}));
    EXPECT_EQ(library.selection(), std::optional<PatchId>(slot(4).patch.id));
    EXPECT_EQ(capture.lines(), Lines{"Select " + std::to_string(slot(4).patch.id)});
    // One delayed save is asked for each patch taken over, not one for the whole drop.
    EXPECT_EQ(storage.calls.size(), 3);
    EXPECT_EQ(library.order(), (QList<PatchId>{slot(4).patch.id, slot(0).patch.id, slot(2).patch.id}));
}

TEST_F(DropIntoLibrary, ItemsWithoutAUsableSlotAreSkipped)
{
    TransferablePatch gone = fromSlot(3);
    // gone was copied before this and still carries the old slot's id, which the content no longer
    // has after the replacement.
    content.replace(slot(3).id, filePatch(QStringLiteral("Reset"))); // the dragged slot no longer exists
    TransferablePatch noCid = fromSlot(0);
    noCid.cid.reset();

    DiagnosticCapture capture;
    // The usable slot comes last, which shows that skipped items neither end the drop nor claim
    // the selection.
    drop.drop({gone, noCid, fromSlot(5)}, 0);
    EXPECT_EQ(libraryNames(), QList<QString>{QStringLiteral("Patch 6")});
    EXPECT_EQ(library.selection(), std::optional<PatchId>(slot(5).patch.id))
        << "the first patch actually taken over is selected";
    EXPECT_EQ(capture.lines(), Lines{"Select " + std::to_string(slot(5).patch.id)});
    EXPECT_EQ(storage.calls, QList<QString>{QStringLiteral("delayedSave")});

    // Cleared so that the two drops below, which take nothing over, can be seen to ask for no
    // save.
    storage.calls.clear();
    drop.drop({gone}, 0);
    drop.drop({}, 0);
    EXPECT_EQ(libraryNames(), QList<QString>{QStringLiteral("Patch 6")});
    EXPECT_TRUE(storage.calls.isEmpty());
}

// One move in the list ABCD. The target is a gap counted before the row is taken out: moving row 0
// to 3 puts A in front of D and gives BCAD, and 4 means after the last row.
struct ReorderCase
{
    const char* label;
    qsizetype from;
    qint64 to;
    QString expected;
};

class LibraryReorder : public DropIntoLibrary, public ::testing::WithParamInterface<ReorderCase>
{};

TEST_P(LibraryReorder, MovesOneLibraryRowAndSavesTheOrder)
{
    addToLibrary({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    storage.calls.clear();
    const RavloPatch moved = library.patches()[GetParam().from];
    drop.drop({TransferablePatch::fromLibraryPatch(moved)}, GetParam().to);
    EXPECT_EQ(libraryNames().join(QString()), GetParam().expected);
    QList<PatchId> ids;
    for (const RavloPatch& p : library.patches()) {
        ids.append(p.id);
    }
    // The saved order has to follow the list itself, or the move would be seen in one and not in
    // the other.
    EXPECT_EQ(library.order(), ids);
    // Holds for the move onto itself too: the order stays ABCD, but one save is still asked for.
    EXPECT_EQ(storage.calls, QList<QString>{QStringLiteral("delayedSave")});
}

// The last argument names each test after its label, so labels must be unique and made of
// characters valid in a test name.
INSTANTIATE_TEST_SUITE_P(Cases, LibraryReorder,
                         ::testing::Values(ReorderCase{"ToTheTop", 2, 0, QStringLiteral("CABD")},
                                           ReorderCase{"PastItsOwnIndex", 0, 3, QStringLiteral("BCAD")},
                                           ReorderCase{"ToTheEnd", 1, 4, QStringLiteral("ACDB")},
                                           ReorderCase{"OntoItself", 1, 1, QStringLiteral("ABCD")}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DropIntoLibrary, ReorderOfAnUnknownPatchOrOfSeveralRowsDoesNothing)
{
    addToLibrary({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    storage.calls.clear();
    const QList<PatchId> order = library.order();

    TransferablePatch unknown = TransferablePatch::fromLibraryPatch(library.patches()[0]);
    // Flipping the lowest bit makes an id that differs from the row it was copied from.
    unknown.id ^= 1;
    drop.drop({unknown}, 2);
    // A drop of several library rows is ignored as a whole. Moving just the first of them, C, to
    // the top would have given CAB.
    drop.drop({TransferablePatch::fromLibraryPatch(library.patches()[2]),
               TransferablePatch::fromLibraryPatch(library.patches()[1])},
              0);
    EXPECT_EQ(libraryNames(),
              (QList<QString>{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(library.order(), order);
    EXPECT_TRUE(storage.calls.isEmpty());
}

} // namespace
