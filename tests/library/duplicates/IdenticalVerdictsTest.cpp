// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyntheticSounds.h"
#include "library/duplicates/DuplicateFinder.h"
#include "library/duplicates/SoundHashMemo.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

using SyntheticSounds::patch;

// Every array of the list copied into a buffer of its own, as a library read from its directory.
QList<RavloPatch> ownCopies(QList<RavloPatch> patches)
{
    for (RavloPatch& p : patches) {
        p.patchData->data = QByteArray(p.patchData->data.constData(), p.patchData->data.size());
        if (p.userIRData) {
            p.userIRData->data = QByteArray(p.userIRData->data.constData(), p.userIRData->data.size());
        }
    }
    return patches;
}

// The list without the patches whose sound shares the hash bits the finder keeps with another
// sound: there every comparison the search makes is of identical bytes.
QList<RavloPatch> withoutCollidingHashes(const QList<RavloPatch>& patches)
{
    // The finder keeps the low bits of the hash, at least 48 for lists this short.
    constexpr quint64 kKeptBits = (quint64{1} << 48) - 1;
    std::map<quint64, PatchSound> firstOfHash;
    QList<RavloPatch> out;
    for (const RavloPatch& p : patches) {
        const auto sound = PatchSound::of(p);
        if (!sound) {
            continue;
        }
        const auto [at, added] = firstOfHash.emplace(SoundHash::of(*sound).whole & kKeptBits, *sound);
        if (added || at->second == *sound) {
            out.append(p);
        }
    }
    return out;
}

QByteArray steps(int length, int start)
{
    QByteArray out(length, '\0');
    for (int i = 0; i < length; ++i) {
        out[i] = static_cast<char>(start + 5 * i);
    }
    return out;
}

// The same bytes in a new buffer.
QByteArray copyOf(const QByteArray& bytes)
{
    return QByteArray(bytes.constData(), bytes.size());
}

std::optional<QList<DuplicateGroup>> search(const QList<RavloPatch>& list, SoundHashMemo& memo,
                                            int percent = 0)
{
    return DuplicateFinder::find(list, percent, {}, &memo);
}

TEST(IdenticalVerdicts, SecondSearchOverOwnBuffersComparesNoBytes)
{
    SyntheticSounds::Shape shape;
    shape.patches = 1500;
    const QList<RavloPatch> list = ownCopies(withoutCollidingHashes(SyntheticSounds::library(shape)));
    ASSERT_GT(list.size(), 1400);
    for (int percent : {0, 2}) {
        const auto plain = DuplicateFinder::find(list, percent);
        ASSERT_TRUE(plain) << percent;
        ASSERT_FALSE(plain->isEmpty()) << percent;
        SoundHashMemo memo;
        ASSERT_EQ(search(list, memo, percent), plain) << percent;
        EXPECT_GT(memo.comparedInPass(), 100) << percent;
        EXPECT_EQ(search(list, memo, percent), plain) << percent;
        EXPECT_EQ(memo.hashedInPass(), 0) << percent;
        EXPECT_EQ(memo.comparedInPass(), 0) << percent;
    }
}

// Sounds that only share a hash were found to differ: no verdict joins them, and they are compared
// again each search.
TEST(IdenticalVerdicts, SoundsThatDifferAreComparedEverySearch)
{
    SyntheticSounds::Shape shape;
    shape.patches = 1500;
    QList<RavloPatch> list = SyntheticSounds::library(shape);
    // Two sounds that share their hash but not their bytes, one of them kept twice.
    const QByteArray sound = SyntheticSounds::randomBytes(240, shape.seed);
    list.append(patch(QStringLiteral("Alike"), sound));
    list.append(patch(QStringLiteral("Alike too"), SyntheticSounds::collidingVariant(sound)));
    list.append(patch(QStringLiteral("Alike again"), sound));
    list = ownCopies(list);
    for (int percent : {0, 2}) {
        const auto plain = DuplicateFinder::find(list, percent);
        ASSERT_TRUE(plain) << percent;
        SoundHashMemo memo;
        ASSERT_EQ(search(list, memo, percent), plain) << percent;
        ASSERT_EQ(search(list, memo, percent), plain) << percent;
        const qsizetype differing = memo.comparedInPass();
        EXPECT_GT(differing, 0) << percent;
        EXPECT_EQ(search(list, memo, percent), plain) << percent;
        EXPECT_EQ(memo.comparedInPass(), differing) << percent;
    }
}

