// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/PatchId.h"

#include <QList>
#include <QString>

class PatchCollections;
class RavloLibrary;

// `library collection add|remove NAME ID...`: patches into or out of one collection by its name,
// the same whether the tool changes the library itself or hands the change to the window that
// holds it, so both say the same and refuse the same.
namespace CollectionMembersChange {

struct Request
{
    bool add = true;
    QString name;
    QList<PatchId> patches;

    bool operator==(const Request&) const = default;
};

struct Outcome
{
    // Empty when the change was made; else why nothing changed (for standard error; names as
    // given, which the printing side makes safe for a terminal).
    QString refusal;
    quint64 collection = 0;
    qsizetype changed = 0;
    // Adding to a name no collection has made the collection.
    bool created = false;

    bool ok() const { return refusal.isEmpty(); }
};

// Changes `collections` (a copy of the library's, handed back by the caller when the outcome is
// ok) and nothing when it refuses. Adding needs every patch in the library and makes a missing
// collection; removing takes out one place of the patch per id given, the last first, and needs
// each of them there.
Outcome apply(PatchCollections& collections, const RavloLibrary& library, const Request& request, double now);

// What the command prints once the change is saved: "Added 2 patches to Gig (5 now)".
QString doneLine(const PatchCollections& collections, const Request& request, const Outcome& outcome);

} // namespace CollectionMembersChange
