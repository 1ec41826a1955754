// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/MultiSelectionsIterator.h"

MultiSelectionsIterator::MultiSelectionsIterator(QHash<PatchId, bool> map)
    : ms(std::move(map)), msIterator(ms.constBegin())
{}

// The position is an iterator into our own copy, so a copied walker must start over in its copy at
// the same distance from the start.
MultiSelectionsIterator::MultiSelectionsIterator(const MultiSelectionsIterator& other)
    : ms(other.ms), msIterator(ms.constBegin())
{
    for (auto it = other.ms.constBegin(); it != other.msIterator; ++it) {
        ++msIterator;
    }
}

MultiSelectionsIterator& MultiSelectionsIterator::operator=(const MultiSelectionsIterator& other)
{
    if (this != &other) {
        MultiSelectionsIterator copy(other);
        ms = copy.ms;
        msIterator = ms.constBegin();
        for (auto it = copy.ms.constBegin(); it != copy.msIterator; ++it) {
            ++msIterator;
        }
    }
    return *this;
}

std::optional<MultiSelectionEntry> MultiSelectionsIterator::next()
{
    if (msIterator == ms.constEnd()) {
        return std::nullopt;
    }
    MultiSelectionEntry entry{msIterator.key(), msIterator.value()};
    ++msIterator;
    return entry;
}
