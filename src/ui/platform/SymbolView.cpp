// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/SymbolView.h"

#include "ui/platform/SystemIcons.h"

#include <QPainter>

SymbolView::SymbolView(const QString& symbol, int side, QWidget* parent)
    : QWidget(parent), m_symbol(symbol), m_side(side), m_color(palette().color(QPalette::WindowText))
{
    setFixedSize(side, side);
    // A picture beside its text label: the label carries the name, the symbol is decoration.
    setFocusPolicy(Qt::NoFocus);
}

void SymbolView::setColor(const QColor& color)
{
    if (color == m_color) {
        return;
    }
    m_color = color;
    update();
}

QSize SymbolView::sizeHint() const
{
    return {m_side, m_side};
}

void SymbolView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap shape = SystemIcons::pixmap(m_symbol, m_color, m_side, devicePixelRatioF());
    painter.drawPixmap(QRect((width() - m_side) / 2, (height() - m_side) / 2, m_side, m_side), shape);
}
