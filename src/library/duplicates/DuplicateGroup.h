// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>

// A connected set of two or more patches under "duplicate or near-duplicate", by their positions
// in the list that was searched (ascending: library order).
struct DuplicateGroup
{
    enum class Kind
    {
        exact, // every member is a duplicate of every other
        near,  // at least one pair only near each other
    };

    Kind kind = Kind::exact;
    QList<qsizetype> members;
    // For each member, how many parameter bytes differ from the first member's (0 for the first and
    // for its duplicates).
    QList<qsizetype> differences;

    bool operator==(const DuplicateGroup&) const = default;
};
