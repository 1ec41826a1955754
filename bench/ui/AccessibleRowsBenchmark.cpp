// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Run offscreen: QT_QPA_PLATFORM=offscreen bench_ui_accessible
//
// Every row of a list read as a screen reader reads it: the accessibility bridge asks the list's
// accessible interface for each row's cell and the cell for its name, role and state, which is what
// the AT-SPI bridge answers over D-Bus from. Two lists are measured the same way in the same run:
//   WindowRows/N  the main window over a library directory of N patches, from the window's creation
//                 until every row of its library list has been read
//   BareList/N    a bare QListView (rows of one height) over a QStringListModel of N strings, from
//                 its creation until every row has been read
// Counters: start_ms (the list shows every row), read_ms (every row read after that); the time of
// an iteration is their sum.
#include "WindowBenchmarkMain.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "support/MemoryPreferencesStore.h"
#include "support/SyntheticLibrary.h"
#include "ui/library/RavloLibraryView.h"
#include "ui/window/ContentView.h"
#include "ui/window/LibraryContentMainView.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QElapsedTimer>
#include <QListView>
#include <QStringListModel>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

double msSince(const QElapsedTimer& clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Reads every row of the list through its accessible interface; the number of characters read,
// or -1 when a row had no cell or no name.
qint64 readEveryRow(QListView* list)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
    if (table == nullptr) {
        return -1;
    }
    const int rows = list->model()->rowCount();
    if (table->childCount() < rows) {
        return -1;
    }
    qint64 characters = 0;
    for (int row = 0; row < rows; ++row) {
        QAccessibleInterface* cell = table->child(row);
        if (cell == nullptr) {
            return -1;
        }
        const QString name = cell->text(QAccessible::Name);
        if (name.isEmpty()) {
            return -1;
        }
        characters += name.size();
        benchmark::DoNotOptimize(cell->role());
        benchmark::DoNotOptimize(cell->state());
    }
    return characters;
}

struct Measure
{
    double start = 0;
    double read = 0;
    qint64 characters = 0;
};

// Reads every row of a shown list, the clock running since the list's creation.
bool finish(benchmark::State& state, QListView* list, int rows, const QElapsedTimer& clock, Measure& sum)
{
    if (!WindowBenchmark::spinUntil([&] { return list->model()->rowCount() == rows && list->isVisible(); })) {
        state.SkipWithError("the list never showed every row");
        return false;
    }
    const double start = msSince(clock);
    const qint64 characters = readEveryRow(list);
    const double read = msSince(clock) - start;
    if (characters < 0) {
        state.SkipWithError("a row could not be read");
        return false;
    }
    state.SetIterationTime((start + read) / 1e3);
    sum.start += start;
    sum.read += read;
    sum.characters = characters;
    return true;
}

void report(benchmark::State& state, const Measure& sum)
{
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["start_ms"] = sum.start / n;
    state.counters["read_ms"] = sum.read / n;
    state.counters["characters"] = static_cast<double>(sum.characters);
}

void WindowRows(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    SavedSyntheticLibrary& saved = SavedSyntheticLibrary::of(count);
    Measure sum;
    for (auto _ : state) {
        MemoryPreferencesStore store({{LibraryManagerPreferences::kLibraryDirectoryKey, saved.directory}});
        LibraryManagerPreferences prefs(store);
        LibraryStorageManager storage(prefs, LocalFileSystem::shared());
        storage.setSavePeriod(std::chrono::seconds(60));
        RavloLibrary library;
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<ContentView> window = std::make_unique<ContentView>(library, storage);
        QListView* list = window->mainView()->libraryPane()->listView();
        window->show();
        if (!finish(state, list, count, clock, sum)) {
            break;
        }
        // The rest of the library comes in the background; the window goes once it has.
        WindowBenchmark::spinUntil([&] { return !storage.loading(); });
        window.reset();
        QApplication::processEvents();
    }
    report(state, sum);
}

void BareList(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    QStringList names;
    names.reserve(count);
    for (int i = 1; i <= count; ++i) {
        names.append(QStringLiteral("Patch %1").arg(i));
    }
    Measure sum;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QStringListModel model(names);
        auto list = std::make_unique<QListView>();
        // Rows of one height, as the window's list has: the view lays out no row it does not show.
        list->setUniformItemSizes(true);
        list->setModel(&model);
        list->resize(400, 600);
        list->show();
        if (!finish(state, list.get(), count, clock, sum)) {
            break;
        }
        list.reset();
        QApplication::processEvents();
    }
    report(state, sum);
}

BENCHMARK(WindowRows)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BareList)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return WindowBenchmark::run(argc, argv, true);
}
