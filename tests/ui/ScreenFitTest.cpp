// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layout/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// One row of the size table; `what` is printed when the row fails, so the broken case can be told
// from the others.
struct ScreenFitCase
{
    const char* what;
    QSize preferred;
    QSize minimum;
    QRect available;
    QSize expected;
};

class ScreenFitSizes : public testing::TestWithParam<ScreenFitCase>
{};

// The expected sizes leave 40 pixels of the free area unused on each side that has to shrink:
// 640x370 gives 600x330, and a width of 700 gives 660. The minimum is applied last, so 620x360
// stands even though it exceeds 600x330.
TEST_P(ScreenFitSizes, KeepsThePreferredSizeWhereItFitsAndTheScreenWhereItDoesNot)
{
    const ScreenFitCase& c = GetParam();
    EXPECT_EQ(ScreenFit::boundedSize(c.preferred, c.minimum, c.available), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenFitSizes,
    testing::Values(
        ScreenFitCase{"room enough: as preferred", {760, 520}, {300, 200}, {0, 0, 1280, 770}, {760, 520}},
        // 1280x800 at a scale factor of 2, less a panel: 640x370 logical pixels.
        ScreenFitCase{
            "laptop at scale 2: within the free area", {760, 520}, {300, 200}, {0, 30, 640, 370}, {600, 330}},
        ScreenFitCase{"only one side too large", {760, 300}, {300, 200}, {0, 0, 700, 1000}, {660, 300}},
        ScreenFitCase{"the layout's least size wins over the screen",
                      {760, 520},
                      {620, 360},
                      {0, 0, 640, 370},
                      {620, 360}}));

TEST(ScreenFitPlacement, AWindowCentredOverOneNearTheScreensEdgeStaysInsideTheFreeArea)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect available = screen->availableGeometry();
    QWidget anchor;
    // The anchor's centre lies about 70 pixels from the right edge and 50 from the bottom. Even at
    // its least size of 200x150, a window centred there would overrun by about 30 and 25 pixels,
    // so it has to be moved inwards.
    anchor.setGeometry(available.right() - 120, available.bottom() - 90, 100, 80);
    anchor.show();
    QWidget window(nullptr, Qt::Window);
    window.setMinimumSize(200, 150);
    // The oversized request forces shrinking as well as moving.
    ScreenFit::resizeWithin(window, QSize(5000, 4000), &anchor);
    const QRect placed(window.pos(), window.size());
    EXPECT_LT(window.width(), available.width());
    EXPECT_LT(window.height(), available.height());
    EXPECT_TRUE(available.contains(placed))
        << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
}

// New Window at a scale factor of 2 on a 1280x800 screen (640x400 logical): cascaded from the first
// window, it ran off the bottom. A cascade that would leave the free area starts again at its
// corner; a window larger than the area gets what the area holds.
TEST(ScreenFitPlacement, ACascadedWindowStaysInsideTheFreeArea)
{
    const QRect laptop(0, 0, 640, 376);
    const QSize frame(4, 28);
    struct Case
    {
        const char* what;
        QPoint asked;
        QSize size;
        QRect placed;
    };
    const Case cases[] = {
        {"fits where asked", {32, 32}, {400, 300}, {32, 32, 400, 300}},
        {"would run off the bottom", {40, 62}, {624, 340}, {0, 0, 624, 340}},
        {"larger than the screen", {32, 32}, {1248, 720}, {0, 0, 636, 348}},
        {"left of the screen", {-50, 10}, {300, 200}, {0, 0, 300, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect placed = ScreenFit::cascadedInside(c.asked, c.size, frame, laptop);
        EXPECT_EQ(placed, c.placed);
        EXPECT_TRUE(laptop.contains(QRect(placed.topLeft(), placed.size() + frame)));
    }
}

// Through the real window: every window that New Window cascades keeps its frame on the screen.
TEST(ScreenFitPlacement, WindowsCascadedOneAfterAnotherStayOnTheScreen)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect available = screen->availableGeometry();
    QWidget first(nullptr, Qt::Window);
    first.resize(available.size() - QSize(60, 60));
    first.move(available.topLeft());
    QPoint last = first.pos();
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int i = 0; i < 4; ++i) {
        auto window = std::make_unique<QWidget>(nullptr, Qt::Window);
        window->resize(first.size());
        ScreenFit::keepInside(*window, last + QPoint(32, 32));
        const QRect placed(window->pos(), window->size());
        EXPECT_TRUE(available.contains(placed)) << i << ": " << placed.x() << "," << placed.y() << " "
                                                << placed.width() << "x" << placed.height();
        last = window->pos();
        windows.push_back(std::move(window));
    }
}

} // namespace