TEST(IdenticalVerdicts, SurviveReorderingOfTheList)
{
    SyntheticSounds::Shape shape;
    shape.patches = 1200;
    const QList<RavloPatch> list = ownCopies(withoutCollidingHashes(SyntheticSounds::library(shape)));
    SoundHashMemo memo;
    ASSERT_TRUE(search(list, memo));
    ASSERT_GT(memo.comparedInPass(), 100);
    const QList<RavloPatch> reversed(list.rbegin(), list.rend());
    QList<RavloPatch> rotated = list;
    std::rotate(rotated.begin(), rotated.begin() + 517, rotated.end());
    const QList<RavloPatch>& rotatedList = rotated;
    // The first member of a run, which the others are held against, is another patch each time.
    for (const QList<RavloPatch>* order : {&reversed, &rotatedList, &list}) {
        const auto plain = DuplicateFinder::find(*order, 0);
        ASSERT_TRUE(plain);
        EXPECT_EQ(search(*order, memo), plain);
        EXPECT_EQ(memo.hashedInPass(), 0);
        EXPECT_EQ(memo.comparedInPass(), 0);
    }
}

// A written array is another buffer: hashed and compared again, whether the write left the bytes
// as they were or not, through the parameters or through the impulse response.
TEST(IdenticalVerdicts, BytesWrittenInPlaceAreComparedAgain)
{
    struct Case
    {
        const char* name;
        bool throughImpulse;
        bool bytesChanged;
    };
    const Case cases[] = {{"parameters, written back", false, false},
                          {"parameters, changed", false, true},
                          {"impulse, written back", true, false},
                          {"impulse, changed", true, true}};
    for (const Case& c : cases) {
        const QByteArray params = steps(90, 1);
        const QByteArray impulse = steps(40, 2);
        QList<RavloPatch> list{patch("A", copyOf(params), copyOf(impulse)),
                               patch("B", copyOf(params), copyOf(impulse)), patch("C", steps(90, 3))};
        SoundHashMemo memo;
        ASSERT_TRUE(search(list, memo)) << c.name;
        EXPECT_EQ(memo.comparedInPass(), 1) << c.name;
        ASSERT_TRUE(search(list, memo)) << c.name;
        EXPECT_EQ(memo.comparedInPass(), 0) << c.name;
        ASSERT_TRUE(memo.knownIdentical(0, 1)) << c.name;

        QByteArray& written = c.throughImpulse ? list[1].userIRData->data : list[1].patchData->data;
        written[10] = static_cast<char>(written[10] ^ 0x20);
        if (!c.bytesChanged) {
            written[10] = static_cast<char>(written[10] ^ 0x20);
        }
        const auto plain = DuplicateFinder::find(list, 0);
        ASSERT_TRUE(plain) << c.name;
        EXPECT_EQ(plain->size(), c.bytesChanged ? 0 : 1) << c.name;
        EXPECT_EQ(search(list, memo), plain) << c.name;
        EXPECT_EQ(memo.hashedInPass(), 1) << c.name;
        EXPECT_EQ(memo.comparedInPass(), c.bytesChanged ? 0 : 1) << c.name;
        EXPECT_EQ(memo.knownIdentical(0, 1), !c.bytesChanged) << c.name;
    }
}

