// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layout/ElidingLabel.h"

#include <QFontMetrics>

// Shows as much of a text as the width allows: m_full keeps the whole, while QLabel's own text
// holds the cut form. New texts and resizes both go through elide(), which cuts afresh from
// m_full, so a widened label regains its letters.
ElidingLabel::ElidingLabel(QWidget* parent) : QLabel(parent) {}

void ElidingLabel::setFullText(const QString& text)
{
    if (text == m_full && !text.isEmpty()) {
        return;
    }
    m_full = text;
    elide();
    updateGeometry();
}

QSize ElidingLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QMargins margins = contentsMargins();
    // Measured from m_full, not text(); otherwise a cut label would ask only for its cut width.
    return {metrics.horizontalAdvance(m_full) + 2 * margin() + margins.left() + margins.right(),
            QLabel::sizeHint().height()};
}

QSize ElidingLabel::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    const QMargins margins = contentsMargins();
    const int least = metrics.horizontalAdvance(QStringLiteral("Mm\u2026"));
    return {qMin(least, sizeHint().width()) + 2 * margin() + margins.left() + margins.right(),
            QLabel::minimumSizeHint().height()};
}

void ElidingLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidingLabel::elide()
{
    const QMargins margins = contentsMargins();
    const int room = width() - 2 * margin() - margins.left() - margins.right();
    // Margins wider than the label make the room negative, so it is held at 0.
    const QString shown = QFontMetrics(font()).elidedText(m_full, Qt::ElideRight, qMax(0, room));
    if (shown != text()) {
        setText(shown);
    }
    setToolTip(shown == m_full ? QString() : m_full);
}
