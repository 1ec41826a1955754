// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/duplicates/SoundHashMemo.h"

#include "SyntheticSounds.h"
#include "library/duplicates/DuplicateFinder.h"

#include <gtest/gtest.h>

namespace {

using SyntheticSounds::patch;

// One pass of the memo over the list, as a search makes it: the hash of every patch with a sound.
std::vector<SoundHash> memoPass(SoundHashMemo& memo, const QList<RavloPatch>& list)
{
    std::vector<SoundHash> out;
    memo.begin(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (const auto sound = PatchSound::of(list[i])) {
            out.push_back(memo.hashOf(i, list[i], *sound));
        }
    }
    memo.finish();
    return out;
}

std::vector<SoundHash> freshHashes(const QList<RavloPatch>& list)
{
    std::vector<SoundHash> out;
    for (const RavloPatch& p : list) {
        if (const auto sound = PatchSound::of(p)) {
            out.push_back(SoundHash::of(*sound));
        }
    }
    return out;
}

QByteArray bytesFrom(int length, int start)
{
    QByteArray out(length, '\0');
    for (int i = 0; i < length; ++i) {
        out[i] = static_cast<char>(start + 7 * i);
    }
    return out;
}

QList<RavloPatch> distinctPatches(int count)
{
    QList<RavloPatch> out;
    for (int i = 0; i < count; ++i) {
        out.append(patch(QStringLiteral("P%1").arg(i), bytesFrom(64, i),
                         i % 2 ? bytesFrom(24, 3 * i) : QByteArray()));
    }
    return out;
}

TEST(SoundHashMemo, SecondPassHashesNothingAndAgrees)
{
    SyntheticSounds::Shape shape;
    shape.patches = 1200;
    const QList<RavloPatch> list = SyntheticSounds::library(shape);
    SoundHashMemo memo;
    EXPECT_EQ(memoPass(memo, list), freshHashes(list));
    // Copies sharing their bytes share one entry, hashed once.
    EXPECT_LT(memo.hashedInPass(), list.size());
    EXPECT_EQ(memo.size(), memo.hashedInPass());
    EXPECT_EQ(memoPass(memo, list), freshHashes(list));
    EXPECT_EQ(memo.hashedInPass(), 0);

    // The same list in another order and with a new patch in front: found through the table.
    QList<RavloPatch> reordered(list.rbegin(), list.rend());
    reordered.prepend(patch(QStringLiteral("new"), bytesFrom(100, 5)));
    EXPECT_EQ(memoPass(memo, reordered), freshHashes(reordered));
    EXPECT_EQ(memo.hashedInPass(), 1);
}

TEST(SoundHashMemo, SearchesWithAndWithoutMemoFindTheSame)
{
    SyntheticSounds::Shape shape;
    shape.patches = 1500;
    const QList<RavloPatch> list = SyntheticSounds::library(shape);
    SoundHashMemo memo;
    for (int percent : {0, 2, 0}) {
        const auto plain = DuplicateFinder::find(list, percent);
        const auto memoised = DuplicateFinder::find(list, percent, {}, &memo);
        ASSERT_TRUE(plain && memoised) << percent;
        EXPECT_FALSE(plain->isEmpty()) << percent;
        EXPECT_EQ(*memoised, *plain) << percent;
    }
    EXPECT_EQ(memo.hashedInPass(), 0);

    // Filled ahead of any search, as the library comes in.
    SoundHashMemo filled;
    filled.keep(list);
    EXPECT_EQ(filled.size(), memo.size());
    ASSERT_TRUE(DuplicateFinder::find(list, 0, {}, &filled));
    EXPECT_EQ(filled.hashedInPass(), 0);
}

TEST(SoundHashMemo, BytesChangedInPlaceAreHashedAgain)
{
    const QByteArray shared = bytesFrom(80, 1);
    QList<RavloPatch> list{patch("A", shared), patch("A copy", shared), patch("B", bytesFrom(80, 2)),
                           patch("C", bytesFrom(80, 3), bytesFrom(30, 4))};
    SoundHashMemo memo;
    memoPass(memo, list);
    const auto before = DuplicateFinder::find(list, 0, {}, &memo);
    ASSERT_TRUE(before);
    ASSERT_EQ(before->size(), 1);

    // Written through the patch's own arrays, which the memo's reference makes detach.
    const char* const sharedBytes = list[1].patchData->data.constData();
    list[1].patchData->data[10] = static_cast<char>(list[1].patchData->data[10] ^ 0x40);
    EXPECT_NE(list[1].patchData->data.constData(), sharedBytes);
    // B's parameters and C's impulse are held by their patch alone (and the memo): without the
    // memo's reference these writes would change the bytes under the same pointers.
    list[2].patchData->data[3] = static_cast<char>(list[2].patchData->data[3] + 1);
    list[3].userIRData->data[8] = static_cast<char>(list[3].userIRData->data[8] + 1);
    EXPECT_EQ(memoPass(memo, list), freshHashes(list));
    EXPECT_EQ(memo.hashedInPass(), 3);
    const auto after = DuplicateFinder::find(list, 0, {}, &memo);
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->isEmpty());
    EXPECT_EQ(memo.hashedInPass(), 0);
}

