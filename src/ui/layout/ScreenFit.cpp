// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layout/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// Room left around the window for its title bar and borders, which the window manager adds.
constexpr int kFrameMargin = 40;

} // namespace

QSize ScreenFit::boundedSize(const QSize& preferred, const QSize& minimum, const QRect& available)
{
    const QSize room(std::max(0, available.width() - kFrameMargin),
                     std::max(0, available.height() - kFrameMargin));
    return preferred.boundedTo(room).expandedTo(minimum);
}

void ScreenFit::resizeWithin(QWidget& window, const QSize& preferred, const QWidget* anchor)
{
    QScreen* screen = anchor && anchor->screen() ? anchor->screen() : window.screen();
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen) {
        window.resize(preferred);
        return;
    }
    const QRect available = screen->availableGeometry();
    window.resize(boundedSize(preferred, window.minimumSizeHint(), available));
    if (anchor && anchor->isVisible()) {
        QRect placed(QPoint(0, 0), window.size());
        placed.moveCenter(anchor->frameGeometry().center());
        // Inside the free area, the top-left corner first, so the title bar stays reachable.
        placed.moveRight(std::min(placed.right(), available.right()));
        placed.moveBottom(std::min(placed.bottom(), available.bottom()));
        placed.moveLeft(std::max(placed.left(), available.left()));
        placed.moveTop(std::max(placed.top(), available.top()));
        window.move(placed.topLeft());
    }
}

QRect ScreenFit::cascadedInside(const QPoint& position, const QSize& size, const QSize& frame,
                                const QRect& available)
{
    const QSize room = (available.size() - frame).expandedTo(QSize(1, 1));
    const QSize fitted = size.boundedTo(room);
    QRect placed(position, fitted);
    const bool runsOff = placed.right() + frame.width() > available.right() ||
                         placed.bottom() + frame.height() > available.bottom() ||
                         placed.left() < available.left() || placed.top() < available.top();
    if (runsOff) {
        placed.moveTopLeft(available.topLeft());
    }
    return placed;
}

void ScreenFit::keepInside(QWidget& window, const QPoint& position)
{
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window.move(position);
        return;
    }
    // The frame the window manager adds: the window's own once it has one, else a title bar's worth.
    QSize frame = window.frameGeometry().size() - window.geometry().size();
    if (frame.width() <= 0 && frame.height() <= 0) {
        frame = QSize(16, kFrameMargin);
    }
    const QRect placed = cascadedInside(position, window.size(), frame, screen->availableGeometry());
    window.resize(placed.size());
    window.move(placed.topLeft());
}
