// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QPoint>
#include <QStringList>

class QPalette;

// The picture that follows the pointer while patches are dragged: at most three names and a
// "+ N more" line, however many rows travel, so it never runs off the screen.
namespace DragPreview {

constexpr int kShownRows = 3;

// The lines drawn for these names.
QStringList lines(const QStringList& names);
QPixmap render(const QStringList& names, const QPalette& palette, qreal devicePixelRatio);
// Where the pointer holds the picture: beside and below it, so the row under the pointer, where
// the drop lands, stays in sight.
QPoint hotSpot();

} // namespace DragPreview
