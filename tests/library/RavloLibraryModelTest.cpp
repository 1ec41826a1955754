// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LibraryTestSupport.h"
#include "library/RavloLibrary.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace LibraryTestSupport;

TEST(RavloLibraryModel, PropertySettersSignalOnlyRealChanges)
{
    RavloLibrary library;
    // A spy counts only what is emitted after its construction, so all of them are set up before
    // the first setter runs.
    QSignalSpy selection(&library, &RavloLibrary::selectionChanged);
    QSignalSpy multiSel(&library, &RavloLibrary::isMultiSelChanged);
    QSignalSpy marks(&library, &RavloLibrary::multiSelectionChanged);
    QSignalSpy confirm(&library, &RavloLibrary::deleteConfirmChanged);
    QSignalSpy order(&library, &RavloLibrary::orderChanged);

    library.setSelection(PatchId{5});
    library.setSelection(PatchId{5});
    library.setSelection(std::nullopt);
    // None to 5 and 5 to none are the two changes; the repeated 5 in between is silent.
    EXPECT_EQ(selection.count(), 2);
    EXPECT_FALSE(library.selection().has_value());

    library.setIsMultiSel(true);
    library.setIsMultiSel(true);
    EXPECT_EQ(multiSel.count(), 1);

    library.setMultiSelection(3, true);
    library.setMultiSelection(3, true);
    library.setMultiSelection(3, false);
    MultiSelections replaced;
    replaced.set(9, true);
    library.setMultiSelections(replaced);
    library.setMultiSelections(replaced);
    // Setting the mark, clearing it and replacing the whole set make three; repeating the first
    // mark and the same replacement add nothing.
    EXPECT_EQ(marks.count(), 3);
    EXPECT_EQ(library.multiSelections(), replaced);

    library.setDeleteConfirm(true);
    library.setDeleteConfirm(false);
    // Two signals also show that the flag starts out false, as setting true would otherwise have
    // been silent.
    EXPECT_EQ(confirm.count(), 2);

    library.setOrder({1, 2});
    EXPECT_EQ(order.count(), 1);
    EXPECT_EQ(library.order(), (QList<PatchId>{1, 2}));
}

TEST(RavloLibraryModel, ListChangesSignal)
{
    RavloLibrary library;
    QSignalSpy patches(&library, &RavloLibrary::patchesChanged);
    QSignalSpy one(&library, &RavloLibrary::patchChanged);
    QSignalSpy sorted(&library, &RavloLibrary::inverseSortChanged);
    QSignalSpy order(&library, &RavloLibrary::orderChanged);

    library.append(filePatch("b", 1), false, false, -1, std::nullopt);
    // A lower bound only, since the first append also has to get rid of the placeholder. The
    // order, by contrast, must be saved exactly once.
    EXPECT_GE(patches.count(), 1);
    EXPECT_EQ(order.count(), 1);
    library.append(filePatch("a", 2), false, false, -1, std::nullopt);
    // Cleared so that the zero counts below speak for the repeated append alone.
    patches.clear();
    order.clear();

    library.append(filePatch("a", 2), false, false, -1, std::nullopt); // already there
    EXPECT_EQ(patches.count(), 0);
    EXPECT_EQ(order.count(), 0);

    // With the id of row 1 as synonym, the append is reported as a change to that row.
    library.append(filePatch("ignored", 9), false, true, -1, library.patches().at(1).id);
    ASSERT_EQ(one.count(), 1);
    // takeFirst() also empties the spy, so the next check of its count starts from zero again.
    EXPECT_EQ(one.takeFirst().at(0).value<qsizetype>(), 1);

    library.sort();
    // Nothing has cleared this spy since the repeated append, so the one signal also proves that
    // the synonym append sent no patchesChanged.
    EXPECT_EQ(patches.count(), 1);
    EXPECT_EQ(sorted.count(), 1);

    RavloPatch edited = library.patches().at(0);
    edited.comment = "edited";
    library.setPatch(0, edited);
    ASSERT_EQ(one.count(), 1);
    EXPECT_EQ(one.takeFirst().at(0).value<qsizetype>(), 0);
    EXPECT_EQ(library.patches().at(0).comment, QStringLiteral("edited"));
    library.setPatch(5, edited); // out of range: nothing
    library.setPatch(-1, edited);
    // Neither index names a row: the list holds two patches, so only 0 and 1 are valid.
    EXPECT_EQ(one.count(), 0);
}

