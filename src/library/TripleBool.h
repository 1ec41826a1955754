// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHashFunctions>

// What the library's next sort does: A to Z, back to the saved order, Z to A. Never stored.
enum class TripleBool
{
    tripleFalse,
    tripleNeutral,
    tripleTrue,
};

inline size_t qHash(TripleBool value, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(value), seed);
}
