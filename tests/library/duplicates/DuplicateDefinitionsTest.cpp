// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyntheticSounds.h"
#include "library/duplicates/DuplicateFinder.h"
#include "library/duplicates/PatchSound.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using SyntheticSounds::patch;
using GroupKind = DuplicateGroup::Kind;

// Byte i is start + 3 * i, cut to eight bits: with start 7 the bytes run 7, 10, 13. Two runs whose
// starts differ by less than 256 differ at every position, which makes them handy as unrelated
// sounds.
QByteArray counting(int length, int start = 0)
{
    QByteArray out(length, '\0');
    for (int i = 0; i < length; ++i) {
        out[i] = static_cast<char>(start + i * 3);
    }
    return out;
}

// Flips bits at the given positions of its own copy. XOR with a value other than zero changes the
// byte whatever it was, so the number of distinct positions is the exact number of differences.
// Naming a position twice would restore it, and each must lie inside the bytes.
QByteArray edited(QByteArray bytes, std::initializer_list<int> positions)
{
    for (int at : positions) {
        bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
    }
    return bytes;
}

// One pair of patches with what both definitions must say of it. The percent matters to nearness
// only; being duplicates takes no limit.
struct PairCase
{
    const char* what;
    RavloPatch a;
    RavloPatch b;
    int percent;
    bool duplicates;
    // The number of differing bytes if the pair is near. It is empty for pairs too far apart and
    // also for exact duplicates, which do not count as near.
    std::optional<qsizetype> near;
};

TEST(DuplicateDefinitions, PairsOfPatches)
{
    // With 200 bytes the limit is two differences at 1 % and four at 2 %. Three edits are
    // therefore too many in one row and near in the next.
    const QByteArray base = counting(200);
    const QByteArray ir = counting(40, 7);
    // The percent applies to the parameters alone: impulse responses must match exactly, even at
    // 20 %. The last two rows sit on either side of the first allowed difference, as 20 % of four
    // bytes is 0.8 and rounds down to none, while 20 % of five is one.
    const PairCase cases[] = {
        {"names differ, sounds equal", patch("Lead", base), patch("Solo copy", base), 1, true, std::nullopt},
        {"one byte differs in 200 (near at 1 %)", patch("A", base), patch("B", edited(base, {150})), 1, false,
         1},
        {"two bytes at 1 % of 200: the limit itself", patch("A", base), patch("B", edited(base, {0, 199})), 1,
         false, 2},
        {"k + 1 differences are not near", patch("A", base), patch("B", edited(base, {1, 50, 99})), 1, false,
         std::nullopt},
        {"the same differences at 2 % are", patch("A", base), patch("B", edited(base, {1, 50, 99})), 2, false,
         3},
        {"different IR: never near", patch("A", base, ir), patch("B", edited(base, {3}), edited(ir, {0})), 20,
         false, std::nullopt},
        {"different IR: not duplicates either", patch("A", base, ir), patch("B", base, edited(ir, {5})), 20,
         false, std::nullopt},
        {"IR number only says where it sat", patch("A", base, ir, 1), patch("B", base, ir, 7), 0, true,
         std::nullopt},
        {"IR against none", patch("A", base, ir), patch("B", base), 20, false, std::nullopt},
        {"different lengths", patch("A", base), patch("B", base.left(199)), 20, false, std::nullopt},
        {"tiny parameters allow no difference at 20 %", patch("A", counting(4)),
         patch("B", edited(counting(4), {0})), 20, false, std::nullopt},
        {"five bytes allow one at 20 %", patch("A", counting(5)), patch("B", edited(counting(5), {4})), 20,
         false, 1},
    };
    for (const PairCase& c : cases) {
        EXPECT_EQ(PatchSound::areDuplicates(c.a, c.b), c.duplicates) << c.what;
        // Both definitions are symmetric, so each pair is asked in both orders.
        EXPECT_EQ(PatchSound::areDuplicates(c.b, c.a), c.duplicates) << c.what;
        EXPECT_EQ(PatchSound::nearDifference(c.a, c.b, c.percent), c.near) << c.what;
        EXPECT_EQ(PatchSound::nearDifference(c.b, c.a, c.percent), c.near) << c.what;
    }
}

