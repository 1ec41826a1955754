// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Sizes a secondary window (the duplicates window, the restore dialog) to the size it would like
// where the screen has room for it, else to what the screen's free area holds, and centres it over
// the window it was opened from. A size fixed in logical pixels is twice as wide in device pixels
// at a scale factor of 2, and would otherwise run off a laptop's screen.
namespace ScreenFit {

// The part of `preferred` that fits `available` with a margin for the window frame, never below
// `minimum` (a window cannot be smaller than its layout allows).
QSize boundedSize(const QSize& preferred, const QSize& minimum, const QRect& available);

// Resizes `window` to boundedSize() on the screen of `anchor` (or its own, or the primary screen)
// and centres it over `anchor` when given, kept inside the free area.
void resizeWithin(QWidget& window, const QSize& preferred, const QWidget* anchor = nullptr);

// Where a window of `size` (its client area, a frame of `frame` around it) asked for at
// `position` stands inside `available`: a cascade that would run off the free area starts again at
// its top-left corner, and a window larger than the area is given only what it holds.
QRect cascadedInside(const QPoint& position, const QSize& size, const QSize& frame, const QRect& available);

// Moves (and if need be shrinks) a window about to be shown to cascadedInside() its screen.
void keepInside(QWidget& window, const QPoint& position);

} // namespace ScreenFit
