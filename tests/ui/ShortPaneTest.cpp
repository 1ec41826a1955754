// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ContentTestSupport.h"
#include "LibraryTestSupport.h"
#include "content/RavloContent.h"
#include "ui/detail/RavloPatchDetailView.h"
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
    bool folded;                // the filter and the detail pane fold away behind their toggles
    int leastRows = 0;          // library rows shown whole, at the least, while folded
    int leastRowsFiltering = 0; // the same with the filter unfolded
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
        detailToggle = pane->findChild<QAbstractButton*>(QStringLiteral("detailToggle"));
    }
    ~ShortPane() override { delete window; }

    ScriptedDialogs dialogs;
    ContentView* window = nullptr;
    RavloLibraryView* pane = nullptr;
    QScrollArea* outer = nullptr;
    QListView* list = nullptr;
    QAbstractButton* toggle = nullptr;
    QLineEdit* name = nullptr;
    QAbstractButton* detailToggle = nullptr;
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
    const auto* split = pane->findChild<QSplitter*>(QStringLiteral("librarySplit"));
    ASSERT_NE(split, nullptr);
    const QWidget* detail = split->widget(1);
    ASSERT_NE(detailToggle, nullptr);
    EXPECT_EQ(detailToggle->isVisible(), c.folded);
    if (c.folded) {
        // The detail pane folds away: the list has the split to itself.
        EXPECT_FALSE(detail->isVisible());
        EXPECT_GE(list->viewport()->height(), c.leastRows * rowHeight);
        EXPECT_GE(list->height(), split->height() - 1);
    } else {
        EXPECT_TRUE(detail->isVisible());
    }
}

// A window shown before any patch is selected (the library still loading at the start): the
// detail pane that then takes the placeholder's place needs more width, and must not come under
// the list.
TEST_P(ShortPane, APatchSelectedAfterTheFirstShowKeepsTheFold)
{
    const PaneCase& c = GetParam();
    library.setSelection(std::nullopt);
    settleShortPane();
    ContentView later(library, *storage, &dialogs);
    later.resize(c.size);
    later.show();
    settleShortPane();
    library.setSelection(library.patches()[4].id);
    settleShortPane();
    RavloLibraryView* laterPane = later.mainView()->libraryPane();
    ASSERT_NE(laterPane->detailView(), nullptr);
    const QWidget* detail = laterPane->findChild<QSplitter*>(QStringLiteral("librarySplit"))->widget(1);
    EXPECT_EQ(detail->isVisible(), !c.folded);
    EXPECT_EQ(laterPane->findChild<QAbstractButton*>(QStringLiteral("detailToggle"))->isVisible(), c.folded);
    EXPECT_FALSE(laterPane->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly)
                     ->verticalScrollBar()
                     ->isVisible())
        << "the whole pane scrolls";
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

TEST_P(FoldedPane, AnUnfoldedFilterLeavesTheListOneScrollBar)
{
    ASSERT_NE(toggle, nullptr);
    QTest::mouseClick(toggle, Qt::LeftButton);
    settleShortPane();
    ASSERT_TRUE(name->isVisible());
    EXPECT_FALSE(outer->verticalScrollBar()->isVisible()) << "the whole pane scrolls";
    EXPECT_GE(list->viewport()->height(), GetParam().leastRowsFiltering * list->sizeHintForRow(0));
}

TEST_P(FoldedPane, TheDetailPaneTakesTheListsPlaceAndGivesItBack)
{
    ASSERT_NE(detailToggle, nullptr);
    ASSERT_TRUE(detailToggle->isCheckable()) << "a screen reader must hear whether it is on";
    const QWidget* detail = pane->findChild<QSplitter*>(QStringLiteral("librarySplit"))->widget(1);
    QTest::mouseClick(detailToggle, Qt::LeftButton);
    settleShortPane();
    EXPECT_TRUE(detail->isVisible());
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(outer->verticalScrollBar()->isVisible()) << "the whole pane scrolls";
    QTest::mouseClick(detailToggle, Qt::LeftButton);
    settleShortPane();
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(detail->isVisible());

    // F6 goes from the list into the selected patch's details and on to the bank, the list coming
    // back on the way; Shift+F6 goes back the other way.
    QApplication::setActiveWindow(window);
    list->setFocus();
    settleShortPane();
    const auto nameField = [&] {
        return pane->detailView() ? pane->detailView()->findChild<QLineEdit*>(QStringLiteral("nameField"))
                                  : nullptr;
    };
    QTest::keyClick(window, Qt::Key_F6);
    settleShortPane();
    ASSERT_NE(nameField(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), nameField());
    EXPECT_TRUE(detail->isVisible());
    EXPECT_FALSE(list->isVisible());
    QTest::keyClick(window, Qt::Key_F6);
    settleShortPane();
    EXPECT_TRUE(list->isVisible()) << "the detail pane shown for the keyboard folds once it is left";
    EXPECT_FALSE(detail->isVisible());
    QTest::keyClick(window, Qt::Key_F6, Qt::ShiftModifier);
    settleShortPane();
    EXPECT_EQ(QApplication::focusWidget(), nameField());
    QTest::keyClick(window, Qt::Key_F6, Qt::ShiftModifier);
    settleShortPane();
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_FALSE(detail->isVisible());

    // Renaming (F2) brings the name field into view; Return hands the focus back to the list.
    pane->renameSelected();
    settleShortPane();
    ASSERT_NE(nameField(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), nameField());
    QTest::keyClick(nameField(), Qt::Key_Return);
    settleShortPane();
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_TRUE(list->isVisible());
}

// Before the detail pane folded: 3.5 rows at the first start, 4.5 maximized.
const PaneCase kFirstStart{"laptopAtDoubleScaleFirstStart", {624, 360}, true, 5, 2};
const PaneCase kMaximized{"laptopAtDoubleScaleMaximized", {640, 391}, true, 6, 3};
// A little wider, where the placeholder fits beside the list and the detail pane does not.
const PaneCase kWider{"laptopAtDoubleScaleWider", {664, 391}, true, 6, 3};

std::string caseName(const ::testing::TestParamInfo<PaneCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShortPane,
                         ::testing::Values(kFirstStart, kMaximized, kWider,
                                           PaneCase{"fullHdAtDoubleScale", {960, 510}, false},
                                           PaneCase{"laptopAtSingleScale", {1280, 760}, false}),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Sizes, FoldedPane, ::testing::Values(kFirstStart, kMaximized, kWider), caseName);

} // namespace
