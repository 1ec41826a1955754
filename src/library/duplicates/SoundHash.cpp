// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/duplicates/SoundHash.h"

#include <cstring>

namespace {

constexpr quint64 kMul = 0x9E3779B97F4A7C15ull;
constexpr quint64 kMul2 = 0xC2B2AE3D27D4EB4Full;
constexpr quint64 kStep = 0xA0761D6478BD642Eull;

inline quint64 loadWord(const char* p)
{
    quint64 w;
    std::memcpy(&w, p, 8);
    return w;
}

} // namespace

// Each 8-byte word is multiplied by a weight of its own position and the products summed, so no
// word waits on the one before and the hash runs at the speed of reading the memory; swapping or
// changing words changes the sum (unlike an XOR of the words), and the mix at the end spreads it.
// Every weight is odd (odd starts, an even step): multiplying by an odd number loses no bit of a
// word, where an even weight would drop a change of the word's top bits from the sum.
quint64 SoundHash::bytes(QByteArrayView bytes, quint64 seed)
{
    const char* p = bytes.data();
    const qsizetype n = bytes.size();
    quint64 a = seed;
    quint64 b = 0;
    quint64 weightA = kMul | 1;
    quint64 weightB = kMul2 | 1;
    qsizetype i = 0;
    for (; i + 16 <= n; i += 16) {
        a += loadWord(p + i) * weightA;
        b += loadWord(p + i + 8) * weightB;
        weightA += kStep;
        weightB += kStep;
    }
    for (; i + 8 <= n; i += 8) {
        a += loadWord(p + i) * weightA;
        weightA += kStep;
    }
    quint64 last = 0;
    for (qsizetype k = n - 1; k >= i; --k) {
        last = (last << 8) | static_cast<unsigned char>(p[k]);
    }
    b += last * weightB;
    return mix(a ^ mix(b ^ static_cast<quint64>(n)));
}

quint64 SoundHash::wordWeight(qsizetype index)
{
    const quint64 start = index % 2 == 0 ? (kMul | 1) : (kMul2 | 1);
    return start + static_cast<quint64>(index / 2) * kStep;
}

SoundHash SoundHash::of(const PatchSound& sound)
{
    SoundHash hash;
    hash.impulse = sound.irSize == 0 ? 0 : bytes(sound.impulse, sound.irSize);
    hash.whole = bytes(sound.parameters, hash.impulse);
    return hash;
}
