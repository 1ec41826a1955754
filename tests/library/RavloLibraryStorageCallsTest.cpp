// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LibraryTestSupport.h"
#include "library/RavloLibrary.h"

#include <gtest/gtest.h>

using namespace LibraryTestSupport;
using Kind = FakeLibraryStorage::Kind;

namespace {

// Both patches go in through append(), which is not given the storage, so storage.calls is empty
// when a test body starts and can be indexed from 0. The ids are read back from the library after
// the append, so the tests use whatever ids the list really holds.
class RavloLibraryWithStorage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        library.append(filePatch("Lead", 1), false, false, -1, std::nullopt);
        library.append(filePatch("Rhythm", 2), false, false, -1, std::nullopt);
        lead = library.patches().at(0).id;
        rhythm = library.patches().at(1).id;
    }

    RavloLibrary library;
    FakeLibraryStorage storage;
    PatchId lead = 0;
    PatchId rhythm = 0;
};

} // namespace

TEST_F(RavloLibraryWithStorage, DeleteRemovesFilesThenSavesAtOnceThenUnchecks)
{
    // Ticking lead first is what makes the order visible: the saved copy must still show true,
    // while the library shows false once deletePatch() has returned.
    library.setMultiSelection(lead, true);
    library.deletePatch(lead, storage);

    // An ASSERT rather than an EXPECT, because the lines below index calls[0] and calls[1].
    ASSERT_EQ(storage.kinds(), (std::vector<Kind>{Kind::remove, Kind::save}));
    EXPECT_EQ(storage.calls[0].id, lead);
    const FakeLibraryStorage::Call& save = storage.calls[1];
    EXPECT_EQ(ids(save.document.patches), QList<PatchId>{rhythm});
    EXPECT_EQ(save.multiSelections.value(lead), true); // unchecked only after the save
    EXPECT_EQ(library.multiSelections().value(lead), false);
    EXPECT_EQ(names(library), QStringList{"Rhythm"});
    EXPECT_EQ(library.order(), QList<PatchId>{rhythm});
}

TEST_F(RavloLibraryWithStorage, DeletingTheLastPatchSavesAnEmptyListThenAddsThePlaceholder)
{
    // The default is set through a second storage, so its delayed save stays out of the count
    // below. The four calls are then remove and save for lead, followed by remove and save for
    // rhythm, which puts the last save at index 3.
    FakeLibraryStorage setup;
    library.setDefaultPatch(rhythm, setup);
    library.deletePatch(lead, storage);
    library.setIsMultiSel(true);
    library.deletePatch(rhythm, storage);

    ASSERT_EQ(storage.calls.size(), 4u);
    const FakeLibraryStorage::Call& last = storage.calls[3];
    EXPECT_EQ(last.kind, Kind::save);
    EXPECT_TRUE(last.document.patches.isEmpty());
    // The deleted patch was the default, so the default has to be cleared before the document is
    // saved and not just afterwards in the library.
    EXPECT_FALSE(last.document.defaultPatch.has_value());
    const QByteArray text = last.document.toJsonText();
    // With both patches gone the text must still carry its full frame: a null default, the two
    // deletion entries, and an empty patches array in place of the placeholder.
    EXPECT_TRUE(text.startsWith(R"({"defaultPatch":null,"deleted":[)")) << text.constData();
    EXPECT_TRUE(text.endsWith("\n],\"patches\":[]}\n")) << text.constData();
    EXPECT_EQ(last.document.deleted.size(), 2);

    ASSERT_EQ(library.patches().size(), 1);
    EXPECT_TRUE(library.patches().front().empty);
    // The placeholder is in patches() but is not counted, so the size is 1 while count() is 0.
    EXPECT_EQ(library.count(), 0);
    EXPECT_FALSE(library.isMultiSel());
    EXPECT_FALSE(library.defaultPatch().has_value());
    EXPECT_EQ(library.order(), QList<PatchId>{rhythm}); // an empty library keeps the last order
}

TEST_F(RavloLibraryWithStorage, DeletingAnUnknownIdStillRemovesSavesAndUnchecks)
{
    library.deletePatch(4242, storage);
    EXPECT_EQ(storage.kinds(), (std::vector<Kind>{Kind::remove, Kind::save}));
    EXPECT_EQ(storage.calls[0].id, 4242u);
    EXPECT_EQ(library.count(), 2);
    EXPECT_EQ(library.multiSelections().value(4242), false);
}

