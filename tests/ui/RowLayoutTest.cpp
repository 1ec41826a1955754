// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LibraryTestSupport.h"
#include "ui/library/LibraryListModel.h"
#include "ui/library/LibraryRowDelegate.h"

#include <QCoreApplication>
#include <QListView>
#include <QScrollBar>
#include <gtest/gtest.h>

class RowLayoutTest : public LibraryPaneFixture
{};

// Rows laid out before the vertical scroll bar appeared (a long library at start) or at an older
// width (after a resize) must still end where the visible list ends.
TEST_F(RowLayoutTest, BadgesStayClearOfTheScrollBarAndNoRowScrollsSideways)
{
    open(syntheticPatches(300, 6));
    view->show();
    QListView* list = view->listView();
    for (const QSize size : {QSize(1000, 600), QSize(1400, 700), QSize(1000, 500), QSize(1200, 600)}) {
        view->resize(size);
        QCoreApplication::processEvents();
        ASSERT_TRUE(list->verticalScrollBar()->isVisible()) << "a long library scrolls";
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible()) << size.width();
        const int visibleRight = list->viewport()->width() - 1;
        for (int row = 0; row < 5; ++row) {
            QStyleOptionViewItem option;
            option.rect = list->visualRect(view->listModel()->index(row));
            option.rect.setWidth(option.rect.width() + 300); // as a row cached at a wider width
            option.widget = list;
            const QRect visible = LibraryRowDelegate::visibleRow(option);
            EXPECT_EQ(visible.right(), visibleRight) << size.width();
            const QRect badges = LibraryRowDelegate::badgeRect(visible, view->listModel()->patchAt(row));
            EXPECT_LT(badges.right(), visibleRight) << "badges in view at " << size.width();
            EXPECT_GT(badges.width(), 0);
        }
    }
}
