// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Run offscreen: QT_QPA_PLATFORM=offscreen bench_ui_bulk
//
// Many patches deleted at once in a main window, against that window's own start over the same
// library (the library complete: every patch file read), measured in the same iteration on a
// fresh copy of the library folder:
//   BulkDelete/20000     5,000 checked patches (500 runs of 10 rows) deleted, then the delete
//                        taken back and made again
//   BulkDelete/100000    Select All + Delete of every patch, taken back and made again
// Counters: start_ms (the baseline), delete_ms, undo_ms, redo_ms, each until the saves are on disk,
// and delete_x = delete_ms / start_ms. The time of an iteration is delete_ms.
// RemoveRaw/N: the floor of the same delete, unlinking the same patch files of a fresh copy and
// one syncfs (on a disk mounted with discard, each unlink waits for the device).
#include "WindowBenchmarkMain.h"
#include "format/Diagnostics.h"
#include "library/MultiSelections.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "support/MemoryPreferencesStore.h"
#include "support/SyntheticLibrary.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/library/RavloLibraryView.h"
#include "ui/platform/FlagAlert.h"
#include "ui/window/ContentView.h"
#include "ui/window/LibraryContentMainView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool copyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to)) {
        return false;
    }
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files | QDir::Hidden)) {
        if (!QFile::copy(entry.filePath(), to + QLatin1Char('/') + entry.fileName())) {
            return false;
        }
    }
    return true;
}

// A fresh copy of the saved library's folder in `scratch`; empty when it cannot be made.
QString freshCopy(const SavedSyntheticLibrary& saved, const QTemporaryDir& scratch)
{
    const QString folder = scratch.path() + QStringLiteral("/library");
    return copyFolder(saved.directory, folder) ? folder : QString();
}

double msSince(const QElapsedTimer& clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

void BulkDelete(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const bool everything = count >= 100000;
    SavedSyntheticLibrary& saved = SavedSyntheticLibrary::of(count);
    double startMs = 0;
    double deleteMs = 0;
    double undoMs = 0;
    double redoMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir scratch;
        const QString folder = freshCopy(saved, scratch);
        if (folder.isEmpty()) {
            state.SkipWithError("cannot copy the library folder");
            break;
        }
        MemoryPreferencesStore store({{LibraryManagerPreferences::kLibraryDirectoryKey, folder}});
        LibraryManagerPreferences prefs(store);
        LibraryStorageManager storage(prefs, LocalFileSystem::shared());
        storage.setSavePeriod(std::chrono::seconds(60));
        RavloLibrary library;
        state.ResumeTiming();

        QElapsedTimer clock;
        clock.start();
        auto* window = new ContentView(library, storage);
        QListView* list = window->mainView()->libraryPane()->listView();
        window->show();
        if (!WindowBenchmark::spinUntil(
                [&] { return list->model()->rowCount() == count && !storage.loading(); })) {
            state.SkipWithError("the window never loaded the library");
            delete window;
            break;
        }
        const double start = msSince(clock);

        library.setIsMultiSel(true);
        MultiSelections checks;
        for (int i = 0; i < count; ++i) {
            if (everything || (i / 10) % 4 == 1) {
                checks.set(library.patches().at(i).id, true);
            }
        }
        library.setMultiSelections(checks);
        QApplication::processEvents();
        const int left = everything ? 1 : count - count / 4; // the placeholder once all went

        clock.restart();
        library.setDeleteConfirm(true);
        window->mainView()->libraryPane()->deleteConfirmation()->press(QStringLiteral("Yes"));
        storage.waitForPendingSaves();
        WindowBenchmark::spinUntil([&] { return list->model()->rowCount() == left; });
        const double deleted = msSince(clock);

        LibraryUndoStack& history = LibraryUndoStack::of(library, storage);
        clock.restart();
        history.undo();
        storage.waitForPendingSaves();
        WindowBenchmark::spinUntil([&] { return list->model()->rowCount() == count; });
        const double undone = msSince(clock);

        clock.restart();
        history.redo();
        storage.waitForPendingSaves();
        WindowBenchmark::spinUntil([&] { return list->model()->rowCount() == left; });
        const double redone = msSince(clock);

        state.SetIterationTime(deleted / 1e3);
        startMs += start;
        deleteMs += deleted;
        undoMs += undone;
        redoMs += redone;
        state.PauseTiming();
        delete window;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["start_ms"] = startMs / n;
    state.counters["delete_ms"] = deleteMs / n;
    state.counters["undo_ms"] = undoMs / n;
    state.counters["redo_ms"] = redoMs / n;
    state.counters["delete_x"] = deleteMs / startMs;
    state.counters["undo_x"] = undoMs / startMs;
    state.counters["redo_x"] = redoMs / startMs;
}

void RemoveRaw(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const bool everything = count >= 100000;
    SavedSyntheticLibrary& saved = SavedSyntheticLibrary::of(count);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir scratch;
        const QString folder = freshCopy(saved, scratch);
        if (folder.isEmpty()) {
            state.SkipWithError("cannot copy the library folder");
            break;
        }
        QStringList doomed;
        for (int i = 0; i < count; ++i) {
            if (everything || (i / 10) % 4 == 1) {
                const RavloPatch& patch = saved.document.patches.at(i);
                doomed.append(folder + QLatin1Char('/') +
                              LibraryStorageManager::patchFileName(patch.id, patch.name));
            }
        }
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        for (const QString& path : doomed) {
            ::unlink(QFile::encodeName(path).constData());
        }
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        ::syncfs(fd);
        ::close(fd);
        state.SetIterationTime(msSince(clock) / 1e3);
    }
}

BENCHMARK(BulkDelete)->Arg(20000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RemoveRaw)->Arg(20000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return WindowBenchmark::run(argc, argv, true);
}
