// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/DragPreview.h"

#include "ContentTestSupport.h"
#include "LibraryTestSupport.h"
#include "ui/clipboard/PatchClipboard.h"
#include "ui/content/RavloContentView.h"
#include "ui/library/LibraryListModel.h"
#include "ui/platform/MimeTypes.h"
#include "ui/platform/PatchListView.h"
#include "ui/window/ContentView.h"
#include "ui/window/LibraryContentMainView.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

// Checks what the user sees and what travels while patches are dragged. The first test feeds plain
// names to the preview and looks at its lines, size and offset. The second follows a drag from the
// library list: selection and check marks decide the rows, the model packs them into MIME data,
// and the clipboard code reads them back as patches. It then sends drag events to the list to tell
// files, which light up its frame, from patches, which do not.
TEST(DragPreviewTest, AtMostThreeNamesAndACountOfTheRestWhateverTravels)
{
    const auto names = [](int n) {
        QStringList out;
        for (int i = 1; i <= n; ++i) {
            out << QStringLiteral("Patch %1").arg(i);
        }
        return out;
    };
    // Up to three names are listed in full; from four on, the last line counts the others, so 99
    // names give three lines and "+ 96 more".
    const struct
    {
        int count;
        QStringList expected;
    } cases[] = {
        {1, {"Patch 1"}},
        {3, {"Patch 1", "Patch 2", "Patch 3"}},
        {4, {"Patch 1", "Patch 2", "Patch 3", "+ 1 more"}},
        {99, {"Patch 1", "Patch 2", "Patch 3", "+ 96 more"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DragPreview::lines(names(c.count)), c.expected) << c.count;
    }
    const QPalette palette = QApplication::palette();
    const QPixmap four = DragPreview::render(names(4), palette, 1.0);
    const QPixmap all = DragPreview::render(names(99), palette, 1.0);
    // Both previews have four lines, three names and a count, hence the same height.
    EXPECT_EQ(all.height(), four.height()) << "99 slots are no taller than four";
    EXPECT_LE(all.width(), 272);
    EXPECT_LT(all.height(), 200);
    const QPixmap sharp = DragPreview::render(names(99), palette, 2.0);
    // At a ratio of 2 the pixmap has twice the pixels each way but the same logical size, so it is
    // sharper and not larger on screen.
    EXPECT_EQ(sharp.size(), all.size() * 2);
    EXPECT_EQ(sharp.deviceIndependentSize().toSize(), all.size());
    // Held beside the pointer, not over the row under it.
    EXPECT_LT(DragPreview::hotSpot().x(), 0);
    EXPECT_LT(DragPreview::hotSpot().y(), 0);
}

class DragListTest : public LibraryPaneFixture
{};

TEST_F(DragListTest, ACheckedRowDragsEveryCheckedRowAndFilesLightTheListUp)
{
    open(syntheticPatches(6, 2));
    auto* list = qobject_cast<PatchListView*>(view->listView());
    ASSERT_NE(list, nullptr);
    LibraryListModel* model = view->listModel();

    library.setSelection(library.patches()[1].id);
    EXPECT_EQ(list->rowsToDrag().size(), 1);

    library.setIsMultiSel(true);
    library.setMultiSelection(library.patches()[1].id, true);
    library.setMultiSelection(library.patches()[4].id, true);
    // The selected row, index 1, is itself checked, which is why the drag takes index 4 along.
    const QModelIndexList rows = list->rowsToDrag();
    ASSERT_EQ(rows.size(), 2) << "two checked patches drag as two";
    // mimeData() hands over a new object that the caller must delete. The items read from it are
    // used again below for the patch drag.
    std::unique_ptr<QMimeData> data(model->mimeData(rows));
    const QList<TransferablePatch> items = PatchClipboard::items(data.get());
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].id, library.patches()[1].id);
    EXPECT_EQ(items[1].id, library.patches()[4].id);

    library.setSelection(library.patches()[2].id); // an unchecked row drags alone
    EXPECT_EQ(list->rowsToDrag().size(), 1);

    view->show();
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(writeBank(dir.filePath(QStringLiteral("dropped.prst")), 2))});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    // Item views receive drag events on their viewport, so the events go there and not to the list
    // itself.
    QCoreApplication::sendEvent(list->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_TRUE(list->fileDropHighlighted());
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(list->viewport(), &leave);
    EXPECT_FALSE(list->fileDropHighlighted());

    QMimeData patches;
    patches.setData(MimeTypes::transferablePatch, TransferablePatch::listToJsonBytes(items));
    QDragEnterEvent patchEnter(QPoint(20, 20), Qt::MoveAction, &patches, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &patchEnter);
    // The same kind of event with patch data instead of a file URL must leave the frame dark.
    EXPECT_FALSE(list->fileDropHighlighted()) << "rows show the drop indicator between rows, not the frame";
}
