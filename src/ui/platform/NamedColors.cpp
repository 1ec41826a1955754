// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/NamedColors.h"

#include "ui/platform/ColorSchemes.h"

#include <array>

namespace {

// Looks up a fixed set of colours by name, each with a light and a dark value. The one-argument
// color() asks ColorSchemes for the current appearance, so a caller that keeps its result holds an
// outdated colour after a switch.
struct Entry
{
    const char* name;
    QRgb light;
    QRgb dark;
};

// Chosen for a contrast of at least 4.5:1 against white and clearly different hues.
constexpr std::array<Entry, 5> kTable{{
    {"AccentColor", 0xff005fb8, 0xff1b6ccc},
    {"InstrumentColor", 0xffa8510a, 0xffb0560b},
    {"UsageColor", 0xff7a3db8, 0xff8446c2},
    {"StyleColor", 0xff1b7a43, 0xff1e8049},
    {"buttonColor", 0xff56606b, 0xff5c6672},
}};

} // namespace

QColor NamedColors::color(const QString& name, bool dark)
{
    for (const Entry& e : kTable) {
        // The match is exact and case-sensitive: "ButtonColor" would not find "buttonColor".
        if (name == QLatin1String(e.name)) {
            return QColor::fromRgb(dark ? e.dark : e.light);
        }
    }
    return {};
}

QColor NamedColors::color(const QString& name)
{
    return color(name, ColorSchemes::isDark());
}

QStringList NamedColors::names()
{
    QStringList out;
    for (const Entry& e : kTable) {
        out << QString::fromLatin1(e.name);
    }
    return out;
}

QColor NamedColors::grey(bool dark)
{
    // Lighter on dark windows (154) than on light ones (128), to stand out from either background.
    return dark ? QColor(0x9a, 0x9a, 0x9a) : QColor(0x80, 0x80, 0x80);
}
