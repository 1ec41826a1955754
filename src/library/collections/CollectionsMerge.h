// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"
#include "library/collections/PatchCollections.h"

#include <QList>
#include <QSet>
#include <QString>
#include <functional>

// Two copies of the player's collections merged over the collections both started from, as the
// library merge merges the patches: collection by collection (by id), the name as a field (changed
// in one copy: taken; in both: the collection changed last wins), the members by what each copy
// added and removed since the base. A collection one copy deleted goes unless the other changed it
// since the base. Patches no longer in the merged library leave the collections.
//
// `first` and `second` are the two copies in a fixed order that does not depend on which is the
// open one, so merging A with B gives what merging B with A gives.
namespace CollectionsMerge {

struct Lost
{
    // "Gig: name “Old gig”": the collection and what of it lost.
    QString what;
    // The value lost was the second copy's.
    bool ofSecond = false;
};

struct Result
{
    PatchCollections merged;
    QList<Lost> lost;
};

Result merge(const PatchCollections* base, const PatchCollections& first, const PatchCollections& second,
             const std::function<bool(PatchId)>& inLibrary);

} // namespace CollectionsMerge
