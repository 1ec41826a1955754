// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/TintedIconEngine.h"

#include "ui/platform/SystemIcons.h"

#include <QPaintDevice>
#include <QPainter>

// Keeps a symbol name and a colour and renders on demand. Painting and pixmap requests both reduce
// the place to a square, pick the colour for the mode and ask SystemIcons::devicePixmap, which
// caches its results, for a side in device pixels. The on/off state has no effect on the picture.
TintedIconEngine::TintedIconEngine(const QString& symbol, const QColor& color)
    : m_symbol(symbol), m_color(color)
{}

QColor TintedIconEngine::colorFor(QIcon::Mode mode) const
{
    if (mode != QIcon::Disabled) {
        return m_color;
    }
    QColor faded = m_color;
    // Scales the colour's own alpha instead of replacing it: 0.5 fades to 0.225.
    faded.setAlphaF(m_color.alphaF() * 0.45f);
    return faded;
}

QSize TintedIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    // Square symbols: the largest square that fits.
    const int side = qMin(size.width(), size.height());
    return {side, side};
}

QPixmap TintedIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    // QIcon asks in device pixels (the logical size times `scale`) and sets the ratio itself.
    const QSize device = actualSize(size, mode, state);
    if (device.isEmpty()) {
        return {};
    }
    QPixmap out = SystemIcons::devicePixmap(m_symbol, colorFor(mode), device.width());
    // The ratio only labels the finished pixels: a 16 unit icon at scale 2 arrives here as 32, is
    // rendered 32 wide and then counts as 16 wide when drawn.
    out.setDevicePixelRatio(scale > 0 ? scale : 1.0);
    return out;
}

QPixmap TintedIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

void TintedIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QSize side = actualSize(rect.size(), mode, state);
    if (side.isEmpty()) {
        return;
    }
    // At a ratio of 1.5 a side of 16 is rendered 24 pixels wide but drawn into a 16 unit
    // rectangle, so an unscaled painter maps it pixel for pixel.
    const QPixmap shape = SystemIcons::devicePixmap(m_symbol, colorFor(mode), qRound(side.width() * dpr));
    // Centred in its place, whatever the place's shape.
    const QPoint at(rect.x() + (rect.width() - side.width()) / 2,
                    rect.y() + (rect.height() - side.height()) / 2);
    painter->drawPixmap(QRect(at, side), shape);
}

QIconEngine* TintedIconEngine::clone() const
{
    return new TintedIconEngine(m_symbol, m_color);
}

QString TintedIconEngine::key() const
{
    return QStringLiteral("RavloTintedIconEngine");
}

QString TintedIconEngine::iconName()
{
    return m_symbol;
}

bool TintedIconEngine::isNull()
{
    // Checks the name against the symbol table without rendering anything.
    return !SystemIcons::symbolNames().contains(m_symbol);
}
