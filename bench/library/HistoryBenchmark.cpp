// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What keeping a change in the history costs beside the change itself, on large libraries: a drop
// of one patch at the end and a delete of every patch, each measured alone (the baseline) and
// recorded as a step (snapshot, change, difference).
#include "library/RavloLibrary.h"
#include "library/history/LibrarySnapshot.h"
#include "library/history/RecordedLibraryStep.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <map>

namespace {

// Times two library changes, one append and one delete of all patches, with and without recording
// them as a history step. A flag chooses between the plain and the recorded path inside one shared
// function per change, so the two figures of a pair differ only by the recording work. The source
// patches come from a cache keyed by library size and are built before the timed loops start.
constexpr int kHistoryParamBytes = 512;

RavloPatch historyPatch(int n)
{
    SPatch block;
    block.mrap = QByteArrayLiteral("MRAP");
    block.size = SPatch::kFixedSize + kHistoryParamBytes;
    block.name = QStringLiteral("Patch %1").arg(n);
    block.data = QByteArray(kHistoryParamBytes, char(n));
    // The fill byte alone repeats every 256 patches, so the next two bytes of n go in front: n =
    // 70000 (0x011170) gives 0x11, 0x01, then 0x70 throughout.
    block.data[0] = char(n >> 8);
    block.data[1] = char(n >> 16);
    block.length = block.size + 8;
    SUserIR ir;
    SHeaderDesc header;
    header.tsrp = QByteArrayLiteral("TSRP");
    header.pm0 = QByteArrayLiteral("1.2.3");
    header.filler = QByteArray(16, '\0');
    return RavloPatch(block, ir, header);
}

const QList<RavloPatch>& historyPatches(int n)
{
    static std::map<int, QList<RavloPatch>> cache;
    // Only a new size gets filled; map nodes don't move, so references handed out earlier stay
    // valid when another size is added.
    auto [it, inserted] = cache.try_emplace(n);
    if (inserted) {
        for (int i = 0; i < n; ++i) {
            it->second.append(historyPatch(i));
        }
    }
    return it->second;
}

void dropOne(benchmark::State& state, bool recorded)
{
    const int n = int(state.range(0));
    RavloLibrary library(historyPatches(n), std::nullopt);
    library.saveOrder();
    // The cached patches use 0 to n - 1, so n + 1 gives a sound that none of them has.
    const RavloPatch extra = historyPatch(n + 1);
    for (auto _ : state) {
        state.PauseTiming();
        // Each round starts from the same library: the patch added is taken away again.
        if (library.patches().size() > n) {
            library.removePatchesAt({library.patches().size() - 1});
            library.saveOrder();
        }
        state.ResumeTiming();
        if (recorded) {
            // The snapshot has to come before the append, because the step is made from it and the
            // changed library.
            const LibrarySnapshot before = LibrarySnapshot::of(library);
            library.append(extra, false, false, -1, std::nullopt);
            library.saveOrder();
            benchmark::DoNotOptimize(
                RecordedLibraryStep::make(LibraryChangeKind::dropIntoLibrary, before, library));
        } else {
            library.append(extra, false, false, -1, std::nullopt);
            library.saveOrder();
        }
    }
}

void deleteAll(benchmark::State& state, bool recorded)
{
    const int n = int(state.range(0));
    QList<qsizetype> all;
    for (qsizetype i = 0; i < n; ++i) {
        all.append(i);
    }
    qint64 kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The delete empties the library, so each round needs a full one, built while the timer is
        // stopped.
        RavloLibrary library(historyPatches(n), std::nullopt);
        library.patches().at(0); // the list stays shared with the cache until the change
        state.ResumeTiming();
        if (recorded) {
            const LibrarySnapshot before = LibrarySnapshot::of(library);
            library.removePatchesAt(all);
            auto step = RecordedLibraryStep::make(LibraryChangeKind::deletePatches, before, library);
            // Read while the step still exists; the reset below runs with the timer stopped, so
            // freeing the step isn't measured.
            kept = step->keptBytes();
            state.PauseTiming();
            step.reset();
            state.ResumeTiming();
        } else {
            library.removePatchesAt(all);
        }
    }
    if (recorded) {
        // Uses the last round's figure: 5,120,000 bytes kept at n = 10000 would show as 512.
        state.counters["kept_bytes_per_patch"] = double(kept) / n;
    }
}

void BM_DropOneBaseline(benchmark::State& state)
{
    dropOne(state, false);
}
void BM_DropOneRecorded(benchmark::State& state)
{
    dropOne(state, true);
}
void BM_DeleteAllBaseline(benchmark::State& state)
{
    deleteAll(state, false);
}
void BM_DeleteAllRecorded(benchmark::State& state)
{
    deleteAll(state, true);
}

BENCHMARK(BM_DropOneBaseline)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DropOneRecorded)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteAllBaseline)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteAllRecorded)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Must precede the run, since it reads the benchmark flags, such as the filter, from the
    // command line.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
