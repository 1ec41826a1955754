// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"
#include "library/collections/PatchCollections.h"

#include <QList>
#include <QString>
#include <functional>

// Two copies of the player's collections merged over the collections both started from, as the
// library merge merges the patches: collection by collection (by id), the name as a field (changed
// in one copy: taken; in both: the collection changed last wins), the members as a set of what
// each copy added and removed since the base (a member standing twice counts twice), in the order
// the list merge of the patches gives. A collection goes when a copy remembers its delete and the
// other did not change it after the delete (or, for a delete no copy remembers, when the other
// left it as the base had it). Patches no longer in the merged library leave the collections.
//
// `first` and `second` are the two copies in a fixed order that does not depend on which is the
// open one, so merging A with B gives what merging B with A gives.
namespace CollectionsMerge {

struct Lost
{
    quint64 collection = 0;
    // The collection's name as the merged library has it (as the deleting copy had it for a delete).
    QString name;
    // "name": both renamed it, the rename of the copy changed last won; "deleted": changes of one
    // copy went with a later delete; "renamed": two new collections had one name, this one got
    // another.
    QString field;
    QString losingValue;
    QString winningValue;
    // The value lost was the second copy's.
    bool ofSecond = false;
    // When the losing value was made (the collection's time of change in that copy).
    double losingTime = 0;
};

struct Result
{
    PatchCollections merged;
    QList<Lost> lost;
};

Result merge(const PatchCollections* base, const PatchCollections& first, const PatchCollections& second,
             const std::function<bool(PatchId)>& inLibrary);

// When each patch was last put into a collection of `copy` since the base (without a base: the
// time of every collection holding it), by the collection's time of change. Adding a deleted patch
// to a collection counts as a change of the patch, so it comes back.
QHash<PatchId, double> patchesAdded(const PatchCollections* base, const PatchCollections& copy);

} // namespace CollectionsMerge
