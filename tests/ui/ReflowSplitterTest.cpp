// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layout/ReflowSplitter.h"

#include "support/MemoryPreferencesStore.h"
#include "ui/window/WindowMemory.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr int kPaneLeast = 200;

// A splitter over two panes that are each at least 200 wide and 100 high.
struct TwoPanes
{
    explicit TwoPanes(QWidget* parent = nullptr) : split(new ReflowSplitter(parent))
    {
        for (int i = 0; i < 2; ++i) {
            auto* pane = new QWidget;
            pane->setMinimumSize(kPaneLeast, 100);
            split->addWidget(pane);
        }
        split->setChildrenCollapsible(false);
    }
    int besideWidth() const { return 2 * kPaneLeast + split->handleWidth(); }

    ReflowSplitter* split;
};

// A main window whose one pane is a remembered reflowing split, attached to the store before it
// first shows, as the application's windows are.
struct RememberingWindow
{
    explicit RememberingWindow(PreferencesStore& store) : memory(store)
    {
        panes.split->setObjectName(QStringLiteral("reflowSplit"));
        window.setCentralWidget(panes.split);
        memory.attach(window);
    }

    QMainWindow window;
    TwoPanes panes;
    WindowMemory memory;
};

void settleSplitters()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

TEST(ReflowSplitterTest, PanesStandSideBySideWhileTheyFitAndStackWhenNot)
{
    QWidget host; // a splitter that is a window of its own would hold its least size itself
    TwoPanes panes(&host);
    ReflowSplitter& split = *panes.split;
    EXPECT_EQ(split.sideBySideWidth(), panes.besideWidth());
    // Its least width is the widest pane's: a narrow window can hold it.
    EXPECT_EQ(split.minimumSizeHint().width(), kPaneLeast);

    split.resize(panes.besideWidth(), 300);
    host.show();
    settleSplitters();
    EXPECT_EQ(split.orientation(), Qt::Horizontal);

    split.resize(panes.besideWidth() - 1, 300);
    settleSplitters();
    EXPECT_EQ(split.orientation(), Qt::Vertical);
    // Stacked, it needs both panes' heights.
    EXPECT_EQ(split.minimumSizeHint(), QSize(kPaneLeast, 200 + split.handleWidth()));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(split.widget(i)->width(), split.width()) << "each pane takes the whole width";
    }

    split.resize(600, 300);
    settleSplitters();
    EXPECT_EQ(split.orientation(), Qt::Horizontal);
    EXPECT_EQ(split.minimumSizeHint(), QSize(kPaneLeast, 100));
}

TEST(ReflowSplitterTest, EachArrangementKeepsTheDividerWhereTheUserLeftIt)
{
    QWidget host; // a splitter that is a window of its own would hold its least size itself
    TwoPanes panes(&host);
    ReflowSplitter& split = *panes.split;
    split.resize(700, 500);
    host.show();
    settleSplitters();
    split.setSizes({450, 700 - 450 - split.handleWidth()});
    const QList<int> beside = split.sizes();

    split.resize(300, 500);
    settleSplitters();
    ASSERT_EQ(split.orientation(), Qt::Vertical);
    split.setSizes({150, 500 - 150 - split.handleWidth()});
    const QList<int> stacked = split.sizes();

    split.resize(700, 500);
    settleSplitters();
    ASSERT_EQ(split.orientation(), Qt::Horizontal);
    EXPECT_EQ(split.sizes(), beside);

    split.resize(300, 500);
    settleSplitters();
    ASSERT_EQ(split.orientation(), Qt::Vertical);
    EXPECT_EQ(split.sizes(), stacked);
}

// A window whose split was remembered side by side, started again too narrow for that: the panes
// stack, and the remembered position is back once the window is wide again.
TEST(ReflowSplitterTest, ARememberedSplitInTheOtherArrangementSettlesForTheWidth)
{
    MemoryPreferencesStore store;
    QList<int> remembered;
    QSize wide;
    {
        RememberingWindow remembering(store); // a first start: about four fifths of the screen
        QMainWindow& window = remembering.window;
        TwoPanes& panes = remembering.panes;
        window.show();
        settleSplitters();
        ASSERT_EQ(panes.split->orientation(), Qt::Horizontal);
        panes.split->setSizes({520, panes.split->width() - 520 - panes.split->handleWidth()});
        remembered = panes.split->sizes();
        wide = window.size();
        window.close();
    }
    ASSERT_TRUE(store.contains(WindowMemory::kSplitterKey + QStringLiteral("reflowSplit")));
    store.setValue(WindowMemory::kGeometryKey, QVariant()); // the window comes up at the size below

    RememberingWindow remembering(store);
    QMainWindow& window = remembering.window;
    TwoPanes& panes = remembering.panes;
    window.resize(300, 400);
    window.show();
    settleSplitters();
    EXPECT_EQ(panes.split->orientation(), Qt::Vertical);

    window.resize(wide);
    settleSplitters();
    EXPECT_EQ(panes.split->orientation(), Qt::Horizontal);
    EXPECT_EQ(panes.split->sizes(), remembered);
}

// Both places of the divider come back at the next start: the one of the arrangement the window
// was closed in, and the one of the other arrangement, for when the window is resized into it.
TEST(ReflowSplitterTest, BothArrangementsAreRememberedAcrossStarts)
{
    MemoryPreferencesStore store;
    QList<int> beside;
    QList<int> stacked;
    QSize wide;
    {
        RememberingWindow remembering(store);
        QMainWindow& window = remembering.window;
        TwoPanes& panes = remembering.panes;
        window.show();
        settleSplitters();
        ASSERT_EQ(panes.split->orientation(), Qt::Horizontal);
        panes.split->setSizes({480, panes.split->width() - 480 - panes.split->handleWidth()});
        beside = panes.split->sizes();
        wide = window.size();

        window.resize(300, wide.height());
        settleSplitters();
        ASSERT_EQ(panes.split->orientation(), Qt::Vertical);
        panes.split->setSizes({120, panes.split->height() - 120 - panes.split->handleWidth()});
        stacked = panes.split->sizes();
        window.close(); // stacked
    }

    RememberingWindow remembering(store);
    QMainWindow& window = remembering.window;
    TwoPanes& panes = remembering.panes;
    window.show();
    settleSplitters();
    EXPECT_EQ(panes.split->orientation(), Qt::Vertical);
    EXPECT_EQ(panes.split->sizes(), stacked);

    window.resize(wide);
    settleSplitters();
    EXPECT_EQ(panes.split->orientation(), Qt::Horizontal);
    EXPECT_EQ(panes.split->sizes(), beside);
}

} // namespace
