// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The backup before an import into a large library, beside writing its document once, in the same
// run, on the same file system:
//   DocumentWrite/N          the library document written once durably (a synced temporary file
//                            renamed over it, the folder synced): what every save of the library
//                            pays anyway
//   BackupAfterImport/N/K    LibraryBackups::make() after an import added K patch files and
//                            rewrote the document since the newest backup: K files stored, the
//                            document compressed into the record, every other file only looked at
//   BackupUnchanged/N        make() of a library the newest backup holds (the backup at quit)
// The library is the synthetic one of N patches; its first backup, which stores every file, is made
// once before the measures, then as many more after a changed comment as rotation keeps, so every
// measured backup also lets the oldest go with the stored files no other backup needs. Each round
// of BackupAfterImport writes K new patch files and a new document outside the measure.
#include "library/LibraryDocument.h"
#include "storage/LibraryStorageManager.h"
#include "storage/backup/BackupRotation.h"
#include "storage/backup/LibraryBackups.h"
#include "storage/durable/CheckedWrites.h"
#include "support/LibraryBuilder.h"
#include "support/PresetFileBuilder.h"
#include "support/SyntheticLibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <unistd.h>

namespace {

// A saved synthetic library with its first backup made.
struct BackedUpLibrary
{
    SavedSyntheticLibrary& saved;
    LibraryBackups backups;
    LibraryDocument document;
    unsigned nextSeed = 5000000;

    explicit BackedUpLibrary(int count)
        : saved(SavedSyntheticLibrary::of(count)), backups(saved.directory), document(saved.document)
    {
        for (int i = 0; i <= BackupRotation::kRecentKept; ++i) {
            if (i > 0) {
                document.patches[i].comment = QStringLiteral("changed before backup %1").arg(i);
                CheckedWrites::replaceFile(documentPath(), document.toJsonText());
            }
            const BackupResult made = backups.make(QStringLiteral("earlier"));
            if (made.status != BackupResult::Status::made) {
                qFatal("cannot back up the synthetic library: %s", qPrintable(made.error));
            }
        }
    }

    static BackedUpLibrary& of(int count)
    {
        static std::map<int, std::unique_ptr<BackedUpLibrary>> libraries;
        auto& library = libraries[count];
        if (!library) {
            library = std::make_unique<BackedUpLibrary>(count);
        }
        return *library;
    }

    QString documentPath() const { return saved.directory + u'/' + LibraryStorageManager::kDocumentName; }

    // What an import of `count` new patches leaves: their files, and the document naming them.
    bool import(int count)
    {
        LibraryBuilder builder;
        for (int i = 0; i < count; ++i) {
            const unsigned seed = nextSeed++;
            builder.addBank(
                PresetFileBuilder()
                    .add(PatchSpec::make(QStringLiteral("Imported %1").arg(seed), kRealisticParamBytes,
                                         seed % 3 == 0 ? kRealisticIRBytes : 0, seed))
                    .build());
        }
        for (const RavloPatch& patch : builder.document().patches) {
            document.patches.append(patch);
        }
        // The builder's save writes the new files and the whole document, as the import's save.
        return LibraryBuilder::save(document, saved.directory).has_value();
    }
};

void DocumentWrite(benchmark::State& state)
{
    BackedUpLibrary& library = BackedUpLibrary::of(int(state.range(0)));
    QFile file(library.documentPath());
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("cannot read the document");
        return;
    }
    const QByteArray document = file.readAll();
    QTemporaryDir folder(library.saved.temporary.path() + QStringLiteral("/write-XXXXXX"));
    const QString target = folder.filePath(LibraryStorageManager::kDocumentName);
    for (auto _ : state) {
        if (!CheckedWrites::replaceFile(target, document)) {
            state.SkipWithError("the write failed");
            return;
        }
    }
    state.counters["document_MB"] = double(document.size()) / 1e6;
}

void BackupAfterImport(benchmark::State& state)
{
    BackedUpLibrary& library = BackedUpLibrary::of(int(state.range(0)));
    qint64 stored = 0;
    qint64 recordBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!library.import(int(state.range(1)))) {
            state.SkipWithError("the import failed");
            return;
        }
        ::sync();
        state.ResumeTiming();
        const BackupResult made = library.backups.make(QStringLiteral("before importing bank.prst"));
        if (made.status != BackupResult::Status::made) {
            state.SkipWithError(qPrintable(made.error));
            return;
        }
        stored += made.filesStored;
        recordBytes += QFile(library.backups.pathOf(made.name)).size();
    }
    state.counters["files_stored"] = benchmark::Counter(double(stored), benchmark::Counter::kAvgIterations);
    state.counters["record_MB"] =
        benchmark::Counter(double(recordBytes) / 1e6, benchmark::Counter::kAvgIterations);
}

void BackupUnchanged(benchmark::State& state)
{
    BackedUpLibrary& library = BackedUpLibrary::of(int(state.range(0)));
    for (auto _ : state) {
        const BackupResult made = library.backups.make(QStringLiteral("at quit"));
        if (made.status != BackupResult::Status::unchanged) {
            state.SkipWithError("the library was backed up again");
            return;
        }
    }
}

BENCHMARK(DocumentWrite)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BackupAfterImport)
    ->Args({100000, 990})
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BackupUnchanged)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
