// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/duplicates/SoundHash.h"

#include "SyntheticSounds.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

QByteArray patternedBytes(int length)
{
    QByteArray bytes(length, '\0');
    unsigned state = 12345;
    for (int i = 0; i < length; ++i) {
        state = state * 1103515245u + 12345u;
        bytes[i] = static_cast<char>(state >> 16);
    }
    return bytes;
}

// Variants of a sound differ from it in one byte or a few: such a change must move the hash, or
// the search compares bytes it need not and, worse, the near-duplicate index fills its buckets
// with sounds that only look alike. Every byte of every 8-byte word counts, the top byte included
// (a word's weight that were even would lose a change of its top bit).
TEST(SoundHashBytes, AnyOneByteChangeAnywhereChangesTheHash)
{
    for (const int length : {512, 511, 100, 7}) {
        const QByteArray original = patternedBytes(length);
        const quint64 before = SoundHash::bytes(original, 99);
        int unchanged = 0;
        for (int at = 0; at < length; ++at) {
            for (const int delta : {0x01, 0x10, 0x80, 0xFF}) {
                QByteArray changed = original;
                changed[at] = static_cast<char>(static_cast<unsigned char>(changed[at]) ^ delta);
                if (SoundHash::bytes(changed, 99) == before) {
                    ++unchanged;
                    ADD_FAILURE() << "length " << length << ", byte " << at << " xor " << delta;
                }
            }
            if (unchanged > 5) {
                return;
            }
        }
    }
}

TEST(SoundHashBytes, TheSeedAndTheLengthTakePart)
{
    const QByteArray bytes = patternedBytes(64);
    EXPECT_NE(SoundHash::bytes(bytes, 1), SoundHash::bytes(bytes, 2));
    EXPECT_NE(SoundHash::bytes(QByteArray(16, '\0'), 1), SoundHash::bytes(QByteArray(24, '\0'), 1));
    EXPECT_EQ(SoundHash::bytes(bytes, 7), SoundHash::bytes(QByteArray(bytes), 7));
}

// The sum is linear in the words: changes to two words that cancel in it collide. The search
// stays exact because the bytes decide; the fixture that shows it is made this way.
TEST(SoundHashBytes, WordsMovedByAmountsThatCancelCollideAsTheFixtureSays)
{
    const QByteArray bytes = patternedBytes(64);
    const QByteArray other = SyntheticSounds::collidingVariant(bytes);
    EXPECT_NE(other, bytes);
    EXPECT_EQ(SoundHash::bytes(other, 5), SoundHash::bytes(bytes, 5));
}

} // namespace
