// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/MultiSelectionsIterator.h"
#include "library/PatchId.h"

#include <QHash>
#include <optional>

// The check marks of the library's multi-selection mode: patch id -> flag. A missing id counts as
// unchecked; entries holding false are normal (unchecking writes false). Iteration order is the
// hash's own, not library order.
struct MultiSelections
{
    QHash<PatchId, bool> multiSelections;

    // The flag written for an id, nothing when none was.
    std::optional<bool> value(PatchId id) const;
    bool isChecked(PatchId id) const { return multiSelections.value(id, false); }
    void set(PatchId id, bool checked) { multiSelections.insert(id, checked); }

    // The number of entries whose flag equals `val`.
    qsizetype count(bool val) const;

    MultiSelectionsIterator makeIterator() const { return MultiSelectionsIterator(multiSelections); }

    bool operator==(const MultiSelections&) const = default;
};
