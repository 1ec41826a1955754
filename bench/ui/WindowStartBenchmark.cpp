// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Run offscreen: QT_QPA_PLATFORM=offscreen bench_ui_window_start
//
// A main window started over a library directory of 0 / 10,000 / 100,000 patches, as at the
// application's start. Each iteration reports, from the window's creation:
//   paint_ms     the library list's first paint showing the library's rows
//   filter_ms    a keystroke in the name filter answered: the list shows the matching rows, painted
//   complete_ms  every patch file read and given to the library
// The time of an iteration is complete_ms. Baselines in the same run: the same with an empty
// library (WindowStart/0), and ReadRaw/N: reading the document and every patch file with QFile.
#include "WindowBenchmarkMain.h"
#include "format/Diagnostics.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "support/MemoryPreferencesStore.h"
#include "support/SyntheticLibrary.h"
#include "ui/library/RavloLibraryView.h"
#include "ui/window/ContentView.h"
#include "ui/window/LibraryContentMainView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

// Counts the paints of the list's viewport.
class PaintWatch : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

void WindowStart(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    SavedSyntheticLibrary& saved = SavedSyntheticLibrary::of(count);
    double paintMs = 0;
    double filterMs = 0;
    double completeMs = 0;
    for (auto _ : state) {
        MemoryPreferencesStore store({{LibraryManagerPreferences::kLibraryDirectoryKey, saved.directory}});
        LibraryManagerPreferences prefs(store);
        LibraryStorageManager storage(prefs, LocalFileSystem::shared());
        storage.setSavePeriod(std::chrono::seconds(60));
        RavloLibrary library;

        QElapsedTimer clock;
        clock.start();
        auto* window = new ContentView(library, storage);
        QListView* list = window->mainView()->libraryPane()->listView();
        PaintWatch watch;
        list->viewport()->installEventFilter(&watch);
        window->show();
        const int rows = count == 0 ? 1 : count; // the empty library shows its placeholder
        // Shown with the library's rows, painted.
        if (!WindowBenchmark::spinUntil(
                [&] { return list->model()->rowCount() == rows && watch.paints > 0; })) {
            state.SkipWithError("the window never showed the library");
            delete window;
            break;
        }
        const int paintsBefore = watch.paints;
        const double paint = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        // One keystroke in the name filter: "Patch 7" keeps a tenth of the rows or so.
        auto* name = window->findChild<QLineEdit*>(QStringLiteral("filterName"));
        name->setText(QStringLiteral("Patch 7"));
        WindowBenchmark::spinUntil(
            [&] { return (count == 0 || list->model()->rowCount() < rows) && watch.paints > paintsBefore; });
        const double filter = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        WindowBenchmark::spinUntil([&] { return !storage.loading(); });
        const double complete = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        state.SetIterationTime(complete / 1e3);
        paintMs += paint;
        filterMs += filter;
        completeMs += complete;
        delete window;
        QApplication::processEvents();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["paint_ms"] = paintMs / n;
    state.counters["filter_ms"] = filterMs / n;
    state.counters["complete_ms"] = completeMs / n;
}

void ReadRaw(benchmark::State& state)
{
    SavedSyntheticLibrary& saved = SavedSyntheticLibrary::of(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        qint64 total = 0;
        for (const QString& path : saved.files) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                total += file.readAll().size();
            }
        }
        benchmark::DoNotOptimize(total);
    }
}

BENCHMARK(WindowStart)
    ->Arg(0)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(ReadRaw)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return WindowBenchmark::run(argc, argv, true);
}
