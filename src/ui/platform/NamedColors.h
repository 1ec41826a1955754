// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// The five colours the views look up by name. Every value is dark enough to carry white text
// (buttons draw their titles in white on their tint), and each has a light and a dark variant.
class NamedColors
{
public:
    static inline const QString accent = QStringLiteral("AccentColor");
    static inline const QString instrument = QStringLiteral("InstrumentColor");
    static inline const QString usage = QStringLiteral("UsageColor");
    static inline const QString style = QStringLiteral("StyleColor");
    static inline const QString button = QStringLiteral("buttonColor");

    // An invalid QColor for a name that is not in the table.
    static QColor color(const QString& name, bool dark);
    // The same for the appearance now in force (ColorSchemes::isDark()).
    static QColor color(const QString& name);
    static QStringList names();
    // The grey of symbols that are not marked (a speaker without user IR).
    static QColor grey(bool dark);
};
