// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layout/FlowLayout.h"

#include <QFrame>
#include <QList>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

constexpr int kFlowGap = 4;

// A host with a flow of fixed-size boxes, laid out at a chosen width.
struct FlowHost
{
    explicit FlowHost(const QList<QSize>& sizes)
    {
        flow = new FlowLayout(&host, kFlowGap, kFlowGap);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const QSize& size : sizes) {
            add(size);
        }
    }
    QWidget* add(const QSize& size)
    {
        auto* box = new QWidget;
        box->setFixedSize(size);
        flow->addWidget(box);
        boxes << box;
        return box;
    }
    QFrame* addSeparator()
    {
        auto* line = new QFrame;
        line->setFrameShape(QFrame::VLine);
        line->setFixedWidth(3);
        line->setMaximumHeight(100);
        flow->addSeparator(line);
        return line;
    }
    // Lays the flow out at `width` with the height it asks for there.
    void layOutAt(int width) { flow->setGeometry(QRect(0, 0, width, flow->heightForWidth(width))); }
    // The top of each box, in order: one value per line shows how the boxes wrapped.
    QList<int> tops() const
    {
        QList<int> out;
        for (const QWidget* box : boxes) {
            out << box->geometry().top();
        }
        return out;
    }

    QWidget host;
    FlowLayout* flow = nullptr;
    QList<QWidget*> boxes;
};

struct WrapCase
{
    const char* name;
    int width;
    QList<int> tops; // of five 50×20 boxes
    int lines;
};

void PrintTo(const WrapCase& c, std::ostream* os)
{
    *os << c.name << " (" << c.width << " wide)";
}

class FlowLayoutWrapTest : public ::testing::TestWithParam<WrapCase>
{};