TEST(RavloLibraryModel, UpdatePatchFindsThePatchById)
{
    RavloLibrary library({plainPatch("a", 1), plainPatch("b", 2)}, std::nullopt);
    // The copy keeps id 2 while its name changes, so the id is all that can lead back to the row.
    RavloPatch b = library.patches().at(1);
    b.name = "renamed";
    b.solo = true;
    EXPECT_TRUE(library.updatePatch(b));
    EXPECT_EQ(names(library), (QStringList{"a", "renamed"}));
    EXPECT_TRUE(library.patches().at(1).solo);
    // An unknown id is refused, not appended, as the unchanged size confirms.
    EXPECT_FALSE(library.updatePatch(plainPatch("c", 3)));
    EXPECT_EQ(library.patches().size(), 2);
}

TEST(RavloLibraryModel, ReplaceWithTakesEveryValueAndSignalsAReset)
{
    RavloLibrary shown;
    // Gives the target values of its own, so the checks below can tell whether they were
    // overwritten by those of the loaded library.
    shown.setSelection(PatchId{1});
    shown.setIsMultiSel(true);

    RavloLibrary loaded({plainPatch("x", 10), plainPatch("y", 20)}, PatchId{20});
    loaded.saveOrder();
    loaded.setMultiSelection(10, true);
    // The names are already in A to Z order, so this moves only the sort state, from false to
    // neutral.
    loaded.sort();

    QSignalSpy reset(&shown, &RavloLibrary::libraryReset);
    QSignalSpy patches(&shown, &RavloLibrary::patchesChanged);
    QSignalSpy selection(&shown, &RavloLibrary::selectionChanged);
    QSignalSpy defaultPatch(&shown, &RavloLibrary::defaultPatchChanged);
    shown.replaceWith(std::move(loaded));

    // One replacement must send each of these signals once, however many values it changes.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(patches.count(), 1);
    EXPECT_EQ(selection.count(), 1);
    EXPECT_EQ(defaultPatch.count(), 1);
    EXPECT_EQ(names(shown), (QStringList{"x", "y"}));
    EXPECT_EQ(shown.order(), (QList<PatchId>{10, 20}));
    // The loaded library had no selection, and that absence is taken over as well.
    EXPECT_FALSE(shown.selection().has_value());
    EXPECT_FALSE(shown.isMultiSel());
    EXPECT_EQ(shown.multiSelections().value(10), true);
    EXPECT_EQ(shown.inverseSort(), TripleBool::tripleNeutral);
    EXPECT_EQ(shown.defaultPatch(), PatchId{20});
    EXPECT_EQ(shown.getPatchFromId(PatchId{20}).index, 1);

    // The library taken over goes on as a consistent one.
    loaded.append(plainPatch("z", 30), false, false, -1, std::nullopt);
    // Only "z" is listed, so the library moved from kept neither its old rows nor a leftover
    // placeholder.
    EXPECT_EQ(names(loaded), QStringList{"z"});
    EXPECT_EQ(loaded.getPatchFromId(PatchId{30}).index, 0);
}

TEST(RavloLibraryModel, ReplaceWithADocumentStartsFromItsValues)
{
    RavloLibrary shown;
    shown.setSelection(PatchId{1});
    // Moves the sort state off its starting value, so that finding tripleFalse afterwards shows a
    // real reset.
    shown.sort();
    // A document brings only patches and a default patch here; selection, sort state and saved
    // order must fall back to their starting values.
    shown.replaceWith(LibraryDocument{{plainPatch("x", 10)}, PatchId{10}});
    EXPECT_EQ(names(shown), QStringList{"x"});
    EXPECT_EQ(shown.defaultPatch(), PatchId{10});
    EXPECT_FALSE(shown.selection().has_value());
    EXPECT_EQ(shown.inverseSort(), TripleBool::tripleFalse);
    EXPECT_TRUE(shown.order().isEmpty());
}

TEST(RavloLibraryModel, TheSharedInstanceIsOneObjectStartingEmpty)
{
    RavloLibrary& shared = RavloLibrary::currentInstance();
    EXPECT_EQ(&shared, &RavloLibrary::currentInstance());
    // Holds only while no earlier test in the same process has put patches into the shared
    // instance.
    EXPECT_EQ(shared.count(), 0);
    EXPECT_TRUE(shared.patches().front().empty);
}

TEST(RavloLibraryModel, DocumentIsASnapshot)
{
    RavloLibrary library({plainPatch("a", 1)}, PatchId{1});
    // Taken before both changes, so a document that still shared the live list would show
    // "changed" and "b".
    const LibraryDocument before = library.document();
    library.append(plainPatch("b", 2), false, false, -1, std::nullopt);
    RavloPatch renamed = library.patches().at(0);
    renamed.name = "changed";
    library.setPatch(0, renamed);
    EXPECT_EQ(names(before.patches), QStringList{"a"});
    EXPECT_EQ(before.defaultPatch, PatchId{1});
}
