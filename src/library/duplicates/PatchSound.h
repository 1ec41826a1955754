// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/RavloPatch.h"

#include <QByteArrayView>
#include <optional>

// What a patch sounds like: the parameter bytes after its name field and its impulse response (the
// IR's size and its bytes after the IR number, which only says where the IR sat). The name, the
// slot position and what the library keeps about the patch take no part. A view into the patch's
// own buffers: it must not outlive them.
struct PatchSound
{
    QByteArrayView parameters;
    quint32 irSize = 0;
    QByteArrayView impulse; // the IR bytes after the 4-byte IR number

    // Nothing for the library's empty patch and for a record without a patch block: it has no sound.
    static std::optional<PatchSound> of(const RavloPatch& patch);

    bool sameImpulse(const PatchSound& other) const
    {
        return irSize == other.irSize && impulse == other.impulse;
    }
    bool operator==(const PatchSound& other) const
    {
        return sameImpulse(other) && parameters == other.parameters;
    }

    // The most parameter bytes two sounds of `length` parameter bytes may differ in to be near
    // each other at `percent`: floor(length * percent / 100).
    static qsizetype allowedDifferences(qsizetype length, int percent);
    // Number of positions at which two equally long byte runs differ, counting no further than
    // `limit` + 1 (enough to tell it is over the limit).
    static qsizetype differingBytes(QByteArrayView a, QByteArrayView b, qsizetype limit);

    // Duplicates: byte-identical sounds, whatever the names.
    static bool areDuplicates(const RavloPatch& a, const RavloPatch& b);
    // Near-duplicates at `percent` (1 to 20): the same impulse response, parameters of one length
    // differing in at most allowedDifferences() bytes, and not duplicates. The number of differing
    // bytes when they are, nothing otherwise.
    static std::optional<qsizetype> nearDifference(const RavloPatch& a, const RavloPatch& b, int percent);

    // The bytes a name-less fingerprint covers are equal: block tag, size, parameters and the
    // impulse response. Tells a real match of two equal fingerprints from a collision (the
    // fingerprint XORs 8-byte words, so changes that cancel out give equal values). Records
    // without a patch block are never the same as anything.
    static bool sameFingerprintedBytes(const RavloPatch& a, const RavloPatch& b);
};
