// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/duplicates/DuplicateFinder.h"

#include "library/duplicates/PatchSound.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace {

constexpr quint64 kMul = 0x9E3779B97F4A7C15ull;
constexpr quint64 kMul2 = 0xC2B2AE3D27D4EB4Full;

inline quint64 mix(quint64 h)
{
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return h;
}

inline quint64 loadWord(const char* p)
{
    quint64 w;
    std::memcpy(&w, p, 8);
    return w;
}

// A fast hash of a byte run for bucketing; equal hashes are always confirmed by the bytes. Each
// 8-byte word is multiplied by a weight of its own position and the products summed, so no word
// waits on the one before and the hash runs at the speed of reading the memory; swapping or
// changing words changes the sum (unlike an XOR of the words), and the mix at the end spreads it.
quint64 hashBytes(QByteArrayView bytes, quint64 seed)
{
    const char* p = bytes.data();
    const qsizetype n = bytes.size();
    quint64 a = seed;
    quint64 b = 0;
    quint64 weightA = kMul | 1;
    quint64 weightB = kMul2 | 1;
    constexpr quint64 kStep = 0xA0761D6478BD642Full;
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

} // namespace

std::optional<QList<DuplicateGroup>> DuplicateFinder::find(const QList<RavloPatch>& patches, int percent,
                                                           const Progress& progress)
{
    percent = std::clamp(percent, 0, kMaxPercent);
    const qsizetype n = patches.size();
    // Work units: hashing every patch, then (for near-duplicates) the segments of every sound.
    Steps steps(progress, percent > 0 ? 2 * static_cast<qint64>(n) : static_cast<qint64>(n));

    // 1. The sounds, keyed by a hash of all their bytes.
    // The near-duplicate stage reads the sounds of every class often and keeps them at hand; the
    // search for identical sounds only takes them again from the patches that share a hash.
    const bool keepSounds = percent > 0;
    std::vector<PatchSound> sounds(keepSounds ? static_cast<size_t>(n) : 0);
    std::vector<quint64> impulseHash(keepSounds ? static_cast<size_t>(n) : 0, 0);
    const auto soundAt = [&](qsizetype i) {
        return keepSounds ? sounds[static_cast<size_t>(i)] : *PatchSound::of(patches.at(i));
    };
    // Hash and position packed into one word (the hash's high bits above the position), so the
    // sort moves half the memory; hashes equal in their kept bits only cost a comparison more.
    const int positionBits = std::max(1, static_cast<int>(std::bit_width(static_cast<quint64>(n))));
    const quint64 positionMask = (quint64{1} << positionBits) - 1;
    std::vector<quint64> byHash;
    byHash.reserve(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
        if (const std::optional<PatchSound> sound = PatchSound::of(patches.at(i))) {
            const quint64 ir = sound->irSize == 0 ? 0 : hashBytes(sound->impulse, sound->irSize);
            if (keepSounds) {
                sounds[static_cast<size_t>(i)] = *sound;
                impulseHash[static_cast<size_t>(i)] = ir;
            }
            byHash.push_back((hashBytes(sound->parameters, ir) << positionBits) | static_cast<quint64>(i));
        }
        if (!steps.advance()) {
            return std::nullopt;
        }
    }
    sortWords(byHash);

    // 2. Classes of identical sounds: within one hash, the bytes decide. The class of a patch is
    // numbered in the order of its first member; classRep holds that first member.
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
            const PatchSound sound = soundAt(item);
            for (size_t c = firstClass; c < classRep.size() && found < 0; ++c) {
                if (soundAt(classRep[c]) == sound) {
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
    if (percent > 0) {
        std::vector<Keyed> bySegment;
        for (qsizetype c = 0; c < classes; ++c) {
            const qint32 rep = classRep[static_cast<size_t>(c)];
            const PatchSound& sound = sounds[static_cast<size_t>(rep)];
            const qsizetype length = sound.parameters.size();
            const qsizetype k = PatchSound::allowedDifferences(length, percent);
            if (k > 0) {
                const qsizetype segments = k + 1;
                const quint64 base =
                    mix(impulseHash[static_cast<size_t>(rep)] ^ (static_cast<quint64>(length) << 20));
                for (qsizetype s = 0; s < segments; ++s) {
                    const qsizetype from = s * length / segments;
                    const qsizetype to = (s + 1) * length / segments;
                    const quint64 key =
                        hashBytes(sound.parameters.sliced(from, to - from), base + static_cast<quint64>(s));
                    bySegment.push_back(Keyed{key, static_cast<qint32>(c)});
                }
            }
            if (!steps.advance()) {
                return std::nullopt;
            }
        }
        std::sort(bySegment.begin(), bySegment.end());
        const auto near = [&](qint32 a, qint32 b) {
            const PatchSound& sa = sounds[static_cast<size_t>(classRep[static_cast<size_t>(a)])];
            const PatchSound& sb = sounds[static_cast<size_t>(classRep[static_cast<size_t>(b)])];
            if (sa.parameters.size() != sb.parameters.size() || !sa.sameImpulse(sb)) {
                return false;
            }
            const qsizetype limit = PatchSound::allowedDifferences(sa.parameters.size(), percent);
            return PatchSound::differingBytes(sa.parameters, sb.parameters, limit) <= limit;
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
                            if (near(c, other)) {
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
            const PatchSound first = soundAt(group.members.front());
            const PatchSound mine = soundAt(i);
            differing =
                PatchSound::differingBytes(mine.parameters, first.parameters, first.parameters.size());
        }
        group.members.append(i);
        group.differences.append(differing);
    }
    if (!steps.finish()) {
        return std::nullopt;
    }
    return groups;
}
