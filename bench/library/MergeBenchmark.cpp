// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What merging two copies of a large library costs, beside reading one document in the same run:
// the window reads the document changed elsewhere and merges it with the library it holds over
// the base it holds (goal: at most 2x the read); git's merge driver reads all three documents,
// merges them and writes the result (goal: at most 4x the read). The copies are 100,000 patches
// that differ from the base in 1,000 records each: renames, comments, flags, a few deletes, new
// patches and moves.
#include "library/LibraryDocument.h"
#include "library/sync/LibraryMerge.h"
#include "library/sync/ParallelDocumentRead.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPatches = 100000;
constexpr int kChanged = 1000;

RavloPatch record(int i)
{
    RavloPatch patch;
    patch.id = 0x9E3779B97F4A7C15ULL * static_cast<quint64>(i + 1);
    patch.name = QStringLiteral("Patch %1 Lead").arg(i);
    patch.comment = i % 3 == 0 ? QStringLiteral("warm %1, for the verse").arg(i) : QString();
    patch.version = QStringLiteral("1.2.3");
    patch.date = 700000000.0 + i;
    patch.modified = i % 4 == 0 ? SyncMembers::kNever : 700000000.5 + i;
    patch.guitar = i % 2 == 0;
    patch.drive = i % 5 == 0;
    return patch;
}

struct Copies
{
    LibraryDocument base;
    LibraryDocument ours;
    LibraryDocument theirs;
    QByteArray baseText;
    QByteArray oursText;
    QByteArray theirsText;
};

// One copy's 1,000 changes, spread over the library from `offset` on.
void change(LibraryDocument& document, int offset, double when)
{
    const int step = kPatches / kChanged;
    QList<RavloPatch> added;
    for (int k = 0; k < kChanged; ++k) {
        const int i = (offset + k * step) % kPatches;
        RavloPatch& patch = document.patches[i];
        switch (k % 10) {
        case 0:
            document.deleted.record(patch.id, when);
            patch.empty = true; // removed below
            continue;
        case 1:
        case 2:
        case 3:
            patch.name += QStringLiteral(" v2");
            break;
        case 4:
        case 5:
            patch.comment = QStringLiteral("changed at %1").arg(k);
            break;
        case 6:
            patch.solo = !patch.solo;
            break;
        case 7:
            added.append(record(kPatches + offset + k));
            added.last().modified = when;
            continue;
        default:
            document.patches.move(i, (i + 37) % kPatches);
            continue;
        }
        patch.modified = when + k;
    }
    document.patches.removeIf([](const RavloPatch& p) { return p.empty; });
    document.patches.append(added);
}

const Copies& copies()
{
    static const Copies made = [] {
        Copies c;
        c.base.patches.reserve(kPatches);
        for (int i = 0; i < kPatches; ++i) {
            c.base.patches.append(record(i));
        }
        c.base.defaultPatch = c.base.patches.at(5).id;
        c.ours = c.base;
        c.theirs = c.base;
        change(c.ours, 3, 800000000.0);
        change(c.theirs, 51, 800000100.0);
        c.baseText = c.base.toJsonText();
        c.oursText = c.ours.toJsonText();
        c.theirsText = c.theirs.toJsonText();
        return c;
    }();
    return made;
}

// The baseline: reading one document.
void BM_ReadDocument(benchmark::State& state)
{
    const Copies& c = copies();
    for (auto _ : state) {
        std::optional<LibraryDocument> document = LibraryDocument::read(c.theirsText);
        benchmark::DoNotOptimize(document->patches.size());
    }
    state.SetBytesProcessed(state.iterations() * c.theirsText.size());
}

// The window: the changed document read, merged with the library and the base it holds.
void BM_WindowMerge(benchmark::State& state)
{
    const Copies& c = copies();
    for (auto _ : state) {
        std::optional<LibraryDocument> theirs = LibraryDocument::read(c.theirsText);
        LibraryMerge::Result result = LibraryMerge::merge(&c.base, c.ours, *theirs);
        benchmark::DoNotOptimize(result.merged.patches.size());
    }
}

// The merge alone, to see where the window's time goes.
void BM_MergeOnly(benchmark::State& state)
{
    const Copies& c = copies();
    for (auto _ : state) {
        LibraryMerge::Result result = LibraryMerge::merge(&c.base, c.ours, c.theirs);
        benchmark::DoNotOptimize(result.merged.patches.size());
    }
}

// git's merge driver as it runs: the three documents read (each on a thread of its own), merged,
// the result written out as text.
void BM_MergeDriver(benchmark::State& state)
{
    const Copies& c = copies();
    const std::vector<QByteArray> texts{c.baseText, c.oursText, c.theirsText};
    for (auto _ : state) {
        std::vector<ParallelDocumentRead::Read> read = ParallelDocumentRead::read(texts);
        LibraryMerge::Result result =
            LibraryMerge::merge(read[0].document, *read[1].document, *read[2].document);
        const QByteArray text = result.merged.toJsonText();
        benchmark::DoNotOptimize(text.size());
    }
}

// The same, one document after the other: what the driver's reads cost without their threads.
void BM_MergeDriverOneThread(benchmark::State& state)
{
    const Copies& c = copies();
    for (auto _ : state) {
        std::optional<LibraryDocument> base = LibraryDocument::read(c.baseText);
        std::optional<LibraryDocument> ours = LibraryDocument::read(c.oursText);
        std::optional<LibraryDocument> theirs = LibraryDocument::read(c.theirsText);
        LibraryMerge::Result result = LibraryMerge::merge(base, *ours, *theirs);
        const QByteArray text = result.merged.toJsonText();
        benchmark::DoNotOptimize(text.size());
    }
}

} // namespace

BENCHMARK(BM_ReadDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowMerge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeDriver)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MergeDriverOneThread)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
