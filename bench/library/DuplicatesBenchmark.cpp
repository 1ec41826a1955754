// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The library-wide duplicates search at 100,000 patches, beside one plain pass over every
// parameter byte of the same patches. The library is shaped as players' libraries are: a few
// hundred base sounds, each kept again under other names and in variants with a few bytes edited,
// plus unrelated sounds. The memory the search allocates beyond the patches themselves is counted
// through the global allocation functions and set beside the parameter bytes.
#include "ParameterPass.h"
#include "library/RavloPatch.h"
#include "library/duplicates/DuplicateFinder.h"
#include "library/duplicates/SoundHashMemo.h"

#include <QCoreApplication>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <new>

namespace {

std::atomic<std::size_t> g_live{0};
std::atomic<std::size_t> g_peak{0};

void* countedAllocation(std::size_t size)
{
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    const std::size_t live = g_live.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
    std::size_t peak = g_peak.load();
    while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
    }
    return p;
}

void countedRelease(void* p) noexcept
{
    if (p != nullptr) {
        g_live.fetch_sub(malloc_usable_size(p));
        std::free(p);
    }
}

} // namespace

void* operator new(std::size_t size)
{
    return countedAllocation(size);
}
void* operator new[](std::size_t size)
{
    return countedAllocation(size);
}
void operator delete(void* p) noexcept
{
    countedRelease(p);
}
void operator delete[](void* p) noexcept
{
    countedRelease(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    countedRelease(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    countedRelease(p);
}

namespace {

constexpr int kParamBytes = 512;
constexpr int kBases = 300;

unsigned nextRandom(unsigned& state)
{
    state = state * 1103515245u + 12345u;
    return state >> 8;
}

QByteArray randomBytes(unsigned& state)
{
    QByteArray out(kParamBytes, '\0');
    for (int i = 0; i < kParamBytes; ++i) {
        out[i] = static_cast<char>(nextRandom(state));
    }
    return out;
}

RavloPatch patchOf(const QString& name, const QByteArray& params)
{
    SPatch block;
    block.mrap = QByteArrayLiteral("MRAP");
    block.size = SPatch::kFixedSize + kParamBytes;
    block.name = name;
    block.data = params;
    block.length = block.size + 8;
    SHeaderDesc header;
    header.tsrp = QByteArrayLiteral("TSRP");
    header.pm0 = QByteArrayLiteral("1.2.3");
    header.filler = QByteArray(16, '\0');
    return RavloPatch(block, SUserIR::placeholder(), header);
}

// 20 % unrelated sounds, 30 % copies of a base or of one of its variants under another name, 50 %
// variants with 1 to 6 bytes of such a sound edited. A copy made in the program shares the bytes
// of what it copies; a library read from its directory has every patch in a buffer of its own,
// the shape `ownBuffers` gives (the same bytes). Each is built when first asked for; the benchmarks
// of one shape run together, baseline first, so that a figure and its baseline meet the same
// memory (the shared shape's before the other library exists).
const QList<RavloPatch>& library(int n, bool ownBuffers = false)
{
    static QList<RavloPatch> shared;
    static QList<RavloPatch> own;
    QList<RavloPatch>& patches = ownBuffers ? own : shared;
    if (patches.size() == n) {
        return patches;
    }
    unsigned state = 7;
    std::vector<QList<QByteArray>> families(kBases);
    for (auto& family : families) {
        family.append(randomBytes(state));
    }
    patches.clear();
    patches.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QString name = QStringLiteral("Sound %1").arg(i);
        const unsigned roll = nextRandom(state) % 10;
        if (roll < 2) {
            patches.append(patchOf(name, randomBytes(state)));
            continue;
        }
        QList<QByteArray>& family = families[nextRandom(state) % kBases];
        QByteArray sound = family.at(static_cast<qsizetype>(nextRandom(state) % family.size()));
        if (roll >= 5) {
            const int edits = 1 + static_cast<int>(nextRandom(state) % 6);
            for (int e = 0; e < edits; ++e) {
                const int at = static_cast<int>(nextRandom(state) % kParamBytes);
                sound[at] = static_cast<char>(sound[at] + 1 + static_cast<int>(nextRandom(state) % 250));
            }
            family.append(sound);
        }
        patches.append(patchOf(name, ownBuffers ? QByteArray(sound.constData(), sound.size()) : sound));
    }
    return patches;
}

// Baseline: one read of every parameter byte. Arguments: patches, and 1 when every patch has a
// buffer of its own.
void BM_OnePassParameters(benchmark::State& state)
{
    const QList<RavloPatch>& patches = library(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(foldParameterWords(patches));
    }
    state.SetBytesProcessed(state.iterations() * patches.size() * kParamBytes);
}

// Arguments: patches, percent, and 1 when every patch has a buffer of its own.
void BM_DuplicateGroups(benchmark::State& state)
{
    const QList<RavloPatch>& patches = library(static_cast<int>(state.range(0)), state.range(2) != 0);
    const int percent = static_cast<int>(state.range(1));
    qsizetype groups = 0;
    qsizetype members = 0;
    std::size_t extra = 0;
    for (auto _ : state) {
        const std::size_t before = g_live.load();
        g_peak.store(before);
        const auto found = DuplicateFinder::find(patches, percent);
        extra = std::max(extra, g_peak.load() - before);
        groups = found->size();
        members = 0;
        for (const DuplicateGroup& g : *found) {
            members += g.members.size();
        }
        benchmark::DoNotOptimize(groups);
    }
    state.counters["groups"] = static_cast<double>(groups);
    state.counters["members"] = static_cast<double>(members);
    // The search's own memory at its peak, against the parameter bytes of the library.
    state.counters["memory_ratio"] =
        static_cast<double>(extra) / (static_cast<double>(patches.size()) * kParamBytes);
    state.SetBytesProcessed(state.iterations() * patches.size() * kParamBytes);
}

// A search with the hashes the library kept from an earlier search (or from filling them as the
// library came in): only what changed is hashed again, and kept sounds the search before found
// identical are not compared again (`compared` counts the pairs still compared: sounds that only
// share a hash). Arguments as for BM_DuplicateGroups.
void BM_DuplicateGroupsWithKeptHashes(benchmark::State& state)
{
    const QList<RavloPatch>& patches = library(static_cast<int>(state.range(0)), state.range(2) != 0);
    const int percent = static_cast<int>(state.range(1));
    SoundHashMemo memo;
    const std::size_t empty = g_live.load();
    DuplicateFinder::find(patches, percent, {}, &memo);
    const std::size_t kept = g_live.load() - empty;
    qsizetype groups = 0;
    std::size_t extra = 0;
    for (auto _ : state) {
        const std::size_t before = g_live.load();
        g_peak.store(before);
        const auto found = DuplicateFinder::find(patches, percent, {}, &memo);
        extra = std::max(extra, g_peak.load() - before);
        groups = found->size();
        benchmark::DoNotOptimize(groups);
    }
    state.counters["groups"] = static_cast<double>(groups);
    state.counters["hashed"] = static_cast<double>(memo.hashedInPass());
    state.counters["compared"] = static_cast<double>(memo.comparedInPass());
    const double parameterBytes = static_cast<double>(patches.size()) * kParamBytes;
    state.counters["memory_ratio"] = static_cast<double>(extra) / parameterBytes;
    // What the kept hashes themselves hold between searches (the bytes they refer to are the
    // library's own).
    state.counters["kept_ratio"] = static_cast<double>(kept) / parameterBytes;
    state.SetBytesProcessed(state.iterations() * patches.size() * kParamBytes);
}

} // namespace

// Each shape's baseline, then the searches over the same library.
BENCHMARK(BM_OnePassParameters)->Args({100000, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuplicateGroups)->Args({100000, 0, 0})->Args({100000, 2, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuplicateGroupsWithKeptHashes)
    ->Args({100000, 0, 0})
    ->Args({100000, 2, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnePassParameters)->Args({100000, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuplicateGroups)->Args({100000, 0, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuplicateGroupsWithKeptHashes)->Args({100000, 0, 1})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