// The first member of the verdict leaves and its buffer is freed; a new buffer of the same size,
// which may well get that memory, is compared and joins no class it was never compared into.
TEST(IdenticalVerdicts, NewBufferDoesNotInheritAFreedBuffersClass)
{
    for (const bool sameBytes : {true, false}) {
        SoundHashMemo memo;
        const QByteArray params = steps(200, 7);
        RavloPatch kept = patch("B", copyOf(params));
        {
            const QList<RavloPatch> both{patch("A", copyOf(params)), kept};
            ASSERT_TRUE(search(both, memo));
            ASSERT_TRUE(memo.knownIdentical(0, 1));
        }
        ASSERT_TRUE(search(QList<RavloPatch>{kept}, memo)); // A's buffer goes with this pass
        EXPECT_EQ(memo.size(), 1);

        QByteArray fresh(params.size(), '\0');
        std::copy(params.begin(), params.end(), fresh.begin());
        if (!sameBytes) {
            fresh[0] = static_cast<char>(fresh[0] + 1);
        }
        const QList<RavloPatch> again{patch("A again", fresh), kept};
        const auto groups = search(again, memo);
        ASSERT_TRUE(groups) << sameBytes;
        EXPECT_EQ(groups->size(), sameBytes ? 1 : 0) << sameBytes;
        EXPECT_EQ(memo.hashedInPass(), 1) << sameBytes;
        EXPECT_EQ(memo.comparedInPass(), sameBytes ? 1 : 0) << sameBytes;
        EXPECT_EQ(memo.knownIdentical(0, 1), sameBytes) << sameBytes;
    }
}

// Verdicts speak of the positions of the last finished pass: a pass stopped part-way over another
// list has none, nor takes any, and leaves the earlier ones as they were.
TEST(IdenticalVerdicts, StoppedPassLeavesNoWrongVerdict)
{
    const QByteArray params = steps(120, 4);
    const QList<RavloPatch> twins{patch("A", copyOf(params)), patch("B", copyOf(params)),
                                  patch("C", steps(120, 5))};
    SoundHashMemo memo;
    ASSERT_TRUE(search(twins, memo));
    ASSERT_TRUE(memo.knownIdentical(0, 1));

    // The twins' places taken by sounds that differ, and a search over them stopped at once.
    const QList<RavloPatch> others{twins[2], patch("D", steps(120, 6)), twins[0], twins[1]};
    const auto stopped = DuplicateFinder::find(
        others, 0, [](qint64, qint64) { return false; }, &memo);
    EXPECT_FALSE(stopped);
    EXPECT_FALSE(memo.knownIdentical(0, 1));
    memo.begin(others.size());
    for (qsizetype i = 0; i < others.size(); ++i) {
        memo.hashOf(i, others[i], *PatchSound::of(others[i]));
    }
    memo.compared(1, 2, true); // offered while the pass is under way: not taken
    memo.finish();
    EXPECT_FALSE(memo.knownIdentical(0, 1));
    EXPECT_FALSE(memo.knownIdentical(0, 3));
    EXPECT_TRUE(memo.knownIdentical(2, 3));

    EXPECT_EQ(search(others, memo), DuplicateFinder::find(others, 0));
    EXPECT_EQ(memo.comparedInPass(), 0);
    ASSERT_TRUE(search(twins, memo));
    EXPECT_EQ(memo.comparedInPass(), 0);
    EXPECT_TRUE(memo.knownIdentical(0, 1));
    EXPECT_FALSE(memo.knownIdentical(0, 2));
}

// Arrays the memo does not keep have no verdict: their bytes are compared every search.
TEST(IdenticalVerdicts, ArraysWithoutStorageOfTheirOwnAreComparedEverySearch)
{
    char first[64];
    char second[64];
    for (int i = 0; i < 64; ++i) {
        first[i] = second[i] = static_cast<char>(3 * i);
    }
    QList<RavloPatch> list{patch("raw", QByteArray()), patch("raw too", QByteArray()),
                           patch("kept", QByteArray(first, 64))};
    list[0].patchData->data = QByteArray::fromRawData(first, sizeof first);
    list[1].patchData->data = QByteArray::fromRawData(second, sizeof second);
    SoundHashMemo memo;
    for (int round = 0; round < 2; ++round) {
        const auto groups = search(list, memo);
        ASSERT_TRUE(groups) << round;
        ASSERT_EQ(groups->size(), 1) << round;
        EXPECT_EQ(groups->front().members, (QList<qsizetype>{0, 1, 2})) << round;
        EXPECT_EQ(memo.comparedInPass(), 2) << round;
        EXPECT_FALSE(memo.knownIdentical(0, 1)) << round;
    }
}

} // namespace