TEST_P(FlowLayoutWrapTest, WrapsWhereTheWidthEndsAndAsksForTheHeightItTakes)
{
    const WrapCase& c = GetParam();
    FlowHost host(QList<QSize>(5, QSize(50, 20)));
    host.layOutAt(c.width);
    EXPECT_EQ(host.tops(), c.tops);
    EXPECT_EQ(host.flow->lineCount(), c.lines);
    EXPECT_EQ(host.flow->heightForWidth(c.width), c.lines * 20 + (c.lines - 1) * kFlowGap);
    for (const QWidget* box : host.boxes) {
        EXPECT_LE(box->geometry().right(), c.width - 1) << "a box runs past the flow's width";
        EXPECT_EQ(box->size(), QSize(50, 20)) << "a box fitting its line keeps its size";
    }
    // Left to right along each line, in the order added.
    for (qsizetype i = 1; i < host.boxes.size(); ++i) {
        const QRect before = host.boxes[i - 1]->geometry();
        const QRect here = host.boxes[i]->geometry();
        if (here.top() == before.top()) {
            EXPECT_EQ(here.left(), before.right() + 1 + kFlowGap);
        } else {
            EXPECT_EQ(here.left(), 0) << "a new line starts at the left edge";
            EXPECT_EQ(here.top(), before.bottom() + 1 + kFlowGap);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, FlowLayoutWrapTest,
                         ::testing::Values(WrapCase{"allOnOneLine", 266, {0, 0, 0, 0, 0}, 1},
                                           WrapCase{"oneShortOfOneLine", 265, {0, 0, 0, 0, 24}, 2},
                                           WrapCase{"twoALine", 104, {0, 0, 24, 24, 48}, 3},
                                           WrapCase{"justUnderTwo", 103, {0, 24, 48, 72, 96}, 5},
                                           WrapCase{"oneBoxWide", 50, {0, 24, 48, 72, 96}, 5}),
                         [](const ::testing::TestParamInfo<WrapCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(FlowLayoutTest, AsksForItsWidestItemAtLeastAndForOneLineByPreference)
{
    FlowHost host({{50, 20}, {120, 30}, {40, 10}});
    EXPECT_EQ(host.flow->minimumSize(), QSize(120, 30));
    EXPECT_EQ(host.flow->sizeHint(), QSize(50 + 120 + 40 + 2 * kFlowGap, 30));
    EXPECT_TRUE(host.flow->hasHeightForWidth());
    // A line is as tall as its tallest item, and the host widget passes the height on.
    EXPECT_EQ(host.host.heightForWidth(400), 30);
    EXPECT_EQ(host.host.heightForWidth(130), 20 + kFlowGap + 30 + kFlowGap + 10);
}

TEST(FlowLayoutTest, HiddenItemsTakeNoRoom)
{
    FlowHost host(QList<QSize>(3, QSize(50, 20)));
    host.boxes[1]->hide();
    host.layOutAt(104);
    EXPECT_EQ(host.boxes[2]->geometry().topLeft(), QPoint(54, 0));
    EXPECT_EQ(host.flow->lineCount(), 1);
}

TEST(FlowLayoutTest, ASeparatorNeverBeginsOrEndsALine)
{
    FlowHost host({});
    host.add({50, 20});
    QFrame* first = host.addSeparator();
    host.add({50, 20});
    QFrame* second = host.addSeparator();
    host.add({50, 20});

    // All on one line: both separators stand between their neighbours, as tall as the line.
    host.layOutAt(200);
    EXPECT_EQ(host.tops(), QList<int>({0, 0, 0}));
    EXPECT_EQ(first->geometry(), QRect(54, 0, 3, 20));
    EXPECT_EQ(second->geometry(), QRect(115, 0, 3, 20));

    // The third box wraps: the separator before it would end the first line and is not shown.
    host.layOutAt(120);
    EXPECT_EQ(host.tops(), QList<int>({0, 0, 24}));
    EXPECT_TRUE(second->geometry().isEmpty());
    EXPECT_EQ(host.boxes[2]->geometry().left(), 0) << "no room is kept for the hidden separator";
    EXPECT_FALSE(first->geometry().isEmpty());

    // One box a line: no separator is shown at all.
    host.layOutAt(60);
    EXPECT_EQ(host.tops(), QList<int>({0, 24, 48}));
    EXPECT_TRUE(first->geometry().isEmpty());
    EXPECT_TRUE(second->geometry().isEmpty());
    EXPECT_EQ(host.flow->heightForWidth(60), 3 * 20 + 2 * kFlowGap);
    // A separator is not an item to keep room for.
    EXPECT_EQ(host.flow->minimumSize(), QSize(50, 20));
}

TEST(FlowLayoutTest, ALineBreakStartsANewLineEvenWithRoomLeft)
{
    FlowHost host({{50, 20}, {50, 20}});
    host.flow->addLineBreak();
    host.add({50, 20});
    host.add({50, 20});
    host.layOutAt(500);
    EXPECT_EQ(host.tops(), QList<int>({0, 0, 24, 24}));
    EXPECT_EQ(host.boxes[2]->geometry().left(), 0);
    EXPECT_EQ(host.flow->sizeHint(), QSize(104, 44)) << "the preferred size keeps the break";
    // Narrower still, the lines wrap further on their own.
    host.layOutAt(60);
    EXPECT_EQ(host.tops(), QList<int>({0, 24, 48, 72}));
}

TEST(FlowLayoutTest, AFlowInsideAFlowIsGivenTheHeightItNeedsAtItsWidth)
{
    FlowHost outer({{50, 20}});
    auto* inner = new QWidget;
    auto* innerFlow = new FlowLayout(inner, kFlowGap, kFlowGap);
    innerFlow->setContentsMargins(0, 0, 0, 0);
    QList<QWidget*> innerBoxes;
    for (int i = 0; i < 4; ++i) {
        auto* box = new QWidget;
        box->setFixedSize(40, 20);
        innerFlow->addWidget(box);
        innerBoxes << box;
    }
    outer.flow->addWidget(inner);

    // Wide: the inner flow stands on the first line beside the box, one line high.
    outer.layOutAt(300);
    EXPECT_EQ(inner->geometry(), QRect(54, 0, 4 * 40 + 3 * kFlowGap, 20));

    // Narrow: the inner flow takes a line of its own, the whole width, and wraps inside it.
    outer.layOutAt(90);
    EXPECT_EQ(inner->geometry(), QRect(0, 24, 90, 2 * 20 + kFlowGap));
    EXPECT_EQ(outer.flow->heightForWidth(90), 20 + kFlowGap + 2 * 20 + kFlowGap);
    for (const QWidget* box : innerBoxes) {
        EXPECT_LE(box->geometry().right(), 89);
    }
}

TEST(FlowLayoutTest, RightToLeftLinesRunFromTheRightEdge)
{
    FlowHost host(QList<QSize>(3, QSize(50, 20)));
    host.host.setLayoutDirection(Qt::RightToLeft);
    host.layOutAt(120);
    EXPECT_EQ(host.boxes[0]->geometry(), QRect(70, 0, 50, 20));
    EXPECT_EQ(host.boxes[1]->geometry(), QRect(16, 0, 50, 20));
    EXPECT_EQ(host.boxes[2]->geometry(), QRect(70, 24, 50, 20));
}

TEST(FlowLayoutTest, TakingAnItemOutLeavesTheRestInOrder)
{
    FlowHost host(QList<QSize>(3, QSize(50, 20)));
    std::unique_ptr<QLayoutItem> taken(host.flow->takeAt(0));
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->widget(), host.boxes[0]);
    EXPECT_EQ(host.flow->count(), 2);
    EXPECT_EQ(host.flow->itemAt(0)->widget(), host.boxes[1]);
    EXPECT_EQ(host.flow->takeAt(5), nullptr);
    EXPECT_EQ(host.flow->itemAt(-1), nullptr);
}

} // namespace
