// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/PrefColors.h"

#include <QObject>
#include <QPalette>
#include <QString>
#include <optional>

// Applies an appearance (none: follow the desktop, light or dark) to the whole application at once: every
// open window, and every window opened later. Qt 6.4 has no colour-scheme switch, so Light and Dark impose
// the Fusion style with a palette of ours; System puts back the style and palette the desktop gave at start.
class ColorSchemes : public QObject
{
    Q_OBJECT
public:
    static ColorSchemes& instance();

    // No appearance: follow the desktop.
    static void apply(std::optional<Appearance> appearance);
    static std::optional<Appearance> current();
    // Whether the windows are dark now; for System, judged from the desktop's palette.
    static bool isDark();

    // Breeze or Breeze Dark for the standard icons (file dialogs), as the windows are light or dark.
    static void followWithIconTheme(bool dark);

    static QPalette lightPalette();
    static QPalette darkPalette();

signals:
    // After every apply(), also when the appearance did not change.
    void changed(bool dark);

private:
    ColorSchemes();
    void applyNow(std::optional<Appearance> appearance);

    std::optional<Appearance> m_current;
    QString m_systemStyle;
    QPalette m_systemPalette;
};
