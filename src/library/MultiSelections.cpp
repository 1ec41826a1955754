// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/MultiSelections.h"

// Reads the id-to-flag hash without changing it: a lookup keeps a missing id apart from a stored
// false, and a count sees only the ids that have an entry.
std::optional<bool> MultiSelections::value(PatchId id) const
{
    const auto it = multiSelections.constFind(id);
    if (it == multiSelections.constEnd()) {
        return std::nullopt;
    }
    return it.value();
}

qsizetype MultiSelections::count(bool val) const
{
    qsizetype n = 0;
    for (auto it = multiSelections.constBegin(); it != multiSelections.constEnd(); ++it) {
        if (it.value() == val) {
            ++n;
        }
    }
    return n;
}
