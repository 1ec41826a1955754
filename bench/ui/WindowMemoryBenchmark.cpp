// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Run offscreen: QT_QPA_PLATFORM=offscreen bench_ui_memory
//
// The memory a main window holds for its library, settled: the window over an empty library is
// started and measured, closed, then the window over a library directory of N patches is started,
// left until every patch file has been read and given to the library, and measured. Counters:
//   heap_per_patch_bytes         heap in use (malloc's own count) beyond the empty window, per patch
//   rss_per_patch_bytes          resident memory beyond the empty window, per patch
//   file_per_patch_bytes         the size of the patch files on the disk, per patch
//   beyond_file_per_patch_bytes  heap_per_patch_bytes less file_per_patch_bytes
// With RAVLO_MEMORY_HOLD=1 the program ends at once after the first measure of the full window,
// without freeing anything, so that a heap profiler (scripts/memory-report runs heaptrack) reports
// what the settled window holds as memory left at the end.
#include "WindowBenchmarkMain.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "support/MemoryPreferencesStore.h"
#include "support/SyntheticLibrary.h"
#include "ui/window/ContentView.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <unistd.h>

namespace {

// Heap in use: small blocks handed out plus blocks mapped on their own.
double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

double residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

struct Footprint
{
    double heap = 0;
    double resident = 0;
};

// Starts a window over the library folder, waits until the library is complete and the window has
// answered every event, and measures with the window still open.
Footprint settledWindow(const QString& directory, int patches, bool hold)
{
    MemoryPreferencesStore store({{LibraryManagerPreferences::kLibraryDirectoryKey, directory}});
    LibraryManagerPreferences prefs(store);
    LibraryStorageManager storage(prefs, LocalFileSystem::shared());
    storage.setSavePeriod(std::chrono::seconds(60));
    RavloLibrary library;
    auto window = std::make_unique<ContentView>(library, storage);
    window->show();
    WindowBenchmark::spinUntil([&] { return !storage.loading() && library.patches().size() >= patches; });
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
    }
    // Memory freed by the load goes back, so what is left is what the window keeps.
    malloc_trim(0);
    const Footprint footprint{heapInUse(), residentBytes()};
    if (hold) {
        std::_Exit(0);
    }
    return footprint;
}

void WindowMemory(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    SavedSyntheticLibrary& saved = SavedSyntheticLibrary::of(count);
    double fileBytes = 0;
    for (const QString& path : saved.files) {
        if (QFileInfo(path).fileName().endsWith(QStringLiteral(".prst"))) {
            fileBytes += static_cast<double>(QFileInfo(path).size());
        }
    }
    const bool hold = qEnvironmentVariable("RAVLO_MEMORY_HOLD") == QStringLiteral("1");
    QTemporaryDir empty;
    Footprint before;
    Footprint after;
    for (auto _ : state) {
        before = settledWindow(empty.path(), 0, false);
        after = settledWindow(saved.directory, count, hold);
    }
    const double n = static_cast<double>(count);
    state.counters["heap_per_patch_bytes"] = (after.heap - before.heap) / n;
    state.counters["rss_per_patch_bytes"] = (after.resident - before.resident) / n;
    state.counters["file_per_patch_bytes"] = fileBytes / n;
    state.counters["beyond_file_per_patch_bytes"] = (after.heap - before.heap - fileBytes) / n;
}

BENCHMARK(WindowMemory)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return WindowBenchmark::run(argc, argv, true);
}