TEST(SoundHashMemo, FreedBufferCannotBeMistakenForANewOne)
{
    SoundHashMemo memo;
    const char* first = nullptr;
    {
        QList<RavloPatch> list{patch("gone", bytesFrom(200, 9))};
        first = list[0].patchData->data.constData();
        memoPass(memo, list);
    }
    // The patch and its list are gone; the memo's reference keeps the buffer, so a new array of
    // the same size cannot be handed the same memory while the memo could answer for it.
    for (int round = 0; round < 3; ++round) {
        const QList<RavloPatch> list{patch("new", bytesFrom(200, 20 + round))};
        EXPECT_NE(list[0].patchData->data.constData(), first) << round;
        EXPECT_EQ(memoPass(memo, list), freshHashes(list)) << round;
        EXPECT_EQ(memo.hashedInPass(), 1) << round;
        // Each pass dropped the buffer before: a later array may take that memory, and is hashed.
        first = list[0].patchData->data.constData();
    }
}

TEST(SoundHashMemo, KeepsOnlyWhatTheLastFinishedPassSaw)
{
    const QList<RavloPatch> all = distinctPatches(10);
    const QList<RavloPatch> kept = all.mid(0, 6);
    SoundHashMemo memo;
    memoPass(memo, all);
    EXPECT_EQ(memo.size(), 10);
    EXPECT_EQ(memoPass(memo, kept), freshHashes(kept));
    EXPECT_EQ(memo.size(), 6);
    EXPECT_EQ(memo.hashedInPass(), 0);

    // A pass stopped half-way drops nothing; what it added goes with the next finished pass.
    const QList<RavloPatch> other = distinctPatches(12).mid(10);
    memo.begin(other.size());
    const auto sound = PatchSound::of(other[0]);
    ASSERT_TRUE(sound);
    EXPECT_EQ(memo.hashOf(0, other[0], *sound), SoundHash::of(*sound));
    EXPECT_EQ(memo.size(), 7);
    EXPECT_EQ(memoPass(memo, kept), freshHashes(kept));
    EXPECT_EQ(memo.hashedInPass(), 0);
    EXPECT_EQ(memo.size(), 6);
}

TEST(SoundHashMemo, ReleasesTheBuffersOfPatchesThatLeft)
{
    SoundHashMemo memo;
    QList<RavloPatch> left;
    {
        const QList<RavloPatch> all = distinctPatches(8);
        memoPass(memo, all);
        left = all.mid(5);
    }
    const QList<RavloPatch> kept = distinctPatches(2);
    for (const RavloPatch& p : left) {
        EXPECT_FALSE(p.patchData->data.isDetached()); // the memo holds it too
    }
    memoPass(memo, kept);
    EXPECT_EQ(memo.size(), 2);
    for (const RavloPatch& p : left) {
        EXPECT_TRUE(p.patchData->data.isDetached()); // only this list holds it now
    }
}

TEST(SoundHashMemo, ArraysWithoutStorageOfTheirOwnAreNeverKept)
{
    char params[64];
    char impulse[28];
    for (int i = 0; i < 64; ++i) {
        params[i] = static_cast<char>(i);
    }
    for (int i = 0; i < 28; ++i) {
        impulse[i] = static_cast<char>(3 * i);
    }
    QList<RavloPatch> list{patch("raw parameters", QByteArray()),
                           patch("raw impulse", bytesFrom(64, 1), bytesFrom(24, 2))};
    list[0].patchData->data = QByteArray::fromRawData(params, sizeof params);
    list[1].userIRData->data = QByteArray::fromRawData(impulse, sizeof impulse);
    ASSERT_FALSE(SoundHashMemo::canHold(list[0].patchData->data));
    ASSERT_TRUE(SoundHashMemo::canHold(list[1].patchData->data));
    SoundHashMemo memo;
    EXPECT_EQ(memoPass(memo, list), freshHashes(list));
    EXPECT_EQ(memo.size(), 0);
    // Their bytes change under the same pointers: hashed again, never taken from the memo.
    params[3] = 'x';
    impulse[9] = 'y';
    EXPECT_EQ(memoPass(memo, list), freshHashes(list));
    EXPECT_EQ(memo.hashedInPass(), 2);
}

} // namespace
