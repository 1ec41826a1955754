// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

// The system symbol names the panes ask for ("speaker.circle", "trash", ...) and the icons that
// stand for them here: a freedesktop icon of the theme where one fits, else a bundled drawing.
// Icons are tinted: the symbols are drawn as one-colour silhouettes in the colour the pane wants.
class SystemIcons
{
public:
    // Makes the theme icons findable: on a bare X server or the offscreen platform Qt reports no
    // theme at all, so Breeze is set up on purpose. Idempotent; the icon functions call it too.
    static void setUp();

    static QStringList symbolNames();
    // The freedesktop name used for a symbol, empty when the bundled drawing is used.
    static QString themeName(const QString& symbol);
    // The untinted icon; a null icon for an unknown symbol.
    static QIcon icon(const QString& symbol);
    // The symbol in one colour, for the normal state, and faded for the disabled state.
    static QIcon tinted(const QString& symbol, const QColor& color);
    // One tinted rendering, for painting in delegates. Device pixels: size * devicePixelRatio.
    static QPixmap pixmap(const QString& symbol, const QColor& color, int size, qreal devicePixelRatio = 1.0);
    // The same rendering by its size in device pixels, at a ratio of 1.
    static QPixmap devicePixmap(const QString& symbol, const QColor& color, int devicePixels);
};
