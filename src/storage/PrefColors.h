// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// The colour scheme the user chose for the windows; the raw values are what the preferences store
// keeps under "colorScheme".
enum class PrefColors : int
{
    prefsystem = 0, // follow the system
    prefdark = 1,
    preflight = 2,
};

// Nothing for a raw value outside 0-2.
inline std::optional<PrefColors> prefColorsFromRaw(int raw)
{
    switch (raw) {
    case 0:
        return PrefColors::prefsystem;
    case 1:
        return PrefColors::prefdark;
    case 2:
        return PrefColors::preflight;
    default:
        return std::nullopt;
    }
}

inline int rawValue(PrefColors colors)
{
    return static_cast<int>(colors);
}

// The appearance imposed on the windows; none (std::nullopt) lets them follow the system.
enum class Appearance
{
    dark,
    light,
};
