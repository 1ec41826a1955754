// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layout/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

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

} // namespace
