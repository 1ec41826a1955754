// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/identity/IncomingPatch.h"

#include "library/RavloLibrary.h"
#include "library/duplicates/PatchSound.h"

namespace {

// A patch without blocks on either side cannot be compared: it is taken to be the one its id
// names, as it always was.
bool isThatPatch(const RavloPatch& held, const RavloPatch& incoming)
{
    if (!held.patchData || !incoming.patchData || held.empty) {
        return true;
    }
    return PatchSound::sameFingerprintedBytes(held, incoming);
}

} // namespace

IncomingPatch IncomingPatch::place(const RavloLibrary& library, const RavloPatch& incoming)
{
    IncomingPatch result;
    result.id = incoming.id;
    const std::optional<qsizetype> first = library.indexOf(incoming.id);
    if (!first) {
        return result;
    }
    // Only the patches that hold the ids probed are compared: their files alone are read.
    library.requireBlocksOf(*first);
    if (isThatPatch(library.patches().at(*first), incoming)) {
        result.same = first;
        return result;
    }
    result.collidesWith = first;
    // Every id probed is held by a patch of the library, so the walk ends within its size.
    PatchId candidate = incoming.id;
    for (qsizetype step = 0; step <= library.patches().size(); ++step) {
        ++candidate; // wraps at 2^64
        const std::optional<qsizetype> at = library.indexOf(candidate);
        if (!at) {
            result.id = candidate;
            return result;
        }
        library.requireBlocksOf(*at);
        const RavloPatch& held = library.patches().at(*at);
        if (held.patchData && !held.empty && PatchSound::sameFingerprintedBytes(held, incoming)) {
            result.same = at;
            result.id = candidate;
            return result;
        }
    }
    result.id = freeId(library, candidate);
    return result;
}

PatchId IncomingPatch::freeId(const RavloLibrary& library, PatchId id)
{
    while (library.indexOf(id)) {
        ++id;
    }
    return id;
}

QString IncomingPatch::collisionLine(const RavloPatch& incoming, const RavloPatch& holder, PatchId given)
{
    return QStringLiteral("Patch \"%1\" has the fingerprint %2 of patch \"%3\" but other bytes; added as %4")
        .arg(incoming.name, QString::number(incoming.id), holder.name, QString::number(given));
}
