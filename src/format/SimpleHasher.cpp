// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "format/SimpleHasher.h"

#include <QtEndian>
#include <cstring>

namespace {
inline quint64 word(const unsigned char* at)
{
    quint64 w;
    std::memcpy(&w, at, sizeof w);
    return qFromLittleEndian(w);
}
} // namespace

void SimpleHasher::combine(const char* data, qint64 length)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    // Every whole 8-byte word whose start is below length - 1 takes part: all of them, since a
    // word start i with i + 8 <= length is always below length - 1. XOR is order-free, so four
    // independent lanes let the words be mixed without waiting on each other.
    const qint64 words = length / 8;
    quint64 a = 0, b = 0, c = 0, d = 0;
    qint64 w = 0;
    for (; w + 4 <= words; w += 4) {
        a ^= word(bytes + 8 * w);
        b ^= word(bytes + 8 * w + 8);
        c ^= word(bytes + 8 * w + 16);
        d ^= word(bytes + 8 * w + 24);
    }
    for (; w < words; ++w) {
        a ^= word(bytes + 8 * w);
    }
    state ^= a ^ b ^ c ^ d;
    // The short last chunk counts only when its start is below length - 1: a lone last byte of a
    // buffer of 8m + 1 bytes (or a buffer of one byte) takes no part.
    const qint64 i = 8 * words;
    if (i < length - 1) {
        quint64 last = 0;
        for (qint64 k = length - i - 1; k >= 0; --k) {
            last = (last << 8) | bytes[i + k];
        }
        state ^= last;
    }
}
