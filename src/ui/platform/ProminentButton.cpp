// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/ProminentButton.h"

#include "ui/platform/ColorSchemes.h"
#include "ui/platform/NamedColors.h"
#include "ui/platform/SystemIcons.h"

// Styles a push button through a sheet built from one named tint. The constructor, a new tint name
// and a change of colour scheme all lead to restyle, which resolves the name for the light or dark
// scheme in force and sets both the sheet and the icon; a new symbol replaces the icon alone.
ProminentButton::ProminentButton(const QString& title, const QString& symbol, QWidget* parent)
    : QPushButton(title, parent), m_symbol(symbol), m_tintName(NamedColors::button)
{
    setIconSize(QSize(16, 16));
    setCursor(Qt::PointingHandCursor);
    connect(&ColorSchemes::instance(), &ColorSchemes::changed, this, &ProminentButton::restyle);
    restyle();
}

void ProminentButton::setSymbol(const QString& symbol)
{
    if (symbol == m_symbol) {
        return;
    }
    m_symbol = symbol;
    setIcon(SystemIcons::tinted(m_symbol, Qt::white));
}

void ProminentButton::setTintName(const QString& name)
{
    if (name == m_tintName) {
        return;
    }
    m_tintName = name;
    restyle();
}

QColor ProminentButton::tintColor() const
{
    return NamedColors::color(m_tintName, ColorSchemes::isDark());
}

void ProminentButton::restyle()
{
    const QColor tint = tintColor();
    // The disabled fill is the one colour with alpha, so it is written out as HexArgb; a plain
    // name() would drop the 30% opacity.
    QColor disabled = tint;
    disabled.setAlphaF(0.3);
    // The 2px focus border is taken off the padding (5 to 3, 12 to 10), so the button keeps its
    // size and the title stays put when focus arrives.
    setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: white; border: none;"
                       " border-radius: 6px; padding: 5px 12px; }"
                       " QPushButton:hover { background-color: %2; }"
                       " QPushButton:pressed { background-color: %3; }"
                       " QPushButton:focus { outline: none; border: 2px solid %4; padding: 3px 10px; }"
                       " QPushButton:disabled { background-color: %5; color: rgba(255,255,255,115); }")
            .arg(tint.name(), tint.lighter(112).name(), tint.darker(125).name(), tint.lighter(160).name(),
                 disabled.name(QColor::HexArgb)));
    setIcon(SystemIcons::tinted(m_symbol, Qt::white));
}
