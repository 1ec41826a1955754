// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LibraryTestSupport.h"
#include "content/TransferablePatch.h"
#include "ui/collections/CollectionChooser.h"
#include "ui/collections/CollectionChooserModel.h"
#include "ui/collections/CollectionCommands.h"
#include "ui/collections/CollectionView.h"
#include "ui/detail/RavloPatchDetailView.h"
#include "ui/filter/LibraryViewFilterView.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/library/LibraryListModel.h"
#include "ui/platform/FlagAlert.h"
#include "ui/platform/MimeTypes.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>

namespace {

// Tests run on the real pane and its commands, with the two dialogs replaced: a question for a
// name is answered from nextName, and a refusal is added to refusals. Collections are made through
// the same commands the pane uses, and results are read from the list and chooser models as well
// as from the library.
class CollectionsPaneTest : public LibraryPaneFixture
{
protected:
    void SetUp() override
    {
        patches = syntheticPatches(6);
        open(patches);
        // The answer is read when the question comes up, so a test sets nextName before the
        // command. An empty optional stands for a cancelled question.
        commands().setNameQuestion(
            [this](const QString&, const QString&, const QString&) { return nextName; });
        commands().setRefusal([this](const QString& why) { refusals << why; });
    }
    CollectionView& collections() const { return *view->collectionView(); }
    CollectionCommands& commands() const { return *collections().commands(); }
    CollectionChooser& chooser() const { return *collections().chooser(); }
    LibraryListModel& model() const { return *view->listModel(); }
    LibraryUndoStack& history() { return LibraryUndoStack::of(library, *storage); }
    // Reads the rows from the list's model, so the names come in the order shown and without those
    // the filter hides.
    QStringList shownNames() const
    {
        QStringList names;
        for (int row = 0; row < model().rowCount(); ++row) {
            names << model().index(row).data().toString();
        }
        return names;
    }
    QStringList chooserRows() const
    {
        QStringList rows;
        for (int row = 0; row < chooser().model()->rowCount(); ++row) {
            rows << chooser().model()->index(row, 0).data().toString();
        }
        return rows;
    }
    // Members are indexes into patches, not ids. The name stays in nextName afterwards, so a later
    // question gets it again unless the test sets another. A failure is recorded with EXPECT and
    // gives 0, as an ASSERT cannot return from a function that has a result.
    quint64 makeCollection(const QString& name, const QList<int>& members)
    {
        nextName = name;
        QList<PatchId> ids;
        for (int i : members) {
            ids << patches.at(i).id;
        }
        const std::optional<quint64> id = commands().create(ids);
        EXPECT_TRUE(id.has_value()) << name.toStdString();
        return id.value_or(0);
    }
    // The caller owns the returned data and has to delete it.
    QMimeData* payload(const QList<TransferablePatch>& items)
    {
        auto* data = new QMimeData;
        data->setData(MimeTypes::transferablePatch, TransferablePatch::listToJsonBytes(items));
        return data;
    }

