// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/ColorSchemes.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>

// Switches the whole application between the desktop's own look and two fixed palettes drawn by
// the Fusion style, all through one shared object. The constructor records the style and palette
// in force when instance() is first reached, so that call has to come before other code changes
// either. From then on apply() stores the choice, sets style and palette, aligns the icon theme
// and emits changed(), in that order. isDark() answers from the stored choice, or from the
// recorded palette when there is none.
ColorSchemes::ColorSchemes()
{
    // Captured before anything of ours touches the application, so System can go back to it.
    if (QStyle* style = QApplication::style()) {
        m_systemStyle = style->name();
    }
    m_systemPalette = QApplication::palette();
}

ColorSchemes& ColorSchemes::instance()
{
    // Built on first use, which needs an existing QApplication because the constructor reads its
    // style and palette. It is never deleted, so no static destructor runs on a QObject after
    // QApplication has gone.
    static ColorSchemes* schemes = new ColorSchemes(); // lives as long as the application
    return *schemes;
}

void ColorSchemes::apply(std::optional<Appearance> appearance)
{
    instance().applyNow(appearance);
}

void ColorSchemes::applyNow(std::optional<Appearance> appearance)
{
    // Stored before anything else: isDark() reads it further down, and a later assignment would
    // hand the icon theme and the changed() listeners the previous appearance.
    m_current = appearance;
    if (!appearance) {
        // With no recorded style name the style in use stays, and only the palette goes back.
        if (!m_systemStyle.isEmpty()) {
            QApplication::setStyle(QStyleFactory::create(m_systemStyle));
        }
        // Set after the style, here and in the other branch, because switching styles can reset
        // the application palette.
        QApplication::setPalette(m_systemPalette);
    } else {
        // QApplication takes ownership of the style it is given, so each call creates a new one
        // and nothing here deletes the old.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(*appearance == Appearance::dark ? darkPalette() : lightPalette());
    }
    followWithIconTheme(isDark());
    emit changed(isDark());
}

void ColorSchemes::followWithIconTheme(bool dark)
{
    // The file dialogs and other standard icons come from the icon theme: Breeze's dark drawings
    // vanish on a dark window, so the dark scheme takes Breeze's light-on-dark variant. A theme
    // the desktop chose itself is left alone.
    const QString theme = QIcon::themeName();
    if (theme != QLatin1String("breeze") && theme != QLatin1String("breeze-dark")) {
        return;
    }
    const QString wanted = dark ? QStringLiteral("breeze-dark") : QStringLiteral("breeze");
    if (theme == wanted) {
        return;
    }
    // The theme changes only when its index file is found under a search path, for example
    // /usr/share/icons/breeze-dark/index.theme. Without it the present theme stays, since naming
    // an absent one could leave the standard icons blank.
    for (const QString& root : QIcon::themeSearchPaths()) {
        if (QFileInfo::exists(root + QLatin1Char('/') + wanted + QStringLiteral("/index.theme"))) {
            QIcon::setThemeName(wanted);
            return;
        }
    }
}

std::optional<Appearance> ColorSchemes::current()
{
    return instance().m_current;
}

bool ColorSchemes::isDark()
{
    const ColorSchemes& s = instance();
    if (s.m_current) {
        return *s.m_current == Appearance::dark;
    }
    // Dark means the window background is less light than its text. With the colours of
    // darkPalette() that would be about 44 against 233, hence dark. Equal values count as light.
    const QPalette& p = s.m_systemPalette;
    return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
}

QPalette ColorSchemes::lightPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0xf2, 0xf2, 0xf4));
    p.setColor(QPalette::WindowText, QColor(0x1d, 0x1d, 0x1f));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xf5, 0xf5, 0xf7));
    p.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xe6));
    p.setColor(QPalette::ToolTipText, QColor(0x1d, 0x1d, 0x1f));
    p.setColor(QPalette::PlaceholderText, QColor(0x8a, 0x8a, 0x8e));
    p.setColor(QPalette::Text, QColor(0x1d, 0x1d, 0x1f));
    p.setColor(QPalette::Button, QColor(0xe8, 0xe8, 0xec));
    p.setColor(QPalette::ButtonText, QColor(0x1d, 0x1d, 0x1f));
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(0xe0, 0xe0, 0xe4));
    p.setColor(QPalette::Mid, QColor(0xb8, 0xb8, 0xbe));
    p.setColor(QPalette::Dark, QColor(0x9a, 0x9a, 0xa0));
    p.setColor(QPalette::Shadow, QColor(0x50, 0x50, 0x55));
    // A soft selection: "AccentColor" symbols and version badges stay visible on selected rows.
    p.setColor(QPalette::Highlight, QColor(0xc6, 0xd9, 0xf2));
    p.setColor(QPalette::HighlightedText, QColor(0x1d, 0x1d, 0x1f));
    p.setColor(QPalette::Link, QColor(0x00, 0x5f, 0xb8));
    p.setColor(QPalette::LinkVisited, QColor(0x6a, 0x3d, 0xa8));
    // Runs after the calls above because setColor() without a group writes the active, inactive
    // and disabled groups alike, and would overwrite these greys.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, QColor(0xa0, 0xa0, 0xa6));
    }
    return p;
}

QPalette ColorSchemes::darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2e));
    p.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xea));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x20));
    p.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x29));
    p.setColor(QPalette::ToolTipBase, QColor(0x3a, 0x3a, 0x3e));
    p.setColor(QPalette::ToolTipText, QColor(0xe8, 0xe8, 0xea));
    p.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x86));
    p.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xea));
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3e));
    p.setColor(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xea));
    p.setColor(QPalette::BrightText, QColor(0xff, 0x6b, 0x6b));
    p.setColor(QPalette::Light, QColor(0x4a, 0x4a, 0x4f));
    p.setColor(QPalette::Midlight, QColor(0x40, 0x40, 0x45));
    p.setColor(QPalette::Mid, QColor(0x33, 0x33, 0x37));
    p.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x1a));
    p.setColor(QPalette::Shadow, QColor(0x0c, 0x0c, 0x0d));
    p.setColor(QPalette::Highlight, QColor(0x3c, 0x4c, 0x62));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x5a, 0xa2, 0xf0));
    p.setColor(QPalette::LinkVisited, QColor(0xa4, 0x84, 0xe0));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, QColor(0x6e, 0x6e, 0x74));
    }
    return p;
}
