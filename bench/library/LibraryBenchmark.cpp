// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Costs of the library model at the sizes a large collection reaches. Each measured operation has
// a baseline in the same run: copying the same records (for loading) or a plain pass over the same
// names and comments (for filtering and the similarity search).
#include "ParameterPass.h"
#include "library/LibraryViewFilter.h"
#include "library/RavloLibrary.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstring>
#include <map>

namespace {

constexpr int kParamBytes = 512;

const char* const kWords[] = {"Lead",  "Clean", "Crunch", "Big",  "Warm",   "Solo",  "Rhythm", "Ambient",
                              "Metal", "Blues", "Jazz",   "Fuzz", "Chorus", "Delay", "Tone",   "Drive"};
constexpr int kWordCount = sizeof(kWords) / sizeof(kWords[0]);

SPatch makeBlock(const QString& name, int sound)
{
    SPatch block;
    block.mrap = QByteArrayLiteral("MRAP");
    block.size = SPatch::kFixedSize + kParamBytes;
    block.name = name;
    block.data = QByteArray(kParamBytes, '\0');
    quint32 x = static_cast<quint32>(sound) * 2654435761u + 1u;
    for (int i = 0; i < kParamBytes; ++i) {
        x = x * 1103515245u + 12345u;
        block.data[i] = static_cast<char>(x >> 16);
    }
    block.length = block.size + 8;
    return block;
}

// n patches with mixed-case names and comments of a few words; every 50th shares its sound with
// the first patch.
const QList<RavloPatch>& patchesOf(int n)
{
    static std::map<int, QList<RavloPatch>> cache;
    auto [it, inserted] = cache.try_emplace(n);
    if (inserted) {
        SHeaderDesc header;
        header.tsrp = QByteArrayLiteral("TSRP");
        header.pm0 = QByteArrayLiteral("1.2.3");
        header.filler = QByteArray(16, '\0');
        it->second.reserve(n);
        for (int i = 0; i < n; ++i) {
            const QString name = QStringLiteral("%1 %2 %3")
                                     .arg(QLatin1String(kWords[i % kWordCount]),
                                          QLatin1String(kWords[(i / kWordCount) % kWordCount]))
                                     .arg(i);
            RavloPatch patch(makeBlock(name, i % 50 == 0 ? 0 : i), SUserIR::placeholder(), header);
            patch.comment = QStringLiteral("%1 sound, %2 and %3 for the %4 part")
                                .arg(QString::fromLatin1(kWords[(i * 7) % kWordCount]).toLower(),
                                     QLatin1String(kWords[(i * 3) % kWordCount]),
                                     QString::fromLatin1(kWords[(i * 5) % kWordCount]).toUpper(),
                                     QLatin1String(kWords[(i * 11) % kWordCount]));
            patch.guitar = i % 2 == 0;
            it->second.append(patch);
        }
    }
    return it->second;
}

// Loading one patch at a time, as the library storage does for a dropped or loaded patch.
void BM_AppendEach(benchmark::State& state)
{
    const QList<RavloPatch>& patches = patchesOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        RavloLibrary library;
        for (const RavloPatch& patch : patches) {
            library.append(patch, false, false, -1, std::nullopt);
        }
        benchmark::DoNotOptimize(library.count());
    }
    state.SetItemsProcessed(state.iterations() * patches.size());
}

// Loading the library document: every record is there, each append takes over its blocks.
void BM_AppendReplaceEach(benchmark::State& state)
{
    const QList<RavloPatch>& patches = patchesOf(static_cast<int>(state.range(0)));
    QList<RavloPatch> records;
    for (const RavloPatch& patch : patches) {
        RavloPatch record = patch;
        record.patchData.reset();
        record.userIRData.reset();
        record.headerData.reset();
        records.append(record);
    }
    for (auto _ : state) {
        RavloLibrary library(records, std::nullopt);
        for (const RavloPatch& patch : patches) {
            library.append(patch, false, true, -1, patch.id);
        }
        benchmark::DoNotOptimize(library.order().size());
    }
    state.SetItemsProcessed(state.iterations() * patches.size());
}

// Baseline: copying the same records into a list one at a time.
void BM_CopyEach(benchmark::State& state)
{
    const QList<RavloPatch>& patches = patchesOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QList<RavloPatch> copy;
        for (const RavloPatch& patch : patches) {
            copy.append(patch);
            copy.back().date += 1; // a real copy, not a shared one
        }
        benchmark::DoNotOptimize(copy.size());
    }
    state.SetItemsProcessed(state.iterations() * patches.size());
}

LibraryViewFilter keystrokeFilter(const char* name, const char* comment)
{
    LibraryViewFilter filter;
    filter.filterPatch.name = QString::fromLatin1(name);
    filter.filterPatch.comment = QString::fromLatin1(comment);
    return filter;
}

