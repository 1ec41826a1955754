// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"

#include <QHash>
#include <optional>

// One entry of a multi-selection map.
struct MultiSelectionEntry
{
    PatchId key = 0;
    bool value = false;

    bool operator==(const MultiSelectionEntry&) const = default;
};

// Walks a copy of a multi-selection map, so a walk that deletes patches (and so writes flags into
// the library's map) still returns every entry of the map as it was, each exactly once.
class MultiSelectionsIterator
{
public:
    explicit MultiSelectionsIterator(QHash<PatchId, bool> map);
    MultiSelectionsIterator(const MultiSelectionsIterator& other);
    MultiSelectionsIterator& operator=(const MultiSelectionsIterator& other);

    // The next entry, or nothing once every entry has been returned.
    std::optional<MultiSelectionEntry> next();

private:
    QHash<PatchId, bool> ms;
    QHash<PatchId, bool>::const_iterator msIterator;
};