    QList<RavloPatch> patches;
    std::optional<QString> nextName;
    QStringList refusals;
};

TEST_F(CollectionsPaneTest, ChoosingACollectionShowsItsPatchesInItsOrderThroughTheFilter)
{
    // Names count from 1 and indexes from 0, so members {4, 1, 4, 2} appear as Patch 5, 2, 5 and
    // 3.
    const quint64 gig = makeCollection(QStringLiteral("Gig"), {4, 1, 4, 2});
    EXPECT_EQ(chooserRows(), (QStringList{"All patches", "Gig (4)"}));

    chooser().choose(gig);
    EXPECT_EQ(shownNames(), (QStringList{"Patch 5", "Patch 2", "Patch 5", "Patch 3"}))
        << "its order, a repeated patch twice";
    EXPECT_EQ(library.patches().size(), 6) << "showing a collection changes nothing in the library";

    view->filterView()->findChild<QLineEdit*>(QStringLiteral("filterName"))->setText(QStringLiteral("5"));
    EXPECT_EQ(shownNames(), (QStringList{"Patch 5", "Patch 5"}));

    // The filter text is still "5", so the whole library shows Patch 5, once this time because the
    // library holds it once.
    chooser().choose(std::nullopt);
    EXPECT_EQ(shownNames(), QStringList{"Patch 5"}) << "the whole library again, through the filter";
}

TEST_F(CollectionsPaneTest, NamesMustBeNewAndNotBlank)
{
    makeCollection(QStringLiteral("Gig"), {});
    // Spaces at the ends and the case do not make a name new: this one counts as the existing
    // "Gig".
    nextName = QStringLiteral("  GIG ");
    EXPECT_FALSE(commands().create().has_value());
    nextName = QStringLiteral("   ");
    EXPECT_FALSE(commands().create().has_value());
    nextName = std::nullopt;
    EXPECT_FALSE(commands().create().has_value()) << "cancelled";
    // The taken name and the blank one are refused with a reason; the cancelled question adds
    // none.
    EXPECT_EQ(refusals.size(), 2);
    EXPECT_EQ(library.collections().size(), 1);
}

TEST_F(CollectionsPaneTest, DroppingRowsOnACollectionAddsThemAsOneStepThatUndoTakesBack)
{
    const quint64 gig = makeCollection(QStringLiteral("Gig"), {0});
    // Taken after the collection was made, so the later comparison counts the steps of the drop
    // alone.
    const int before = history().count();
    std::unique_ptr<QMimeData> data(payload({TransferablePatch::fromLibraryPatch(patches.at(3)),
                                             TransferablePatch::fromLibraryPatch(patches.at(5))}));
    CollectionChooserModel& rows = *chooser().chooserModel();
    const QModelIndex onGig = rows.index(rows.rowOf(gig));
    // Row and column -1 with a valid parent is how Qt describes a drop on an item itself and not
    // between two items.
    ASSERT_TRUE(rows.canDropMimeData(data.get(), Qt::CopyAction, -1, -1, onGig));
    EXPECT_FALSE(rows.canDropMimeData(data.get(), Qt::CopyAction, -1, -1, rows.index(0)))
        << "\"All patches\" takes no drop";
    rows.dropMimeData(data.get(), Qt::CopyAction, -1, -1, onGig);

    // Dropped patches go after the existing member, in the order of the payload.
    EXPECT_EQ(library.collections().find(gig)->patches,
              (QList<PatchId>{patches.at(0).id, patches.at(3).id, patches.at(5).id}));
    EXPECT_EQ(chooserRows().at(1), QStringLiteral("Gig (3)"));
    EXPECT_EQ(history().count(), before + 1);
    history().undo();
    EXPECT_EQ(library.collections().find(gig)->patches, QList<PatchId>{patches.at(0).id});
    history().redo();
    EXPECT_EQ(library.collections().find(gig)->patches.size(), 3);
}

TEST_F(CollectionsPaneTest, ARowDraggedWithinTheShownCollectionMovesThereAndTheLibraryOrderStays)
{
    const quint64 gig = makeCollection(QStringLiteral("Gig"), {0, 1, 2});
    chooser().choose(gig);
    // The ids are copied before the drop, to show afterwards that moving a row in the collection
    // did not move the patch in the library.
    const QList<PatchId> libraryOrder = [&] {
        QList<PatchId> ids;
        for (const RavloPatch& p : library.patches()) {
            ids << p.id;
        }
        return ids;
    }();
    view->listView()->setCurrentIndex(model().index(2));
    // Row 2 goes to position 0, so 1, 2, 3 becomes 3, 1, 2. There are still three rows: a patch
    // dragged inside the shown collection is moved and not added a second time.
    view->drop({TransferablePatch::fromLibraryPatch(patches.at(2))}, 0);

    EXPECT_EQ(shownNames(), (QStringList{"Patch 3", "Patch 1", "Patch 2"}));
    QList<PatchId> after;
    for (const RavloPatch& p : library.patches()) {
        after << p.id;
    }
    EXPECT_EQ(after, libraryOrder);
    history().undo();
    EXPECT_EQ(shownNames(), (QStringList{"Patch 1", "Patch 2", "Patch 3"}));
}

TEST_F(CollectionsPaneTest, RemoveFromCollectionKeepsThePatchAndDeletingTheCollectionKeepsItsPatches)
{
    const quint64 gig = makeCollection(QStringLiteral("Gig"), {0, 1});
    chooser().choose(gig);
    view->listView()->setCurrentIndex(model().index(0));
    library.setSelection(patches.at(0).id);
    collections().removeFromShown();
    EXPECT_EQ(shownNames(), QStringList{"Patch 2"});
    EXPECT_EQ(library.count(), 6);

    QSignalSpy chosen(&chooser(), &CollectionChooser::chosenChanged);
    commands().remove(gig);
    EXPECT_TRUE(library.collections().isEmpty());
    EXPECT_EQ(library.count(), 6);
    EXPECT_EQ(chooser().chosen(), std::nullopt) << "a deleted collection gives way to all patches";
    EXPECT_EQ(model().rowCount(), 6);
    history().undo();
    // Undo brings the collection back as it was when deleted, with the one patch left after the
    // removal above, not with its first two.
    EXPECT_EQ(library.collections().find(gig)->patches, QList<PatchId>{patches.at(1).id});
}

TEST_F(CollectionsPaneTest, DeletingAPatchTakesItOutOfEveryCollectionAndUndoPutsItBack)
{
    // The patch is in this collection twice, around another one, so the test covers both the
    // removal of several occurrences and their return to the right places.
    const quint64 gig = makeCollection(QStringLiteral("Gig"), {0, 1, 0});
    const quint64 song = makeCollection(QStringLiteral("Song"), {0});
    library.setSelection(patches.at(0).id);
    view->deleteConfirmed();
    EXPECT_EQ(library.collections().find(gig)->patches, QList<PatchId>{patches.at(1).id});
    // A collection that loses its last patch stays, empty.
    EXPECT_TRUE(library.collections().find(song)->patches.isEmpty());
    history().undo();
    EXPECT_EQ(library.collections().find(gig)->patches,
              (QList<PatchId>{patches.at(0).id, patches.at(1).id, patches.at(0).id}));
    EXPECT_EQ(library.collections().find(song)->patches, QList<PatchId>{patches.at(0).id});
}

TEST_F(CollectionsPaneTest, NewBankFromCollectionFillsFromTheFirstSlotAndTheRestWithTheDefault)
{
    const quint64 gig = makeCollection(QStringLiteral("Gig"), {3, 1, 3});
    // The library has no default patch yet, so the slots after the third could not be filled, and
    // no bank is made.
    commands().newBank(gig, content);
    EXPECT_TRUE(content.selectDefault()) << "no default patch: the bank asks for one";
    EXPECT_TRUE(content.ravloContentPatchList().isEmpty());

    library.setDefaultPatch(patches.at(5).id, *storage);
    // The request from the first attempt is cleared by hand before the command runs again.
    content.setSelectDefault(false);
    commands().newBank(gig, content);
    const QList<RavloContentPatch> bank = content.ravloContentPatchList();
    ASSERT_EQ(bank.size(), 99);
    EXPECT_EQ(bank.at(0).patch.id, patches.at(3).id);
    EXPECT_EQ(bank.at(1).patch.id, patches.at(1).id);
    EXPECT_EQ(bank.at(2).patch.id, patches.at(3).id);
    // Three members take slots 0 to 2, which leaves slots 3 to 98, 96 in all, for the default
    // patch.
    for (int i = 3; i < 99; ++i) {
        ASSERT_EQ(bank.at(i).patch.id, patches.at(5).id) << i;
    }
}

TEST_F(CollectionsPaneTest, ACollectionOfMoreThan99FillsTheBankAndSaysSo)
{
    library.setDefaultPatch(patches.at(0).id, *storage);
    QList<int> many;
    for (int i = 0; i < 120; ++i) {
        // The six patches repeat in turn up to 120 members, so member i is patch i % 6.
        many << i % 6;
    }
    const quint64 big = makeCollection(QStringLiteral("Long set"), many);
    QStringList said;
    // Connected before newBank(), since the message is sent while the command runs.
    QObject::connect(view.get(), &RavloLibraryView::statusMessage,
                     [&](const QString& text) { said << text; });
    commands().newBank(big, content);
    ASSERT_EQ(content.ravloContentPatchList().size(), 99);
    // The last slot holds member 98, and 98 % 6 is 2, while the default is patch 0, so a slot
    // filled with the default would be noticed. The 120 - 99 = 21 members left over are the number
    // in the message.
    EXPECT_EQ(content.ravloContentPatchList().at(98).patch.id, patches.at(98 % 6).id);
    ASSERT_FALSE(said.isEmpty());
    EXPECT_TRUE(said.last().contains(QStringLiteral("the last 21 patches of the collection are not in it")))
        << said.last().toStdString();
}

TEST_F(CollectionsPaneTest, SaveBankAsCollectionKeepsTheSlotOrderAndTakesInPatchesTheLibraryLacks)
{
    const RavloPatch stranger = namedPatch(QStringLiteral("Stranger"), 777);
    library.setDefaultPatch(patches.at(2).id, *storage);
    // A new bank has patch 2 in its slots, and the next two lines replace slots 0 and 1. The order
    // matters: the checks below expect patch 4, the stranger, and then patch 2.
    content.createNew(patches.at(2));
    content.setPatch(patches.at(4), 0);
    content.setPatch(stranger, 1);
    const qsizetype before = library.count();
    nextName = QStringLiteral("Saturday");
    const std::optional<quint64> id = commands().saveBank(content);
    ASSERT_TRUE(id.has_value());
    const QList<PatchId> members = library.collections().find(*id)->patches;
    ASSERT_EQ(members.size(), 99);
    EXPECT_EQ(members.at(0), patches.at(4).id);
    EXPECT_EQ(members.at(1), stranger.id);
    EXPECT_EQ(members.at(2), patches.at(2).id);
    // The bank has 99 slots but just one patch the library did not know, so the library grows by
    // one.
    EXPECT_EQ(library.count(), before + 1) << "the bank's patch the library lacked was taken in";
    history().undo();
    EXPECT_EQ(library.count(), before);
    EXPECT_EQ(library.collections().find(*id), nullptr) << "one step takes both back";
}

TEST_F(CollectionsPaneTest, TheDetailPaneNamesThePatchsCollections)
{
    makeCollection(QStringLiteral("Gig"), {2});
    makeCollection(QStringLiteral("Song"), {2, 3});
    library.setSelection(patches.at(2).id);
    ASSERT_NE(view->detailView(), nullptr);
    // The label is looked up once and read after each selection, so the pane has to update this
    // same label and not replace it.
    auto* line = view->detailView()->findChild<QLabel*>(QStringLiteral("collectionsText"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("In collections: Gig, Song"));
    library.setSelection(patches.at(3).id);
    EXPECT_EQ(line->text(), QStringLiteral("In collection: Song"));
    library.setSelection(patches.at(0).id);
    // isHidden() tells whether the label itself was hidden; isVisible() would be false here
    // anyway, as the pane is not on screen.
    EXPECT_TRUE(line->isHidden());
}

TEST_F(CollectionsPaneTest, TheDeleteQuestionSaysHowManyOfThePatchesAreOutsideTheCollectionShown)
{
    const quint64 gig = makeCollection(QStringLiteral("Gig"), {0, 1});
    chooser().choose(gig);
    library.setIsMultiSel(true);
    // Four patches are selected: 0 and 1 are in the collection and 4 and 5 are not, which gives
    // the "2 of them" in the text and the 4 in the title.
    for (int i : {0, 1, 4, 5}) {
        library.setMultiSelection(patches.at(i).id, true);
    }
    view->show();
    library.setDeleteConfirm(true);
    ASSERT_NE(view->deleteConfirmation(), nullptr);
    ASSERT_NE(view->deleteConfirmation()->box(), nullptr);
    const QString details = view->deleteConfirmation()->box()->informativeText();
    EXPECT_TRUE(details.contains(
        QStringLiteral("2 of them are not in the collection \u201cGig\u201d; Delete takes them "
                       "out of the library as well.")))
        << details.toStdString();
    EXPECT_EQ(view->deleteConfirmation()->text(), RavloLibraryView::deleteTitle(true, 4))
        << "the question itself stays as it is";
    view->deleteConfirmation()->press(QStringLiteral("No"));
}

} // namespace
