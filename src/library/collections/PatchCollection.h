// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <algorithm>

// A group of patches the player makes (a song, a gig, a setlist): a name and an order of patch
// ids, in which an id may stand more than once (a setlist can repeat a sound). A plain value.
struct PatchCollection
{
    // Fixed when the collection is made, so a rename on one machine and an addition on another
    // still meet as one collection.
    quint64 id = 0;
    QString name;
    QList<PatchId> patches;
    // Seconds since 2001-01-01 00:00:00 UTC of the last change, as patch dates are kept.
    double modified = 0;

    // Element by element: QList's own comparison hands empty lists to memcmp, which the
    // undefined-behaviour sanitizer refuses when one of them has no storage.
    bool operator==(const PatchCollection& other) const
    {
        return id == other.id && name == other.name && modified == other.modified &&
               std::equal(patches.cbegin(), patches.cend(), other.patches.cbegin(), other.patches.cend());
    }
};
