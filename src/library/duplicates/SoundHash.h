// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/duplicates/PatchSound.h"

#include <QByteArrayView>
#include <QtGlobal>

// The hashes that bring identical sounds together in the duplicates search. They only sort sounds
// into buckets: equal hashes are always confirmed by the bytes. The same values wherever they are
// computed, so hashes kept from an earlier search can stand in for hashing the bytes again.
struct SoundHash
{
    quint64 impulse = 0; // 0 for a sound without impulse response
    quint64 whole = 0;   // the parameters, seeded with the impulse's hash

    static SoundHash of(const PatchSound& sound);
    // A fast hash of a byte run.
    static quint64 bytes(QByteArrayView bytes, quint64 seed);
    // What the 8-byte word at `index` (0, 1, 2...) of a run is multiplied by before the products
    // are summed (even and odd words in two sums of their own). Always odd.
    static quint64 wordWeight(qsizetype index);
    // Spreads every bit of the word over all the others.
    static quint64 mix(quint64 h)
    {
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ull;
        h ^= h >> 33;
        return h;
    }

    bool operator==(const SoundHash&) const = default;
};
