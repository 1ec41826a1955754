// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What `ravlo-prst library list` costs, beside reading the library document in the same run:
//   List/N          the storage started over the directory, the document read, one line per
//                   patch formatted as the tool prints them
//   ReadDocument/N  the document's bytes read with QFile and decoded (the least a listing needs)
//   ListCheck/N     the same listing with --check: every patch file read and verified
//   ReadRaw/N       the document and every patch file read with QFile
#include "format/Diagnostics.h"
#include "library/LibraryDocument.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "support/MemoryPreferencesStore.h"
#include "support/SyntheticLibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

// The tool's lines: id, version, flags, name.
qsizetype formatLines(const LibraryDocument& document)
{
    QString out;
    for (const RavloPatch& patch : document.patches) {
        out += QStringLiteral("%1  %2  %3  %4\n")
                   .arg(QString::number(patch.id), patch.version,
                        patch.guitar ? QStringLiteral("guitar") : QStringLiteral("-"), patch.name);
    }
    return out.size();
}

void List(benchmark::State& state)
{
    SavedSyntheticLibrary& listed = SavedSyntheticLibrary::of(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MemoryPreferencesStore store({{LibraryManagerPreferences::kLibraryDirectoryKey, listed.directory}});
        LibraryManagerPreferences prefs(store);
        LibraryStorageManager storage(prefs, LocalFileSystem::shared());
        const auto document = storage.readDocument();
        if (!document) {
            state.SkipWithError("no document");
            break;
        }
        benchmark::DoNotOptimize(formatLines(*document));
    }
}

void ListCheck(benchmark::State& state)
{
    SavedSyntheticLibrary& listed = SavedSyntheticLibrary::of(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MemoryPreferencesStore store({{LibraryManagerPreferences::kLibraryDirectoryKey, listed.directory}});
        LibraryManagerPreferences prefs(store);
        LibraryStorageManager storage(prefs, LocalFileSystem::shared());
        const auto library = storage.decodeLibrary();
        if (!library || !storage.unreadablePatches().isEmpty()) {
            state.SkipWithError("the library did not load");
            break;
        }
        benchmark::DoNotOptimize(formatLines(library->document()));
    }
}

void ReadDocument(benchmark::State& state)
{
    SavedSyntheticLibrary& listed = SavedSyntheticLibrary::of(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QFile file(listed.files.constFirst());
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("no document");
            break;
        }
        benchmark::DoNotOptimize(LibraryDocument::read(file.readAll()));
    }
}

void ReadRaw(benchmark::State& state)
{
    SavedSyntheticLibrary& listed = SavedSyntheticLibrary::of(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        qint64 total = 0;
        for (const QString& path : listed.files) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                total += file.readAll().size();
            }
        }
        benchmark::DoNotOptimize(total);
    }
}

BENCHMARK(List)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadDocument)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ListCheck)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadRaw)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    // The storage's diagnostic lines would fill the report.
    Diagnostics::setSink([](std::string_view) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
