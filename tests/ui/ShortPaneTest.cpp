// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ContentTestSupport.h"
#include "LibraryTestSupport.h"
#include "content/RavloContent.h"
#include "ui/library/RavloLibraryView.h"
#include "ui/window/ContentView.h"
#include "ui/window/LibraryContentMainView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void settleShortPane()
{
    for (int i = 0; i < 8; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

struct PaneCase
{
    const char* name;
    QSize size;
    bool folded; // the filter folds away behind its toggle
};

void PrintTo(const PaneCase& c, std::ostream* os)
{
    *os << c.name;
}

// A window on a laptop screen at double scale (640x400 logical, less the title bar and a panel)
// and at the sizes that have room for everything.
class ShortPane : public ::testing::TestWithParam<PaneCase>, protected TemporaryLibrary<>
{
protected:
    ShortPane()
    {
        appendToLibrary(syntheticPatches(40, 3));
        window = new ContentView(library, *storage, &dialogs);
        window->ravloContent().openPresetFile(writeBank(dir.filePath(QStringLiteral("bank.prst")), 4));
        window->resize(GetParam().size);
        window->show();
        library.setSelection(library.patches()[2].id);
        settleShortPane();
        pane = window->mainView()->libraryPane();
        outer = pane->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        list = pane->findChild<QListView*>(QStringLiteral("libraryList"));
        toggle = pane->findChild<QAbstractButton*>(QStringLiteral("filterToggle"));
        name = pane->findChild<QLineEdit*>(QStringLiteral("filterName"));
    }
    ~ShortPane() override { delete window; }

    ScriptedDialogs dialogs;
    ContentView* window = nullptr;
    RavloLibraryView* pane = nullptr;
    QScrollArea* outer = nullptr;
    QListView* list = nullptr;
    QAbstractButton* toggle = nullptr;
    QLineEdit* name = nullptr;
};

TEST_P(ShortPane, TheListGetsTheHeightWithOneScrollBar)
{
    const PaneCase& c = GetParam();
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(toggle->isVisible(), c.folded);
    EXPECT_EQ(name->isVisible(), !c.folded);
    // The pane itself does not scroll: the list's scroll bar is the only one beside the list.
    EXPECT_FALSE(outer->verticalScrollBar()->isVisible()) << "the whole pane scrolls";
    const int rowHeight = list->sizeHintForRow(0);
    ASSERT_GT(rowHeight, 0);
    if (c.folded) {
        // Of the list and the detail pane under it, the list has the larger part.
        const auto* split = pane->findChild<QSplitter*>(QStringLiteral("librarySplit"));
        ASSERT_NE(split, nullptr);
        ASSERT_EQ(split->orientation(), Qt::Vertical);
        EXPECT_GT(list->height(), split->widget(1)->height());
        EXPECT_GE(list->viewport()->height(), 4 * rowHeight);
    }
}

// The sizes at which the filter folds.
class FoldedPane : public ShortPane
{};

TEST_P(FoldedPane, TheToggleAndCtrlKShowTheFoldedFilter)
{
    ASSERT_TRUE(GetParam().folded);
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(toggle->isCheckable()) << "a screen reader must hear whether it is on";
    QTest::mouseClick(toggle, Qt::LeftButton);
    settleShortPane();
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(name->isVisible());
    QTest::mouseClick(toggle, Qt::LeftButton);
    settleShortPane();
    EXPECT_FALSE(name->isVisible());

    // A folded filter still filters.
    name->setText(library.patches()[5].name);
    settleShortPane();
    EXPECT_LT(list->model()->rowCount(), library.count());

    // The keyboard's way into the filter unfolds it first.
    QApplication::setActiveWindow(window);
    list->setFocus();
    settleShortPane();
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    settleShortPane();
    EXPECT_TRUE(name->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), name);
    // Unfolded for the keyboard only: it folds again once the focus leaves the filter, the filter
    // still applied.
    const int shown = list->model()->rowCount();
    list->setFocus(Qt::TabFocusReason);
    settleShortPane();
    EXPECT_FALSE(name->isVisible());
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(list->model()->rowCount(), shown);
    // Unfolded with the toggle, it stays open whatever has the focus.
    QTest::mouseClick(toggle, Qt::LeftButton);
    settleShortPane();
    name->setFocus(Qt::TabFocusReason);
    list->setFocus(Qt::TabFocusReason);
    settleShortPane();
    EXPECT_TRUE(name->isVisible());
}

const PaneCase kFirstStart{"laptopAtDoubleScaleFirstStart", {624, 360}, true};
const PaneCase kMaximized{"laptopAtDoubleScaleMaximized", {640, 391}, true};

std::string caseName(const ::testing::TestParamInfo<PaneCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShortPane,
                         ::testing::Values(kFirstStart, kMaximized,
                                           PaneCase{"fullHdAtDoubleScale", {960, 510}, false},
                                           PaneCase{"laptopAtSingleScale", {1280, 760}, false}),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Sizes, FoldedPane, ::testing::Values(kFirstStart, kMaximized), caseName);

} // namespace
