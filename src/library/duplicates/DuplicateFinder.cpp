// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/duplicates/DuplicateFinder.h"

#include "library/duplicates/PatchSound.h"
#include "library/duplicates/SoundHash.h"
#include "library/duplicates/SoundHashMemo.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// What the search reads of one sound, gathered in the first pass so that no later stage goes back
// to the patch records (large values, their impulse response on another cache line).
struct Sound
{
    const char* parameters;
    const char* impulse;
    qint32 parameterLength;
    qint32 impulseLength;
    quint32 irSize;

    static Sound from(const PatchSound& sound)
    {
        return Sound{sound.parameters.data(), sound.impulse.data(),
                     static_cast<qint32>(sound.parameters.size()), static_cast<qint32>(sound.impulse.size()),
                     sound.irSize};
    }
    QByteArrayView parameterBytes() const { return QByteArrayView(parameters, parameterLength); }
    bool sameImpulse(const Sound& other) const
    {
        return irSize == other.irSize && impulseLength == other.impulseLength &&
               sameBytes(impulse, other.impulse, impulseLength);
    }
    bool operator==(const Sound& other) const
    {
        return parameterLength == other.parameterLength && sameImpulse(other) &&
               sameBytes(parameters, other.parameters, parameterLength);
    }
    // Copies of a patch share its buffers: the same bytes need no reading to be the same.
    static bool sameBytes(const char* a, const char* b, qint32 length)
    {
        return a == b || length == 0 || std::memcmp(a, b, static_cast<size_t>(length)) == 0;
    }
    bool sameBuffers(const Sound& other) const
    {
        return parameters == other.parameters && impulse == other.impulse;
    }
};

// Whether the sounds at two positions are identical: known from the memo when an earlier search
// compared the buffers it holds, else decided by the bytes, which the memo then remembers.
class Identical
{
public:
    Identical(const Sound* sounds, SoundHashMemo* memo) : m_sounds(sounds), m_memo(memo) {}
    bool operator()(qint32 representative, qint32 member) const
    {
        if (m_memo && m_memo->knownIdentical(representative, member)) {
            return true;
        }
        const Sound& a = m_sounds[static_cast<size_t>(representative)];
        const Sound& b = m_sounds[static_cast<size_t>(member)];
        const bool identical = a == b;
        if (m_memo && !a.sameBuffers(b)) {
            m_memo->compared(representative, member, identical);
        }
        return identical;
    }

private:
    const Sound* m_sounds;
    SoundHashMemo* m_memo;
};

// Connected sets, by size, with path halving.
class UnionFind
{
public:
    explicit UnionFind(qsizetype n) : m_parent(static_cast<size_t>(n)), m_size(static_cast<size_t>(n), 1)
    {
        for (qsizetype i = 0; i < n; ++i) {
            m_parent[static_cast<size_t>(i)] = static_cast<qint32>(i);
        }
    }
    qint32 find(qint32 x)
    {
        while (m_parent[static_cast<size_t>(x)] != x) {
            m_parent[static_cast<size_t>(x)] =
                m_parent[static_cast<size_t>(m_parent[static_cast<size_t>(x)])];
            x = m_parent[static_cast<size_t>(x)];
        }
        return x;
    }
    void unite(qint32 a, qint32 b)
    {
        a = find(a);
        b = find(b);
        if (a == b) {
            return;
        }
        if (m_size[static_cast<size_t>(a)] < m_size[static_cast<size_t>(b)]) {
            std::swap(a, b);
        }
        m_parent[static_cast<size_t>(b)] = a;
        m_size[static_cast<size_t>(a)] += m_size[static_cast<size_t>(b)];
    }

private:
    std::vector<qint32> m_parent;
    std::vector<qint32> m_size;
};

struct Keyed
{
    quint64 key;
    qint32 item;
    bool operator<(const Keyed& other) const
    {
        return key != other.key ? key < other.key : item < other.item;
    }
};

// Sorts words: first scattered by their top 16 bits in two passes, then each small bucket sorted,
// which costs a fraction of a comparison sort of the whole list.
void sortWords(std::vector<quint64>& words)
{
    constexpr size_t kBuckets = size_t{1} << 16;
    if (words.size() < 4 * kBuckets / 16) {
        std::sort(words.begin(), words.end());
        return;
    }
    std::vector<quint32> start(kBuckets + 1, 0);
    for (quint64 w : words) {
        ++start[(w >> 48) + 1];
    }
    for (size_t b = 1; b <= kBuckets; ++b) {
        start[b] += start[b - 1];
    }
    std::vector<quint64> sorted(words.size());
    std::vector<quint32> next(start.begin(), start.end() - 1);
    for (quint64 w : words) {
        sorted[next[w >> 48]++] = w;
    }
    for (size_t b = 0; b < kBuckets; ++b) {
        if (start[b + 1] - start[b] > 1) {
            std::sort(sorted.begin() + start[b], sorted.begin() + start[b + 1]);
        }
    }
    words.swap(sorted);
}

