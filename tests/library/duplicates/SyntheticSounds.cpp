// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyntheticSounds.h"

#include "format/SHeaderDesc.h"
#include "format/SPatch.h"
#include "format/SUserIR.h"
#include "library/duplicates/SoundHash.h"

#include <cstring>

namespace SyntheticSounds {

namespace {

// Generates repeatable patches and whole libraries for the duplicate tests. A library starts from
// families of random base sounds, then draws each patch as an unrelated sound, an exact copy or an
// edited variant, and wraps the bytes in patch blocks. A single generator state, started from the
// shape's seed, runs through all the draws in order, so one draw added or moved changes every
// sound after it. A separate helper makes unequal bytes with equal hashes.
unsigned nextRandom(unsigned& state)
{
    state = state * 1103515245u + 12345u;
    // The low bits of such a generator repeat after short periods, so they are dropped.
    return state >> 8;
}

} // namespace

// Needs at least 24 bytes, since word 2 covers bytes 16 to 23.
QByteArray collidingVariant(const QByteArray& bytes)
{
    // word0 + x and word2 - y with x * weight0 == y * weight2: take x = weight2, y = weight0.
    QByteArray out(bytes.constData(), bytes.size());
    const auto move = [&out](int word, quint64 by) {
        quint64 w;
        std::memcpy(&w, out.constData() + 8 * word, 8);
        w += by;
        std::memcpy(out.data() + 8 * word, &w, 8);
    };
    move(0, SoundHash::wordWeight(2));
    // Unsigned wrap-around makes this addition a subtraction modulo 2^64.
    move(2, 0 - SoundHash::wordWeight(0));
    return out;
}

RavloPatch patch(const QString& name, const QByteArray& params, const QByteArray& impulse, quint32 irNumber)
{
    SPatch block;
    block.mrap = QByteArrayLiteral("MRAP");
    block.size = SPatch::kFixedSize + static_cast<quint32>(params.size());
    block.name = name;
    block.data = params;
    block.length = static_cast<qint64>(block.size) + 8;
    SUserIR ir = SUserIR::placeholder();
    if (!impulse.isEmpty()) {
        // The IR number goes in front of the impulse, lowest byte first: 300 becomes 2C 01 00 00.
        // A 32-byte impulse thus gives size 36 and length 44.
        QByteArray data(4, '\0');
        for (int i = 0; i < 4; ++i) {
            data[i] = static_cast<char>((irNumber >> (8 * i)) & 0xFF);
        }
        data.append(impulse);
        ir.data = data;
        ir.size = static_cast<quint32>(data.size());
        ir.length = static_cast<qint64>(ir.size) + 8;
    }
    SHeaderDesc header;
    header.tsrp = QByteArrayLiteral("TSRP");
    header.pm0 = QByteArrayLiteral("1.2.3");
    header.filler = QByteArray(16, '\0');
    return RavloPatch(block, ir, header);
}

QByteArray randomBytes(int length, unsigned& state)
{
    QByteArray out(length, '\0');
    for (int i = 0; i < length; ++i) {
        out[i] = static_cast<char>(nextRandom(state));
    }
    return out;
}

QList<RavloPatch> library(const Shape& shape)
{
    unsigned state = shape.seed;
    struct Family
    {
        QList<QByteArray> sounds; // the base first, then its variants so far
        QByteArray impulse;
    };
    QList<Family> families;
    for (int b = 0; b < shape.bases; ++b) {
        const int length = shape.lengths.at(b % shape.lengths.size());
        Family family;
        family.sounds.append(randomBytes(length, state));
        // Zero turns impulses off and also keeps the modulo from dividing by zero.
        if (shape.irEvery > 0 && b % shape.irEvery == 0) {
            family.impulse = randomBytes(32, state);
        }
        families.append(family);
    }
    QList<RavloPatch> out;
    out.reserve(shape.patches);
    for (int i = 0; i < shape.patches; ++i) {
        const QString name = QStringLiteral("Sound %1").arg(i);
        // Rolls 0 and 1 give an unrelated sound, 2 to 4 an exact copy, 5 to 9 a variant.
        const unsigned roll = nextRandom(state) % 10;
        if (roll < 2) {
            // Unrelated: a sound of its own.
            const int length = shape.lengths.at(static_cast<int>(nextRandom(state)) % shape.lengths.size());
            out.append(patch(name, randomBytes(length, state)));
            continue;
        }
        // A reference, so that variants appended below stay in the family. At least one base is
        // needed to get here.
        Family& family = families[static_cast<int>(nextRandom(state) % families.size())];
        const QByteArray& from = family.sounds.at(static_cast<int>(nextRandom(state) % family.sounds.size()));
        QByteArray sound = from;
        if (roll >= 5) {
            // A variant: a few bytes of a sound of the family edited.
            const int edits = 1 + static_cast<int>(nextRandom(state) % shape.maxEdits);
            for (int e = 0; e < edits; ++e) {
                const int at = static_cast<int>(nextRandom(state) % sound.size());
                // Adds 1 to 250, never a multiple of 256, so each edit changes its byte; two edits
                // on the same byte can still cancel, as 100 and 156 do.
                sound[at] = static_cast<char>(sound[at] + 1 + static_cast<int>(nextRandom(state) % 250));
            }
            // Later draws may start from this variant and so drift further from the base.
            family.sounds.append(sound);
        }
        // The same impulse under another IR number is the same impulse.
        out.append(patch(name, sound, family.impulse, nextRandom(state) % 100));
    }
    return out;
}

} // namespace SyntheticSounds
