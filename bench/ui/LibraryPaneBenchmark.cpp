// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Run offscreen: QT_QPA_PLATFORM=offscreen bench_ui_library
#include "WindowBenchmarkMain.h"
#include "content/RavloContent.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "support/LibraryBuilder.h"
#include "support/MemoryPreferencesStore.h"
#include "ui/collections/CollectionChooser.h"
#include "ui/collections/CollectionView.h"
#include "ui/detail/RavloPatchDetailView.h"
#include "ui/filter/LibraryViewFilterView.h"
#include "ui/library/LibraryListModel.h"
#include "ui/library/RavloLibraryView.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QListView>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Small patches without impulse responses, some flagged and commented as the filter sees them.
QList<RavloPatch> paneLibrary(int count)
{
    LibraryBuilder builder;
    builder.addSynthetic(count, 64, 0);
    for (qsizetype i = 0; i < builder.patches().size(); ++i) {
        RavloPatch& patch = builder.patches()[i];
        patch.guitar = i % 2 == 0;
        patch.clean = i % 3 == 0;
        patch.comment = i % 5 == 0 ? QStringLiteral("big warm lead") : QStringLiteral("rhythm");
    }
    return builder.patches();
}

// One window's library pane over a library of `count` patches, shown on the offscreen screen.
struct Pane
{
    explicit Pane(int count)
    {
        prefs.setLibraryDirectory(dir.path());
        storage = std::make_unique<LibraryStorageManager>(prefs, LocalFileSystem::shared());
        // Saves wait long enough never to run inside a measurement.
        storage->setSavePeriod(std::chrono::seconds(60));
        const QList<RavloPatch> patches = paneLibrary(count);
        library.replaceWith(RavloLibrary(patches, std::nullopt));
        content.createNew(patches.at(count / 2));
        view = std::make_unique<RavloLibraryView>(content, library, *storage);
        view->resize(1200, 800);
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get())) {
            qFatal("the pane did not come on screen");
        }
        QApplication::processEvents();
    }
    ~Pane()
    {
        view.reset();
        storage.reset();
    }

    QTemporaryDir dir;
    MemoryPreferencesStore store;
    LibraryManagerPreferences prefs{store};
    std::unique_ptr<LibraryStorageManager> storage;
    RavloLibrary library;
    RavloContent content;
    std::unique_ptr<RavloLibraryView> view;
};

// Baseline: the least any filter must do, one case-insensitive look at every name.
void BM_PlainPassOverNames(benchmark::State& state)
{
    // The same names made on their own, not taken from the patches, whose strings lie among their
    // blocks in memory.
    QStringList names;
    for (int i = 0; i < state.range(0); ++i) {
        names << QStringLiteral("Patch %1").arg(i + 1);
    }
    const QString needle = QStringLiteral("atch 12");
    for (auto _ : state) {
        int hits = 0;
        for (const QString& name : std::as_const(names)) {
            hits += name.contains(needle, Qt::CaseInsensitive) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
}

void BM_FilterKeystroke(benchmark::State& state)
{
    Pane pane(int(state.range(0)));
    auto* field = pane.view->filterView()->findChild<QLineEdit*>(QStringLiteral("filterName"));
    const QString texts[] = {QStringLiteral("atch 1"), QStringLiteral("atch 12")};
    int turn = 0;
    for (auto _ : state) {
        // One keystroke: the filter changes, the list is rebuilt and repainted.
        field->setText(texts[turn++ % 2]);
        pane.view->listView()->viewport()->repaint();
        QApplication::processEvents();
    }
    state.counters["shown"] = pane.view->listModel()->rowCount();
}

void BM_SelectRow(benchmark::State& state)
{
    Pane pane(int(state.range(0)));
    QListView* list = pane.view->listView();
    const int rows[] = {3, int(state.range(0)) / 2};
    int turn = 0;
    for (auto _ : state) {
        list->selectionModel()->setCurrentIndex(pane.view->listModel()->index(rows[turn++ % 2]),
                                                QItemSelectionModel::ClearAndSelect);
        list->viewport()->repaint();
        QApplication::processEvents();
    }
}

void BM_EditName(benchmark::State& state)
{
    Pane pane(int(state.range(0)));
    const int row = int(state.range(0)) / 2; // the patch that fills the content too
    pane.view->listView()->selectionModel()->setCurrentIndex(pane.view->listModel()->index(row),
                                                             QItemSelectionModel::ClearAndSelect);
    QApplication::processEvents();
    auto* name = pane.view->detailView()->findChild<QLineEdit*>(QStringLiteral("nameField"));
    name->setFocus();
    name->end(false);
    int turn = 0;
    for (auto _ : state) {
        // One keystroke into the name: library, list row, 99 content slots, a save scheduled.
        QTest::keyClick(name, turn++ % 2 == 0 ? Qt::Key_X : Qt::Key_Backspace);
        pane.view->listView()->viewport()->repaint();
        QApplication::processEvents();
    }
}

// Two collections of 500 patches spread over the library (every 200th patch, one from the start,
// one from an offset), as the player's setlists would pick them.
void addSetlists(Pane& pane, quint64& first, quint64& second)
{
    PatchCollections collections;
    QList<PatchId> a;
    QList<PatchId> b;
    const QList<RavloPatch>& patches = pane.library.patches();
    for (qsizetype i = 0; i + 100 < patches.size() && a.size() < 500; i += 200) {
        a.append(patches.at(i).id);
        b.append(patches.at(i + 100).id);
    }
    collections.add(QStringLiteral("Saturday"), 1, &first);
    collections.add(QStringLiteral("Sunday"), 1, &second);
    collections.insertPatches(first, a, -1, 1);
    collections.insertPatches(second, b, -1, 1);
    pane.library.setCollections(collections);
    QApplication::processEvents();
}

// Switching the list from one collection of 500 to another, with the repaint.
void BM_SwitchCollection(benchmark::State& state)
{
    Pane pane(int(state.range(0)));
    quint64 first = 0;
    quint64 second = 0;
    addSetlists(pane, first, second);
    CollectionChooser& chooser = *pane.view->collectionView()->chooser();
    int turn = 0;
    for (auto _ : state) {
        chooser.choose(turn++ % 2 == 0 ? first : second);
        pane.view->listView()->viewport()->repaint();
        QApplication::processEvents();
    }
    state.counters["shown"] = pane.view->listModel()->rowCount();
}

// A filter keystroke while a collection of 500 is shown.
void BM_FilterKeystrokeInCollection(benchmark::State& state)
{
    Pane pane(int(state.range(0)));
    quint64 first = 0;
    quint64 second = 0;
    addSetlists(pane, first, second);
    pane.view->collectionView()->chooser()->choose(first);
    auto* field = pane.view->filterView()->findChild<QLineEdit*>(QStringLiteral("filterName"));
    const QString texts[] = {QStringLiteral("atch 1"), QStringLiteral("atch 12")};
    int turn = 0;
    for (auto _ : state) {
        field->setText(texts[turn++ % 2]);
        pane.view->listView()->viewport()->repaint();
        QApplication::processEvents();
    }
    state.counters["shown"] = pane.view->listModel()->rowCount();
}

BENCHMARK(BM_PlainPassOverNames)->Arg(10000)->Unit(benchmark::kMicrosecond);
// The filter's own time on the whole list: the baseline of the collection benchmarks.
BENCHMARK(BM_FilterKeystroke)->Name("BM_FilterKeystroke/whole")->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchCollection)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterKeystrokeInCollection)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterKeystroke)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectRow)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditName)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return WindowBenchmark::run(argc, argv, false);
}