// Reports progress every so many steps and remembers a stop.
class Steps
{
public:
    Steps(const DuplicateFinder::Progress& progress, qint64 total) : m_progress(progress), m_total(total) {}
    bool advance(qint64 by = 1)
    {
        m_done += by;
        if (!m_progress || m_done < m_next) {
            return true;
        }
        m_next = m_done + kEvery;
        return m_progress(std::min(m_done, m_total), m_total);
    }
    bool finish() { return !m_progress || m_progress(m_total, m_total); }

private:
    static constexpr qint64 kEvery = 2048;
    const DuplicateFinder::Progress& m_progress;
    qint64 m_total;
    qint64 m_done = 0;
    qint64 m_next = 0;
};

// Groups of identical sounds straight from the runs of equal hashes: within a run the bytes split
// the patches into classes, and every class of two or more is a group. A run lists its patches in
// ascending positions (the position is the low part of each word), so are the members.
QList<DuplicateGroup> exactGroups(const std::vector<quint64>& byHash, int positionBits,
                                  const Identical& identical, qsizetype patchCount)
{
    const quint64 positionMask = (quint64{1} << positionBits) - 1;
    struct Found
    {
        qint32 first;
        qint32 from; // into members
        qint32 count;
    };
    std::vector<Found> found;
    std::vector<qint32> members;
    std::vector<qint32> reps;
    std::vector<qint32> classOf;
    for (size_t run = 0; run < byHash.size();) {
        const quint64 key = byHash[run] >> positionBits;
        size_t end = run + 1;
        while (end < byHash.size() && (byHash[end] >> positionBits) == key) {
            ++end;
        }
        if (end - run == 1) {
            run = end;
            continue;
        }
        // Most runs are one sound: every patch the same as the run's first.
        reps.assign(1, static_cast<qint32>(byHash[run] & positionMask));
        classOf.assign(end - run, 0);
        for (size_t e = run + 1; e < end; ++e) {
            const auto item = static_cast<qint32>(byHash[e] & positionMask);
            size_t c = 0;
            while (c < reps.size() && !identical(reps[c], item)) {
                ++c;
            }
            if (c == reps.size()) {
                reps.push_back(item);
            }
            classOf[e - run] = static_cast<qint32>(c);
        }
        for (size_t c = 0; c < reps.size(); ++c) {
            const auto from = static_cast<qint32>(members.size());
            for (size_t e = run; e < end; ++e) {
                if (classOf[e - run] == static_cast<qint32>(c)) {
                    members.push_back(static_cast<qint32>(byHash[e] & positionMask));
                }
            }
            const auto count = static_cast<qint32>(members.size()) - from;
            if (count >= 2) {
                found.push_back(Found{reps[c], from, count});
            } else {
                members.resize(static_cast<size_t>(from));
            }
        }
        run = end;
    }
    // In the order of their first members (no two groups share one), placed by that position.
    std::vector<qint32> startingAt(static_cast<size_t>(patchCount), -1);
    for (size_t g = 0; g < found.size(); ++g) {
        startingAt[static_cast<size_t>(found[g].first)] = static_cast<qint32>(g);
    }
    QList<DuplicateGroup> groups;
    groups.reserve(static_cast<qsizetype>(found.size()));
    for (const qint32 g : startingAt) {
        if (g < 0) {
            continue;
        }
        DuplicateGroup& group = groups.emplace_back();
        const Found& f = found[static_cast<size_t>(g)];
        group.members.resize(f.count);
        std::copy(members.data() + f.from, members.data() + f.from + f.count, group.members.begin());
        group.differences.resize(f.count, 0);
    }
    return groups;
}

} // namespace

