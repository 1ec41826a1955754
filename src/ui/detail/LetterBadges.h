// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;
struct RavloPatch;

// The instrument, usage and style letters of a patch: two rows of four badges, each a letter in
// white on its group's colour when the flag is set and on a neutral grey when it is clear. Painted
// directly, so list rows need no widgets.
class LetterBadges
{
public:
    struct Badge
    {
        QString text;      // the letter with a space on each side
        QString colorName; // the named colour of its group
        bool set = false;
    };

    static constexpr int kBadgeSide = 10;
    static constexpr int kSpacing = 2;

    // First row: G B R S; second row: C (clean) C (crunch) D H.
    static QList<Badge> firstRow(const RavloPatch& patch);
    static QList<Badge> secondRow(const RavloPatch& patch);

    // The background of a badge in an appearance.
    static QColor background(const Badge& badge, bool dark);
    // The room both rows need.
    static QSize size();
    // Paints both rows right-aligned in `frame`, vertically centred.
    static void paint(QPainter* painter, const QRect& frame, const RavloPatch& patch, bool dark);
};
