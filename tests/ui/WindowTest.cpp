// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ContentTestSupport.h"
#include "LibraryTestSupport.h"
#include "TemporaryLibrary.h"
#include "content/RavloContent.h"
#include "content/TransferablePatch.h"
#include "ui/content/ContentListModel.h"
#include "ui/content/RavloContentView.h"
#include "ui/window/ContentView.h"
#include "ui/window/LibraryContentMainView.h"

#include <QListView>
#include <QMimeData>
#include <QSplitter>
#include <gtest/gtest.h>

// One real window: the two panes meet only through drags, so the payloads one writes must be the
// payloads the other reads.
class WindowTest : public ::testing::Test, protected TemporaryLibrary<>
{
protected:
    // Fills the library with 3 patches before the window is built on it, then opens a bank of 4
    // slots through the window. The counts in the tests rest on these two numbers.
    WindowTest()
    {
        appendToLibrary(syntheticPatches(3, 5));
        window = new ContentView(library, *storage, &dialogs);
        window->show();
        window->ravloContent().openPresetFile(writeBank(dir.filePath(QStringLiteral("bank.prst")), 4));
    }
    // A destructor body runs before members and bases are destroyed, so the window goes while the
    // dialogs it was given a pointer to still exist.
    ~WindowTest() override { delete window; }

    // Looks the list up by object name, so renaming the widget makes this return null; the tests
    // assert on that before they use the model.
    QAbstractItemModel* libraryModel() const
    {
        auto* list = window->findChild<QListView*>(QStringLiteral("libraryList"));
        return list ? list->model() : nullptr;
    }
    ContentListModel* contentModel() const { return window->mainView()->contentPane()->model(); }

    ScriptedDialogs dialogs;
    // Has no parent widget, so the fixture owns it and must delete it.
    ContentView* window = nullptr;
};

TEST_F(WindowTest, TheContentColumnStandsLeftOfTheLibraryPane)
{
    QSplitter* split = window->mainView()->splitter();
    EXPECT_EQ(split->orientation(), Qt::Horizontal);
    ASSERT_EQ(split->count(), 2);
    EXPECT_EQ(split->widget(0), window->mainView()->contentPane());
    EXPECT_EQ(split->widget(1), static_cast<QWidget*>(window->mainView()->libraryPane()));
    EXPECT_EQ(&window->ravloContent(), &window->mainView()->ravloContent());
}

TEST_F(WindowTest, ALibraryRowDraggedOntoASlotPutsThatPatchThere)
{
    QAbstractItemModel* from = libraryModel();
    ASSERT_NE(from, nullptr);
    // A copy taken before the drop, so the expected id does not depend on what the drop does to
    // the library.
    const RavloPatch dragged = library.patches()[2];
    std::unique_ptr<QMimeData> mime(from->mimeData({from->index(2, 0)}));
    ASSERT_TRUE(mime);
    // Row -1 with a valid parent is Qt's way of saying "on this item", not between two rows; here
    // that is the second slot.
    ASSERT_TRUE(contentModel()->canDropMimeData(mime.get(), Qt::CopyAction, -1, 0, contentModel()->index(1)));
    contentModel()->dropMimeData(mime.get(), Qt::CopyAction, -1, 0, contentModel()->index(1));
    EXPECT_EQ(window->ravloContent().ravloContentPatchList()[1].patch.id, dragged.id);
    // Still 4: the drop replaces the slot's patch and does not insert a fifth.
    EXPECT_EQ(window->ravloContent().ravloContentPatchList().size(), 4);
}

TEST_F(WindowTest, SlotsDraggedIntoTheLibraryAreTakenOver)
{
    QAbstractItemModel* to = libraryModel();
    ASSERT_NE(to, nullptr);
    // Copied before the drop, as the ids expected below come from the slots as they were dragged.
    const QList<RavloContentPatch> slotList = window->ravloContent().ravloContentPatchList();
    // Slots 0 and 3 are not neighbours, so a payload that took in the slots between them would
    // fail the count of 3 + 2 = 5.
    std::unique_ptr<QMimeData> mime(
        contentModel()->mimeData({contentModel()->index(0), contentModel()->index(3)}));
    // Row rowCount() under an invalid parent means past the last row, so the patches land at
    // positions 3 and 4 in slot order.
    ASSERT_TRUE(to->canDropMimeData(mime.get(), Qt::CopyAction, to->rowCount(), 0, QModelIndex()));
    to->dropMimeData(mime.get(), Qt::CopyAction, to->rowCount(), 0, QModelIndex());
    ASSERT_EQ(library.count(), 5);
    EXPECT_EQ(library.patches()[3].id, slotList[0].patch.id);
    EXPECT_EQ(library.patches()[4].id, slotList[3].patch.id);
    // Of the patches taken over, the first becomes the selection.
    EXPECT_EQ(library.selection(), std::optional<PatchId>(slotList[0].patch.id));
    EXPECT_EQ(to->rowCount(), 5);
}
