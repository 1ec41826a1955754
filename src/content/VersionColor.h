// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The colour of a firmware version badge, free of any GUI type: either the application's named
// colour "AccentColor", or an opaque sRGB colour with components from 0 to 1.
struct VersionColor
{
    bool accent = false;
    double red = 0;
    double green = 0;
    double blue = 0;

    bool operator==(const VersionColor&) const = default;
};
