// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/PatchId.h"

#include <QString>
#include <QtGlobal>
#include <optional>

class RavloLibrary;
struct RavloPatch;

// Where a patch coming into the library belongs. Its fingerprint is its id, but the fingerprint
// XORs 8-byte words, so two different sounds can share it (two values swapped 8 bytes apart, the
// same bit flipped in bytes 0 and 8). When the id is taken, the bytes the fingerprint covers
// decide, the name left out since a library patch may have been renamed: equal bytes are that
// patch; other bytes are another patch, which takes the next free id (id + 1, id + 2, ...,
// wrapping), where a patch of those bytes may already sit from an earlier import.
struct IncomingPatch
{
    // The library patch the incoming one is, by position; nothing when it is new.
    std::optional<qsizetype> same;
    // The id it has in the library, or gets when added.
    PatchId id = 0;
    // The patch whose id it shares without being it, when there is one.
    std::optional<qsizetype> collidesWith;

    static IncomingPatch place(const RavloLibrary& library, const RavloPatch& incoming);
    // The first id from `id` on (wrapping) that no patch of the library holds.
    static PatchId freeId(const RavloLibrary& library, PatchId id);
    // The diagnostic line for a patch added under another id than its fingerprint.
    static QString collisionLine(const RavloPatch& incoming, const RavloPatch& holder, PatchId given);
};
