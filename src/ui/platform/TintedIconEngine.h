// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QIconEngine>
#include <QString>

// A symbol drawn in one colour, rendered when it is asked for at the exact size and device pixel
// ratio of the place it is drawn in, so it is sharp and fills its place at every scale factor. A
// set of prepared pixmaps cannot do that: Qt picks the nearest and draws it at its own logical size.
class TintedIconEngine : public QIconEngine
{
public:
    TintedIconEngine(const QString& symbol, const QColor& color);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    QString iconName() override;
    bool isNull() override;

    // The colour a mode is drawn in: faded when disabled.
    QColor colorFor(QIcon::Mode mode) const;

private:
    QString m_symbol;
    QColor m_color;
};
