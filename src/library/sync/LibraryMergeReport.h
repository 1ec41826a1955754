// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"

#include <QList>
#include <QString>
#include <limits>
#include <optional>

// Which of the two copies merged: the one open here, or the one that came from elsewhere.
enum class MergeSide
{
    ours,
    theirs,
};

// A value that lost when both copies changed the same thing differently, kept so the player can
// be told what it was and find it again in the other copy.
struct LibraryMergeConflict
{
    enum class Kind
    {
        // Both changed one field: the value of the record changed last won.
        field,
        // One copy changed a patch that the other deleted later: the delete won, the changes went.
        changeDeleted,
        // A collection: `collection` is its id, `patchName` its name, `field` "name" (both renamed
        // it), "deleted" (changed, then deleted later in the other copy) or "renamed" (two new
        // collections had one name and this one took another).
        collection,
    };

    Kind kind = Kind::field;
    // The patch, or nothing for a member of the document itself (the default patch, a member of
    // a newer program).
    std::optional<PatchId> id;
    // The patch's name as the winning copy has it (as the losing one had it for a delete).
    QString patchName;
    // The member's key: "name", "comment", "guitar", "defaultPatch", ...
    QString field;
    // Texts as they are, other values as JSON text ("true", "12.5", a patch id).
    QString losingValue;
    QString winningValue;
    MergeSide loser = MergeSide::ours;
    // When the losing value was made: the time of change of its record in the copy that lost
    // (seconds since 2001-01-01 UTC; minus infinity when the record never carried one).
    double losingTime = -std::numeric_limits<double>::infinity();
    std::optional<quint64> collection;

    bool operator==(const LibraryMergeConflict&) const = default;
};

// What a merge brought into our copy, counted per patch, and every value that lost.
struct LibraryMergeReport
{
    qsizetype added = 0;     // patches ours did not hold
    qsizetype deleted = 0;   // patches of ours deleted elsewhere
    qsizetype renamed = 0;   // patches of ours with a name from elsewhere
    qsizetype commented = 0; // ... with a comment from elsewhere
    qsizetype changed = 0;   // ... with other values from elsewhere (flags, date, other members)
    bool defaultPatchChanged = false;
    bool orderChanged = false;
    QList<LibraryMergeConflict> conflicts;

    // True when the merged library differs from ours in anything the player sees.
    bool tookIn() const;
    // "Took in changes made elsewhere: 15 added, 1 renamed" (fixed English; empty when nothing
    // came in).
    QString summary() const;
};