std::optional<QList<DuplicateGroup>> DuplicateFinder::find(const QList<RavloPatch>& patches, int percent,
                                                           const Progress& progress, SoundHashMemo* memo)
{
    percent = std::clamp(percent, 0, kMaxPercent);
    const qsizetype n = patches.size();
    // Work units: hashing every patch, then (for near-duplicates) the segments of every sound.
    Steps steps(progress, percent > 0 ? 2 * static_cast<qint64>(n) : static_cast<qint64>(n));

    // 1. The sounds, keyed by a hash of all their bytes. A sound's entry is only read for patches
    // that have one (those in byHash).
    const auto sounds = std::make_unique_for_overwrite<Sound[]>(static_cast<size_t>(n));
    const bool near = percent > 0;
    std::vector<quint64> impulseHash(near ? static_cast<size_t>(n) : 0, 0);
    // Hash and position packed into one word (the hash's high bits above the position), so the
    // sort moves half the memory; hashes equal in their kept bits only cost a comparison more.
    const int positionBits = std::max(1, static_cast<int>(std::bit_width(static_cast<quint64>(n))));
    const quint64 positionMask = (quint64{1} << positionBits) - 1;
    std::vector<quint64> byHash;
    byHash.reserve(static_cast<size_t>(n));
    if (memo) {
        memo->begin(n);
    }
    for (qsizetype i = 0; i < n; ++i) {
        const RavloPatch& patch = patches.at(i);
        if (const std::optional<PatchSound> sound = PatchSound::of(patch)) {
            sounds[static_cast<size_t>(i)] = Sound::from(*sound);
            const SoundHash hash = memo ? memo->hashOf(i, patch, *sound) : SoundHash::of(*sound);
            if (near) {
                impulseHash[static_cast<size_t>(i)] = hash.impulse;
            }
            byHash.push_back((hash.whole << positionBits) | static_cast<quint64>(i));
        }
        if (!steps.advance()) {
            return std::nullopt;
        }
    }
    if (memo) {
        memo->finish();
    }
    sortWords(byHash);
    const Identical identical(sounds.get(), memo);
    if (!near) {
        QList<DuplicateGroup> groups = exactGroups(byHash, positionBits, identical, n);
        if (!steps.finish()) {
            return std::nullopt;
        }
        return groups;
    }

    // 2. Classes of identical sounds: within one hash, the bytes decide (or the memo's verdict of
    // an earlier comparison). The class of a patch is numbered in the order of its first member;
    // classRep holds that first member.
    std::vector<qint32> classOf(static_cast<size_t>(n), -1);
    std::vector<qint32> classRep;
    for (size_t run = 0; run < byHash.size();) {
        size_t end = run + 1;
        while (end < byHash.size() && (byHash[end] >> positionBits) == (byHash[run] >> positionBits)) {
            ++end;
        }
        const size_t firstClass = classRep.size();
        for (size_t e = run; e < end; ++e) {
            const auto item = static_cast<qint32>(byHash[e] & positionMask);
            qint32 found = -1;
            if (end - run == 1) {
                // Alone with its hash: a class of its own, no bytes to compare.
                found = static_cast<qint32>(classRep.size());
                classRep.push_back(item);
                classOf[static_cast<size_t>(item)] = found;
                continue;
            }
            for (size_t c = firstClass; c < classRep.size() && found < 0; ++c) {
                if (identical(classRep[c], item)) {
                    found = static_cast<qint32>(c);
                }
            }
            if (found < 0) {
                found = static_cast<qint32>(classRep.size());
                classRep.push_back(item);
            }
            classOf[static_cast<size_t>(item)] = found;
        }
        run = end;
    }
    std::vector<quint64>().swap(byHash);
    const qsizetype classes = static_cast<qsizetype>(classRep.size());
    UnionFind connected(classes);

    // 3. Near-duplicates: every class enters k + 1 segment buckets; classes sharing a bucket are
    // compared until they are connected.
    if (near) {
        std::vector<Keyed> bySegment;
        for (qsizetype c = 0; c < classes; ++c) {
            const qint32 rep = classRep[static_cast<size_t>(c)];
            const Sound& sound = sounds[static_cast<size_t>(rep)];
            const qsizetype length = sound.parameterLength;
            const qsizetype k = PatchSound::allowedDifferences(length, percent);
            if (k > 0) {
                const qsizetype segments = k + 1;
                const quint64 base = SoundHash::mix(impulseHash[static_cast<size_t>(rep)] ^
                                                    (static_cast<quint64>(length) << 20));
                for (qsizetype s = 0; s < segments; ++s) {
                    const qsizetype from = s * length / segments;
                    const qsizetype to = (s + 1) * length / segments;
                    const quint64 key = SoundHash::bytes(sound.parameterBytes().sliced(from, to - from),
                                                         base + static_cast<quint64>(s));
                    bySegment.push_back(Keyed{key, static_cast<qint32>(c)});
                }
            }
            if (!steps.advance()) {
                return std::nullopt;
            }
        }
        std::sort(bySegment.begin(), bySegment.end());
        const auto isNear = [&](qint32 a, qint32 b) {
            const Sound& sa = sounds[static_cast<size_t>(classRep[static_cast<size_t>(a)])];
            const Sound& sb = sounds[static_cast<size_t>(classRep[static_cast<size_t>(b)])];
            if (sa.parameterLength != sb.parameterLength || !sa.sameImpulse(sb)) {
                return false;
            }
            const qsizetype limit = PatchSound::allowedDifferences(sa.parameterLength, percent);
            return PatchSound::differingBytes(sa.parameterBytes(), sb.parameterBytes(), limit) <= limit;
        };
        // The classes of one bucket, grouped by the set they belong to so far.
        std::vector<std::vector<qint32>> sets;
        std::vector<size_t> joined;
        qint64 sinceCheck = 0;
        for (size_t run = 0; run < bySegment.size();) {
            size_t end = run + 1;
            while (end < bySegment.size() && bySegment[end].key == bySegment[run].key) {
                ++end;
            }
            if (end - run > 1) {
                sets.clear();
                for (size_t e = run; e < end; ++e) {
                    const qint32 c = bySegment[e].item;
                    joined.clear();
                    for (size_t s = 0; s < sets.size(); ++s) {
                        std::vector<qint32>& set = sets[s];
                        if (connected.find(set.front()) == connected.find(c)) {
                            joined.push_back(s);
                            continue;
                        }
                        for (qint32 other : set) {
                            if (isNear(c, other)) {
                                connected.unite(c, other);
                                joined.push_back(s);
                                break;
                            }
                        }
                    }
                    if (joined.empty()) {
                        sets.push_back({c});
                    } else {
                        // Every set c joined is now one: gather them into the first.
                        std::vector<qint32>& into = sets[joined.front()];
                        into.push_back(c);
                        for (size_t j = joined.size(); j-- > 1;) {
                            std::vector<qint32>& from = sets[joined[j]];
                            into.insert(into.end(), from.begin(), from.end());
                            sets.erase(sets.begin() + static_cast<std::ptrdiff_t>(joined[j]));
                        }
                    }
                }
            }
            sinceCheck += static_cast<qint64>(end - run);
            if (sinceCheck >= 4096) {
                sinceCheck = 0;
                if (progress &&
                    !progress(n + static_cast<qint64>(run) * n / static_cast<qint64>(bySegment.size()),
                              2 * static_cast<qint64>(n))) {
                    return std::nullopt;
                }
            }
            run = end;
        }
    }

    // 4. Groups in the order of their first member, members in list order. Only sets of two or
    // more patches become groups: most patches stand alone and cost no allocation.
    std::vector<qint32> setSize(static_cast<size_t>(classes), 0);
    for (qsizetype i = 0; i < n; ++i) {
        const qint32 c = classOf[static_cast<size_t>(i)];
        if (c >= 0) {
            ++setSize[static_cast<size_t>(connected.find(c))];
        }
    }
    qsizetype groupCount = 0;
    for (qsizetype c = 0; c < classes; ++c) {
        groupCount +=
            connected.find(static_cast<qint32>(c)) == c && setSize[static_cast<size_t>(c)] >= 2 ? 1 : 0;
    }
    std::vector<qint32> groupOfSet(static_cast<size_t>(classes), -1);
    std::vector<qint32> firstClassOfGroup;
    firstClassOfGroup.reserve(static_cast<size_t>(groupCount));
    QList<DuplicateGroup> groups;
    groups.reserve(groupCount);
    for (qsizetype i = 0; i < n; ++i) {
        const qint32 c = classOf[static_cast<size_t>(i)];
        if (c < 0) {
            continue;
        }
        const qint32 root = connected.find(c);
        const qint32 size = setSize[static_cast<size_t>(root)];
        if (size < 2) {
            continue;
        }
        qint32 g = groupOfSet[static_cast<size_t>(root)];
        if (g < 0) {
            g = static_cast<qint32>(groups.size());
            groupOfSet[static_cast<size_t>(root)] = g;
            groups.append(DuplicateGroup{});
            groups.back().members.reserve(size);
            groups.back().differences.reserve(size);
            firstClassOfGroup.push_back(c);
        }
        DuplicateGroup& group = groups[g];
        qsizetype differing = 0;
        if (c != firstClassOfGroup[static_cast<size_t>(g)]) {
            group.kind = DuplicateGroup::Kind::near;
            const Sound& first = sounds[static_cast<size_t>(group.members.front())];
            const Sound& mine = sounds[static_cast<size_t>(i)];
            differing = PatchSound::differingBytes(mine.parameterBytes(), first.parameterBytes(),
                                                   first.parameterLength);
        }
        group.members.append(i);
        group.differences.append(differing);
    }
    if (!steps.finish()) {
        return std::nullopt;
    }
    return groups;
}
