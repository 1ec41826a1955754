// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/collections/CollectionMembersChange.h"

#include "library/RavloLibrary.h"
#include "library/collections/PatchCollections.h"

#include <QCoreApplication>

namespace CollectionMembersChange {

namespace {

// Adds patches to a named collection or takes them out, all or nothing. apply works on a copy of
// the collections and assigns it back as its last step, so a refusal at any point leaves the
// caller's object as it was. Refusals are built here as a fresh Outcome, so no collection id or
// created flag from the abandoned attempt gets out. doneLine is meant for the collections after
// the change and finds the collection by the outcome's id.
Outcome refused(const QString& why)
{
    Outcome outcome;
    outcome.refusal = why;
    return outcome;
}

} // namespace

Outcome apply(PatchCollections& collections, const RavloLibrary& library, const Request& request, double now)
{
    Outcome outcome;
    const PatchCollection* found = collections.findByName(request.name);
    if (!found && !request.add) {
        return refused(QCoreApplication::translate("CollectionMembersChange", "no collection named %1")
                           .arg(request.name));
    }
    if (request.add) {
        // Checked before anything is created. Removing skips this check, so a patch that has left
        // the library can still be taken out of a collection.
        for (PatchId patch : request.patches) {
            if (!library.indexOf(patch)) {
                return refused(QCoreApplication::translate("CollectionMembersChange",
                                                           "no patch %1 in the library; nothing changed")
                                   .arg(patch));
            }
        }
    }
    // found points into the original, which stays untouched until the end, so its id can still be
    // read below.
    PatchCollections changed = collections;
    if (found) {
        outcome.collection = found->id;
    } else if (changed.add(request.name, now, &outcome.collection)) {
        outcome.created = true;
    } else {
        return refused(QCoreApplication::translate("CollectionMembersChange", "%1 cannot name a collection")
                           .arg(request.name));
    }
    if (request.add) {
        changed.insertPatches(outcome.collection, request.patches, -1, now);
        // Counts the ids as given, repeats included.
        outcome.changed = request.patches.size();
    } else {
        QList<PatchId> members = changed.find(outcome.collection)->patches;
        QList<qsizetype> places;
        for (PatchId patch : request.patches) {
            // With members 7, 9, 7 and a request for 7 twice, the first search finds place 2 and
            // the second place 0. Only this local list is marked and it never shrinks, so the
            // places gathered all refer to the same unshortened list when removeAt gets them.
            const qsizetype at = members.lastIndexOf(patch);
            if (at < 0) {
                return refused(QCoreApplication::translate("CollectionMembersChange",
                                                           "patch %1 is not in %2; nothing changed")
                                   .arg(patch)
                                   .arg(changed.find(outcome.collection)->name));
            }
            // Taken: a second id of the same patch finds its next place.
            members[at] = 0;
            places.append(at);
        }
        changed.removeAt(outcome.collection, places, now);
        outcome.changed = places.size();
    }
    collections = std::move(changed);
    return outcome;
}

QString doneLine(const PatchCollections& collections, const Request& request, const Outcome& outcome)
{
    const PatchCollection* collection = collections.find(outcome.collection);
    if (!collection) {
        return {};
    }
    // Standard output stays English, as every line the tool prints there.
    return QStringLiteral("%1 %2 %3 %4 (%5 now)")
        .arg(request.add ? QStringLiteral("Added") : QStringLiteral("Removed"))
        .arg(outcome.changed == 1 ? QStringLiteral("1 patch")
                                  : QStringLiteral("%1 patches").arg(outcome.changed))
        .arg(request.add ? QStringLiteral("to") : QStringLiteral("from"))
        .arg(collection->name)
        .arg(collection->patches.size());
}

} // namespace CollectionMembersChange