TEST_F(RavloLibraryWithStorage, DeletingTheDefaultPatchClearsIt)
{
    library.setDefaultPatch(lead, storage);
    // Deleting the other patch first shows that the default is cleared by its own deletion and not
    // by just any deletion. By the end the storage has a delayed save followed by two remove and
    // save pairs, so back() is the save for lead.
    library.deletePatch(rhythm, storage);
    EXPECT_EQ(library.defaultPatch(), lead);
    library.deletePatch(lead, storage);
    EXPECT_FALSE(library.defaultPatch().has_value());
    EXPECT_FALSE(storage.calls.back().document.defaultPatch.has_value());
}

TEST_F(RavloLibraryWithStorage, DefaultPatchIsSetOnlyToAPresentRealPatch)
{
    library.setDefaultPatch(rhythm, storage);
    EXPECT_EQ(library.getDefaultPatch(), rhythm);
    EXPECT_TRUE(library.isDefaultPatch(rhythm));
    EXPECT_FALSE(library.isDefaultPatch(lead));
    ASSERT_EQ(storage.kinds(), std::vector<Kind>{Kind::delayedSave});
    EXPECT_EQ(storage.calls[0].document.defaultPatch, rhythm);

    // An absent id does not mean "clear the default": it is refused just like the unknown id 777,
    // and rhythm stays the default.
    for (const std::optional<PatchId>& refused : {std::optional<PatchId>(), std::optional<PatchId>(777)}) {
        library.setDefaultPatch(refused, storage);
    }
    RavloLibrary empty;
    // This id is in the list, but it belongs to the placeholder of a new library. Looking the id
    // up is therefore not enough; the patch found must also be a real one.
    empty.setDefaultPatch(empty.patches().front().id, storage);
    EXPECT_FALSE(empty.defaultPatch().has_value());
    EXPECT_EQ(library.defaultPatch(), rhythm);
    EXPECT_EQ(storage.calls.size(), 1u); // no save scheduled for the refused ones
}

TEST_F(RavloLibraryWithStorage, DuplicateSelectionCopiesAndSchedulesASave)
{
    library.duplicateSelection(lead, storage);
    EXPECT_EQ(names(library), (QStringList{"Lead", "Rhythm", "Lead-1"}));
    ASSERT_EQ(storage.kinds(), std::vector<Kind>{Kind::delayedSave});
    // The scheduled document already holds the copy, so the list has to change before the save is
    // requested.
    EXPECT_EQ(names(storage.calls[0].document.patches), (QStringList{"Lead", "Rhythm", "Lead-1"}));

    // Neither no id nor an unknown id reaches the storage, so the call count stays at 1 and the
    // library at 3 patches.
    library.duplicateSelection(std::nullopt, storage);
    library.duplicateSelection(PatchId{31337}, storage);
    EXPECT_EQ(storage.calls.size(), 1u);
    EXPECT_EQ(library.count(), 3);
}

TEST(RavloLibraryDuplicateSelection, OfTheEmptyPatchChangesNothingButStillSaves)
{
    RavloLibrary library;
    FakeLibraryStorage storage;
    // The placeholder's id is found in the list, so this is not refused like an unknown id:
    // nothing is copied, yet the save is still scheduled.
    library.duplicateSelection(library.patches().front().id, storage);
    EXPECT_EQ(library.patches().size(), 1);
    EXPECT_EQ(storage.kinds(), std::vector<Kind>{Kind::delayedSave});
}

TEST_F(RavloLibraryWithStorage, ViewsNeverSeeTheListWithoutItsPlaceholder)
{
    std::vector<qsizetype> sizesSeen;
    // The slot runs directly inside the signal, so it records the size that a view would read at
    // that very moment. If the last patch were removed and announced before the placeholder was
    // added, a 0 would be recorded here.
    QObject::connect(&library, &RavloLibrary::patchesChanged,
                     [&] { sizesSeen.push_back(library.patches().size()); });
    library.deletePatch(lead, storage);
    library.deletePatch(rhythm, storage);
    ASSERT_FALSE(sizesSeen.empty());
    for (qsizetype size : sizesSeen) {
        EXPECT_GE(size, 1);
    }
    EXPECT_EQ(library.patches().size(), 1);
}