TEST(DuplicateDefinitions, PatchesWithoutSoundMatchNothing)
{
    const RavloPatch withSound = patch("A", counting(30));
    // Three ways to have no sound: marked empty without data, marked empty in spite of data, and
    // without data but not marked.
    RavloPatch placeholder(QStringLiteral("Empty library"), false);
    placeholder.empty = true;
    // This copy keeps the bytes of the patch it is compared with, so only the mark can stop the
    // match.
    RavloPatch markedEmpty = withSound;
    markedEmpty.empty = true;
    const RavloPatch blockless(QStringLiteral("A"), false);
    for (const RavloPatch& none : {placeholder, markedEmpty, blockless}) {
        EXPECT_FALSE(PatchSound::areDuplicates(withSound, none)) << none.name.toStdString();
        // A patch without sound does not even match itself. Otherwise all empty patches of a
        // library would fall into one group.
        EXPECT_FALSE(PatchSound::areDuplicates(none, none)) << none.name.toStdString();
        EXPECT_FALSE(PatchSound::nearDifference(withSound, none, 20)) << none.name.toStdString();
    }
}

TEST(DuplicateDefinitions, AllowedDifferencesRoundDown)
{
    // The product is divided by 100 and cut: 199 bytes at 1 % give 1.99 and allow one, 512 at 2 %
    // give 10.24 and allow ten, 49 at 2 % give 0.98 and allow none.
    const struct
    {
        qsizetype length;
        int percent;
        qsizetype allowed;
    } cases[] = {{100, 1, 1}, {199, 1, 1}, {200, 1, 2}, {512, 2, 10}, {49, 2, 0}, {5, 20, 1}, {0, 20, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(PatchSound::allowedDifferences(c.length, c.percent), c.allowed)
            << c.length << " " << c.percent;
    }
}

// Reduces the groups to their member positions, for tests that check who belongs together and
// leave kind and differences aside.
std::vector<std::vector<qsizetype>> membersOf(const QList<DuplicateGroup>& groups)
{
    std::vector<std::vector<qsizetype>> out;
    for (const DuplicateGroup& g : groups) {
        out.emplace_back(g.members.begin(), g.members.end());
    }
    return out;
}

TEST(DuplicateGroups, ChainOfNearSoundsIsOneGroup)
{
    // A~B and B~C at 1 % of 200 (two bytes each), while A and C differ in four.
    const QByteArray a = counting(200);
    // The edits build on each other at separate positions. B differs from A in two bytes, C from B
    // in two others, so A and C are four apart.
    const QByteArray b = edited(a, {10, 20});
    const QByteArray c = edited(b, {30, 40});
    // The middle of the chain comes last and a stranger stands between, so the group cannot come
    // from neighbours in the list.
    const QList<RavloPatch> patches{patch("A", a), patch("unrelated", counting(200, 100)), patch("C", c),
                                    patch("B", b)};
    // Makes sure of the premise: A and C are not near by themselves and can only meet through B.
    ASSERT_FALSE(PatchSound::nearDifference(patches[0], patches[2], 1));
    const auto groups = DuplicateFinder::find(patches, 1);
    ASSERT_TRUE(groups);
    ASSERT_EQ(groups->size(), 1);
    EXPECT_EQ(groups->front().kind, GroupKind::near);
    EXPECT_EQ(groups->front().members, (QList<qsizetype>{0, 2, 3}));
    // Differences are counted from the group's first member, in the order of the members. C shows
    // 4 although the limit is 2, because the limit holds for each link and not for the distance to
    // the first.
    EXPECT_EQ(groups->front().differences, (QList<qsizetype>{0, 4, 2}));
    // With duplicates only, nothing is connected.
    EXPECT_TRUE(DuplicateFinder::find(patches, 0)->isEmpty());
}

TEST(DuplicateGroups, ExactAndNearInOneGroupAndOrder)
{
    const QByteArray x = counting(100);
    const QByteArray y = counting(100, 50);
    // The near copy of X has one edit, which is just the limit for 100 bytes at 1 %. The starts 0,
    // 50 and 9 keep X, Y and the lone patch apart at every byte.
    const QList<RavloPatch> patches{
        patch("Y", y),       patch("X", x),       patch("X near", edited(x, {5})),
        patch("Y again", y), patch("X again", x), patch("alone", counting(100, 9)),
    };
    const auto near = DuplicateFinder::find(patches, 1);
    ASSERT_TRUE(near);
    // Groups in the order of their first member: Y (position 0) before X (position 1).
    ASSERT_EQ(membersOf(*near), (std::vector<std::vector<qsizetype>>{{0, 3}, {1, 2, 4}}));
    EXPECT_EQ(near->at(0).kind, GroupKind::exact);
    EXPECT_EQ(near->at(0).differences, (QList<qsizetype>{0, 0}));
    // One near member makes the whole group near, even though the patch at 4 equals the first
    // exactly, as its difference of 0 shows.
    EXPECT_EQ(near->at(1).kind, GroupKind::near);
    EXPECT_EQ(near->at(1).differences, (QList<qsizetype>{0, 1, 0}));

    const auto exact = DuplicateFinder::find(patches, 0);
    ASSERT_TRUE(exact);
    // At 0 % the edited copy at position 2 drops out and the two exact ones stay together.
    ASSERT_EQ(membersOf(*exact), (std::vector<std::vector<qsizetype>>{{0, 3}, {1, 4}}));
    EXPECT_EQ(exact->at(1).kind, GroupKind::exact);
}

TEST(DuplicateGroups, PatchesWithoutSoundAreLeftOut)
{
    RavloPatch placeholder(QStringLiteral("Empty library"), false);
    placeholder.empty = true;
    // Two patches alike in name and in having no data would be the likeliest to be grouped by
    // mistake.
    const QList<RavloPatch> patches{placeholder, RavloPatch(QStringLiteral("no blocks"), false),
                                    RavloPatch(QStringLiteral("no blocks"), false)};
    EXPECT_TRUE(DuplicateFinder::find(patches, 20)->isEmpty());
    EXPECT_TRUE(DuplicateFinder::find({}, 2)->isEmpty());
}

TEST(DuplicateGroups, ProgressCanStopTheSearch)
{
    SyntheticSounds::Shape shape;
    // The search must be long enough to report progress at least twice, since the callback below
    // stops it at the second call.
    shape.patches = 6000;
    const QList<RavloPatch> patches = SyntheticSounds::library(shape);
    // Searches for exact duplicates alone and with near ones are both tried, as each has to report
    // progress and obey the stop.
    for (int percent : {0, 2}) {
        qint64 calls = 0;
        qint64 lastTotal = 0;
        const auto stopped = DuplicateFinder::find(patches, percent, [&](qint64 done, qint64 total) {
            EXPECT_LE(done, total);
            lastTotal = total;
            // The first call returns true and the second false. The count must then stay at 2:
            // after a refusal the search ends without calling again, and returns an empty optional
            // and no partial groups.
            return ++calls < 2;
        });
        EXPECT_FALSE(stopped) << percent;
        EXPECT_EQ(calls, 2) << percent;
        EXPECT_GT(lastTotal, 0) << percent;

        // Starts below any real progress, so a search that never reported would fail the
        // comparison with the total.
        qint64 lastDone = -1;
        const auto finished = DuplicateFinder::find(patches, percent, [&](qint64 done, qint64 total) {
            lastDone = done;
            lastTotal = total;
            return true;
        });
        ASSERT_TRUE(finished) << percent;
        EXPECT_FALSE(finished->isEmpty()) << percent;
        EXPECT_EQ(lastDone, lastTotal) << percent;
    }
}

// The reference: every pair compared by the definitions, connected sets by a plain flood.
QList<DuplicateGroup> allPairsGroups(const QList<RavloPatch>& patches, int percent)
{
    const qsizetype n = patches.size();
    // Neighbours of each patch by position. Every link is entered at both ends, so the flood can
    // cross it from either side.
    std::vector<std::vector<qsizetype>> edges(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
        for (qsizetype j = i + 1; j < n; ++j) {
            // At 0 % only exact duplicates link. Comparing every pair takes about two million
            // comparisons for 2000 patches, which is the price of a result that depends on no
            // index.
            if (PatchSound::areDuplicates(patches[i], patches[j]) ||
                (percent > 0 && PatchSound::nearDifference(patches[i], patches[j], percent))) {
                edges[static_cast<size_t>(i)].push_back(j);
                edges[static_cast<size_t>(j)].push_back(i);
            }
        }
    }
    std::vector<bool> seen(static_cast<size_t>(n), false);
    QList<DuplicateGroup> groups;
    for (qsizetype i = 0; i < n; ++i) {
        // A patch without a link forms no group, so each group has at least two members. As i
        // rises, it is always the smallest position of a new group, which puts the groups in the
        // order of their first members.
        if (seen[static_cast<size_t>(i)] || edges[static_cast<size_t>(i)].empty()) {
            continue;
        }
        std::vector<qsizetype> component{i};
        seen[static_cast<size_t>(i)] = true;
        // The vector is both result and queue: members found are appended and visited later. It is
        // walked by index because appending may move its storage and would invalidate iterators.
        for (size_t k = 0; k < component.size(); ++k) {
            for (qsizetype j : edges[static_cast<size_t>(component[k])]) {
                if (!seen[static_cast<size_t>(j)]) {
                    seen[static_cast<size_t>(j)] = true;
                    component.push_back(j);
                }
            }
        }
        // The flood finds members in the order of the links. Sorting gives rising positions, as
        // the finder returns them.
        std::sort(component.begin(), component.end());
        DuplicateGroup group;
        group.kind = GroupKind::exact;
        const QByteArray& first = patches[component.front()].patchData->data;
        for (qsizetype m : component) {
            const QByteArray& mine = patches[m].patchData->data;
            qsizetype differing = 0;
            // Indexing the first member with this length is in range because linked sounds have
            // equal lengths, and so do all members of a chain.
            for (qsizetype b = 0; b < mine.size(); ++b) {
                differing += mine[b] != first[b] ? 1 : 0;
            }
            // Comparing with the first member is enough: if all equal the first, they all equal
            // each other.
            if (!PatchSound::areDuplicates(patches[m], patches[component.front()])) {
                group.kind = GroupKind::near;
            }
            group.members.append(m);
            group.differences.append(differing);
        }
        groups.append(group);
    }
    return groups;
}

// Holds the finder to the slow reference over a library with copies and edits, at limits from none
// to 20 %. Groups, their order, kinds and differences must all be equal.
TEST(DuplicateGroups, IndexAgreesWithEveryPairCompared)
{
    SyntheticSounds::Shape shape;
    shape.patches = 2000;
    const QList<RavloPatch> patches = SyntheticSounds::library(shape);
    for (int percent : {0, 1, 2, 5, 20}) {
        const QList<DuplicateGroup> expected = allPairsGroups(patches, percent);
        const auto found = DuplicateFinder::find(patches, percent);
        ASSERT_TRUE(found) << percent;
        EXPECT_EQ(*found, expected) << "at " << percent << " %";
        // The library holds both kinds, so the comparison means something at every percent.
        EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [](const DuplicateGroup& g) {
            return g.kind == GroupKind::exact;
        })) << percent;
        // Near groups are demanded from 2 % on. At 1 % the results must still agree, but the
        // library need not hold any.
        if (percent >= 2) {
            EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [](const DuplicateGroup& g) {
                return g.kind == GroupKind::near;
            })) << percent;
        }
    }
}

