// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/detail/LetterBadges.h"

#include "library/RavloPatch.h"
#include "ui/platform/NamedColors.h"

#include <QFont>
#include <QPainter>

// Turns the eight flags of a patch into two rows of badges and draws them as a fixed grid.
// firstRow() and secondRow() pair each flag with its letter and colour name, background() picks
// the fill, and paint() places the boxes at the right of the frame. size() and paint() share the
// same side and spacing constants, so the reserved room matches what is drawn.
QList<LetterBadges::Badge> LetterBadges::firstRow(const RavloPatch& patch)
{
    return {
        {QStringLiteral(" G "), NamedColors::instrument, patch.guitar},
        {QStringLiteral(" B "), NamedColors::instrument, patch.bass},
        {QStringLiteral(" R "), NamedColors::usage, patch.rythm},
        {QStringLiteral(" S "), NamedColors::usage, patch.solo},
    };
}

// The two C badges share letter and colour, so only their order tells clean from crunch.
QList<LetterBadges::Badge> LetterBadges::secondRow(const RavloPatch& patch)
{
    return {
        {QStringLiteral(" C "), NamedColors::style, patch.clean},
        {QStringLiteral(" C "), NamedColors::style, patch.crunch},
        {QStringLiteral(" D "), NamedColors::style, patch.drive},
        {QStringLiteral(" H "), NamedColors::style, patch.higain},
    };
}

QColor LetterBadges::background(const Badge& badge, bool dark)
{
    if (badge.set) {
        return NamedColors::color(badge.colorName, dark);
    }
    // Light enough to tell from a set badge, dark enough for the white letter to be read.
    QColor clear = NamedColors::grey(dark);
    clear.setAlphaF(dark ? 0.55 : 0.7);
    return clear;
}

QSize LetterBadges::size()
{
    // Four boxes and three gaps across, two boxes and one gap down: 46 by 22 pixels.
    return {4 * kBadgeSide + 3 * kSpacing, 2 * kBadgeSide + kSpacing};
}

void LetterBadges::paint(QPainter* painter, const QRect& frame, const RavloPatch& patch, bool dark)
{
    const QSize room = size();
    // QRect::right() is the last pixel inside the frame, so the 1 makes the grid end exactly at
    // the frame's edge.
    const int left = frame.right() + 1 - room.width();
    const int top = frame.top() + (frame.height() - room.height()) / 2;

    QFont font = painter->font();
    font.setPixelSize(8);
    font.setBold(true);

    // The caller's painter may go on to draw other parts, so font, pen, brush and render hint are
    // put back at the end.
    painter->save();
    painter->setFont(font);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QList<Badge> rows[2] = {firstRow(patch), secondRow(patch)};
    for (int r = 0; r < 2; ++r) {
        for (int i = 0; i < rows[r].size(); ++i) {
            const Badge& badge = rows[r][i];
            // Each step is 12 pixels, box plus gap: the D badge, i = 2 in row 1, lies 24 right of
            // and 12 below the grid's corner.
            const QRect box(left + i * (kBadgeSide + kSpacing), top + r * (kBadgeSide + kSpacing), kBadgeSide,
                            kBadgeSide);
            painter->setPen(Qt::NoPen);
            painter->setBrush(background(badge, dark));
            painter->drawRoundedRect(box, 2, 2);
            painter->setPen(Qt::white);
            // The spaces around the letter only pad it; inside a 10-point box the letter alone is
            // centred.
            painter->drawText(box, Qt::AlignCenter, badge.text.trimmed());
        }
    }
    painter->restore();
}
