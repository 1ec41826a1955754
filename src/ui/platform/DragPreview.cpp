// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/DragPreview.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace DragPreview {

// Four names give three plus "+ 1 more", so there are at most four lines; three or fewer come back
// unchanged.
QStringList lines(const QStringList& names)
{
    QStringList out = names.mid(0, kShownRows);
    if (names.size() > kShownRows) {
        out << QCoreApplication::translate("DragPreview", "+ %1 more").arg(names.size() - kShownRows);
    }
    return out;
}

QPixmap render(const QStringList& names, const QPalette& palette, qreal devicePixelRatio)
{
    const QStringList shown = lines(names);
    const QFont font = QGuiApplication::font();
    const QFontMetrics metrics(font);
    constexpr int kPad = 6;
    constexpr int kMaxWidth = 260;
    int width = 0;
    for (const QString& line : shown) {
        width = qMax(width, metrics.horizontalAdvance(line));
    }
    // The cap applies to the text alone; with padding the picture is at most 260 + 12 = 272 wide.
    width = qMin(width, kMaxWidth) + 2 * kPad;
    const int lineHeight = metrics.height() + 2;
    const int height = int(shown.size()) * lineHeight + 2 * kPad;
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Allocated in device pixels, then tagged with the ratio so that the painting below works in
    // logical units: 100 by 50 at ratio 2 holds 200 by 100 pixels.
    QPixmap pixmap(QSize(width, height) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor background = palette.color(QPalette::Highlight);
    background.setAlphaF(0.9f);
    QPainterPath shape;
    // The half-pixel inset keeps the rounded outline inside the pixmap on all sides.
    shape.addRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), 6, 6);
    painter.fillPath(shape, background);
    painter.setFont(font);
    painter.setPen(palette.color(QPalette::HighlightedText));
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QRect line(kPad, kPad + int(i) * lineHeight, width - 2 * kPad, lineHeight);
        // The line width is the capped text width, so only names wider than 260 are shortened.
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(shown[i], Qt::ElideRight, line.width()));
    }
    return pixmap;
}

QPoint hotSpot()
{
    // A hot spot counts from the picture's top left corner, so negative values put the picture 18
    // to the right of the pointer and 14 below it.
    return {-18, -14};
}

} // namespace DragPreview