// The bytes of every patch in a buffer of its own, as a library read from its directory has them.
QList<RavloPatch> withOwnBuffers(QList<RavloPatch> patches)
{
    for (RavloPatch& p : patches) {
        const QByteArray& params = p.patchData->data;
        // Built from pointer and size, a QByteArray copies the bytes. Plain assignment would share
        // the buffer, as Qt's containers do until one of them is changed.
        p.patchData->data = QByteArray(params.constData(), params.size());
        if (p.userIRData) {
            const QByteArray& ir = p.userIRData->data;
            p.userIRData->data = QByteArray(ir.constData(), ir.size());
        }
    }
    return patches;
}

TEST(DuplicateGroups, SharedAndOwnBuffersGiveTheSameGroups)
{
    // The finder must give the same groups whether equal sounds share a buffer or only have equal
    // bytes, so one library is searched in both forms.
    SyntheticSounds::Shape shape;
    shape.patches = 1500;
    const QList<RavloPatch> shared = SyntheticSounds::library(shape);
    const QList<RavloPatch> own = withOwnBuffers(shared);
    // Copies in the synthetic library share the bytes they copy; the other list shares nothing.
    const auto sharedBuffers = [](const QList<RavloPatch>& list) {
        std::set<const char*> seen;
        qsizetype repeats = 0;
        for (const RavloPatch& p : list) {
            // The insertion fails when the address was seen before, so this counts the patches
            // that share a buffer with an earlier one.
            repeats += seen.insert(p.patchData->data.constData()).second ? 0 : 1;
        }
        return repeats;
    };
    // Without these two checks the comparison could pass with both lists stored alike and would
    // prove nothing.
    ASSERT_GT(sharedBuffers(shared), 100);
    ASSERT_EQ(sharedBuffers(own), 0);
    for (int percent : {0, 2}) {
        const auto fromShared = DuplicateFinder::find(shared, percent);
        const auto fromOwn = DuplicateFinder::find(own, percent);
        ASSERT_TRUE(fromShared && fromOwn) << percent;
        EXPECT_FALSE(fromShared->isEmpty()) << percent;
        EXPECT_EQ(*fromOwn, *fromShared) << percent;
    }
    // A shared parameter buffer is not enough: the impulse responses must be the same too.
    const QByteArray params = counting(120);
    // All three patches share one parameter buffer. The impulse responses of A and C are equal but
    // built separately, so they match by content, while that of B differs in every byte.
    const QList<RavloPatch> sameParameters{patch("A", params, counting(40, 1)),
                                           patch("B", params, counting(40, 2)),
                                           patch("C", params, counting(40, 1))};
    // Confirms the shared buffer, on which the case depends. The group must still leave out B at
    // position 1.
    ASSERT_EQ(sameParameters[0].patchData->data.constData(), sameParameters[1].patchData->data.constData());
    const auto groups = DuplicateFinder::find(sameParameters, 0);
    ASSERT_TRUE(groups);
    EXPECT_EQ(membersOf(*groups), (std::vector<std::vector<qsizetype>>{{0, 2}}));
}

} // namespace