void BM_FilterNameAndComment(benchmark::State& state)
{
    const QList<RavloPatch>& patches = patchesOf(static_cast<int>(state.range(0)));
    const LibraryViewFilter filter = keystrokeFilter("lead", "sound lead");
    qsizetype shown = 0;
    for (auto _ : state) {
        shown = filter.filterIndexes(patches).size();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["shown"] = static_cast<double>(shown);
    state.SetItemsProcessed(state.iterations() * patches.size());
}

// What the library pane runs on a keystroke: the library's search index is already built.
void BM_FilterLibraryNameAndComment(benchmark::State& state)
{
    const QList<RavloPatch>& patches = patchesOf(static_cast<int>(state.range(0)));
    const RavloLibrary library(patches, std::nullopt);
    library.searchIndex();
    const LibraryViewFilter filter = keystrokeFilter("lead", "sound lead");
    qsizetype shown = 0;
    for (auto _ : state) {
        shown = filter.filterIndexes(library).size();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["shown"] = static_cast<double>(shown);
    state.SetItemsProcessed(state.iterations() * patches.size());
}

// A filter that every patch passes: the list of shown patches is as long as the library.
void BM_FilterEverythingShown(benchmark::State& state)
{
    const QList<RavloPatch>& patches = patchesOf(static_cast<int>(state.range(0)));
    const LibraryViewFilter filter = keystrokeFilter(" ", "");
    for (auto _ : state) {
        benchmark::DoNotOptimize(filter.filter(patches).size());
    }
    state.SetItemsProcessed(state.iterations() * patches.size());
}

// Baseline: the same substring searches over the same names and comments, case-sensitive and
// without mapping anything.
void BM_PlainPassNames(benchmark::State& state)
{
    const QList<RavloPatch>& patches = patchesOf(static_cast<int>(state.range(0)));
    const QString name = QStringLiteral("lead");
    const QString word1 = QStringLiteral("sound");
    const QString word2 = QStringLiteral("lead");
    for (auto _ : state) {
        qsizetype shown = 0;
        for (const RavloPatch& patch : patches) {
            if (patch.name.contains(name) && patch.comment.contains(word1) && patch.comment.contains(word2)) {
                ++shown;
            }
        }
        benchmark::DoNotOptimize(shown);
    }
    state.SetItemsProcessed(state.iterations() * patches.size());
}

void BM_FindSimilarPatches(benchmark::State& state)
{
    const QList<RavloPatch>& patches = patchesOf(static_cast<int>(state.range(0)));
    const RavloLibrary library(patches, std::nullopt);
    const PatchId first = patches.front().id;
    qsizetype similar = 0;
    for (auto _ : state) {
        similar = library.findSimilarPatches(first).count(true);
        benchmark::DoNotOptimize(similar);
    }
    state.counters["similar"] = static_cast<double>(similar);
    state.SetItemsProcessed(state.iterations() * patches.size());
}

// Baseline: one read of every byte the similarity search fingerprints.
void BM_PlainPassBlocks(benchmark::State& state)
{
    const QList<RavloPatch>& patches = patchesOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(foldParameterWords(patches));
    }
    state.SetItemsProcessed(state.iterations() * patches.size());
}

// What the similarity search must hand back beside its pass: a map with an entry for every patch
// (false for all but the similar ones), built here alone from the ids.
void BM_UncheckedMapOfEveryPatch(benchmark::State& state)
{
    const QList<RavloPatch>& patches = patchesOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MultiSelections map;
        map.multiSelections.reserve(patches.size());
        for (const RavloPatch& patch : patches) {
            map.multiSelections.insert(patch.id, false);
        }
        benchmark::DoNotOptimize(map.count(true));
    }
    state.SetItemsProcessed(state.iterations() * patches.size());
}

// One click of the sort button: by name A to Z, back to the saved order, Z to A, in turn.
void BM_SortClick(benchmark::State& state)
{
    RavloLibrary library(patchesOf(static_cast<int>(state.range(0))), std::nullopt);
    library.saveOrder();
    library.sort(); // the list is now its own, no longer shared with the source
    for (auto _ : state) {
        library.sort();
        benchmark::DoNotOptimize(library.patches().size());
    }
    state.SetItemsProcessed(state.iterations() * library.patches().size());
}

} // namespace

BENCHMARK(BM_CopyEach)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendEach)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendReplaceEach)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPassNames)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterNameAndComment)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterLibraryNameAndComment)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterEverythingShown)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPassBlocks)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindSimilarPatches)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UncheckedMapOfEveryPatch)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortClick)->Arg(100000)->Unit(benchmark::kMillisecond);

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
