// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/RavloPatch.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Patches as a player's years of imports look: a few base sounds, each kept again under other
// names and in variants with a few bytes edited, next to unrelated sounds.
namespace SyntheticSounds {

struct Shape
{
    int patches = 2000;
    int bases = 40;
    QList<int> lengths{64, 100, 240}; // parameter lengths, one per base in turn
    int maxEdits = 8;                 // a variant edits 1 to maxEdits bytes of its base or of a variant
    int irEvery = 5;                  // every so many bases carry an impulse response
    unsigned seed = 1;
};

// A patch from parameter bytes and an optional impulse (bytes after the IR number).
RavloPatch patch(const QString& name, const QByteArray& params, const QByteArray& impulse = {},
                 quint32 irNumber = 0);
QByteArray randomBytes(int length, unsigned& state);
// Other bytes with the same SoundHash::bytes(): its first and third words moved by amounts whose
// weighted changes cancel in the sum they share. At least 24 bytes.
QByteArray collidingVariant(const QByteArray& bytes);
QList<RavloPatch> library(const Shape& shape);

} // namespace SyntheticSounds
