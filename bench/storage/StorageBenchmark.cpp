// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each measure stands beside a baseline over the same bytes in the same run:
//   Load/N          decodeLibrary() of N patches     vs  ReadRaw/N: QFile::readAll of the document and
//                                                       the N patch files
//   SaveAfterEdit/N one comment edited, save()       vs  WriteDocumentRaw/N: the document's bytes
//                                                       through QSaveFile onto the document itself
//                                                       (a new file in a directory of 10,000 costs
//                                                       the file system more than in an empty one)
//   SaveNew/N       first save of N patches          vs  WriteRaw/N: the same N+1 files' bytes through
//                                                       QSaveFile
//   KeepMergeBase/N keeping the merge base after a   vs  WriteDocumentBytes/N: the same document's
//                   save of N patches                    bytes through QSaveFile
#include "format/Diagnostics.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "storage/sync/StoredDocumentBase.h"
#include "support/MemoryPreferencesStore.h"
#include "support/SyntheticLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

// A storage over a directory, with preferences of its own.
struct Storage
{
    // Members are destroyed in reverse order, so the storage goes first, then the preferences it
    // was built from, then the store under both. Keep this order when adding members.
    MemoryPreferencesStore store;
    std::unique_ptr<LibraryManagerPreferences> prefs;
    std::unique_ptr<LibraryStorageManager> storage;

    explicit Storage(const QString& directory)
    {
        // The directory is set before the preferences and the storage are constructed, so neither
        // starts without it.
        store.setValue(LibraryManagerPreferences::kLibraryDirectoryKey, directory);
        prefs = std::make_unique<LibraryManagerPreferences>(store);
        storage = std::make_unique<LibraryStorageManager>(*prefs, LocalFileSystem::shared());
    }
};

void Load(benchmark::State& state)
{
    SavedSyntheticLibrary& saved = SavedSyntheticLibrary::of(static_cast<int>(state.range(0)));
    // Built once outside the loop, so each round times decodeLibrary() alone and not the start of
    // a storage.
    Storage s(saved.directory);
    for (auto _ : state) {
        auto library = s.storage->decodeLibrary();
        // A load that lost patches would do less work and look faster, so a count other than the
        // saved one ends the measure as an error. The break is needed because SkipWithError() does
        // not leave the loop by itself.
        if (!library || library->patches().size() != saved.document.patches.size()) {
            state.SkipWithError("library did not load");
            break;
        }
        benchmark::DoNotOptimize(library);
    }
}

void ReadRaw(benchmark::State& state)
{
    SavedSyntheticLibrary& saved = SavedSyntheticLibrary::of(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        qint64 total = 0;
        // The list starts with the library document, which other measures here take with
        // constFirst(), and goes on with the patch files.
        for (const QString& path : saved.files) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                total += file.readAll().size();
            }
        }
        benchmark::DoNotOptimize(total);
    }
}

// The part of a load that is the library document's own reader, for reference.
void ParseDocument(benchmark::State& state)
{
    SavedSyntheticLibrary& saved = SavedSyntheticLibrary::of(static_cast<int>(state.range(0)));
    QFile file(saved.files.constFirst());
    file.open(QIODevice::ReadOnly);
    // Read before the loop, so the rounds time only the parsing of text already in memory.
    const QByteArray text = file.readAll();
    for (auto _ : state) {
        auto document = LibraryDocument::read(text);
        benchmark::DoNotOptimize(document);
    }
}

// The part of a save that is the library document's own writer, for reference.
void EncodeDocument(benchmark::State& state)
{
    SavedSyntheticLibrary& saved = SavedSyntheticLibrary::of(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(saved.document.toJsonText());
    }
}

void ListDirectory(benchmark::State& state)
{
    SavedSyntheticLibrary& saved = SavedSyntheticLibrary::of(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(LocalFileSystem::shared().listDirectory(saved.directory));
    }
}

void SaveAfterEdit(benchmark::State& state)
{
    SavedSyntheticLibrary& saved = SavedSyntheticLibrary::of(static_cast<int>(state.range(0)));
    Storage s(saved.directory);
    // The edits go to a copy, so the document held by the saved library, which Load and
    // EncodeDocument use, keeps its comments. The file on disk does change, but its number of
    // patches stays the same.
    LibraryDocument document = saved.document;
    int edit = 0;
    for (auto _ : state) {
        // The index wraps while the text keeps counting: with 1000 patches, round 1000 returns to
        // patch 0 but writes "edit 1000" over "edit 0", so no round saves the same document as an
        // earlier one. The modulo needs at least one patch.
        document.patches[edit % document.patches.size()].comment = QStringLiteral("edit %1").arg(edit);
        ++edit;
        s.storage->save(document);
    }
    if (s.storage->writeError()) {
        state.SkipWithError("save failed");
    }
}

void WriteDocumentRaw(benchmark::State& state)
{
    SavedSyntheticLibrary& saved = SavedSyntheticLibrary::of(static_cast<int>(state.range(0)));
    QFile original(saved.files.constFirst());
    original.open(QIODevice::ReadOnly);
    // These are the bytes the file holds now, including an edit saved by an earlier measure.
    // Writing them back leaves the library's content as it was.
    const QByteArray bytes = original.readAll();
    const QString target = saved.files.constFirst();
    for (auto _ : state) {
        QSaveFile file(target);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        benchmark::DoNotOptimize(file.commit());
    }
}

void SaveNew(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const LibraryDocument document = syntheticLibrary(count);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir temporary;
        // This folder does not exist yet when the save starts, and every round has a new parent,
        // so no save finds files from the round before.
        const QString directory = temporary.path() + QStringLiteral("/library");
        Storage s(directory);
        state.ResumeTiming();
        s.storage->save(document);
        state.PauseTiming();
        if (s.storage->writeError()) {
            state.SkipWithError("save failed");
        }
        // The storage is released and its folder removed by hand while the timer is paused. Left
        // to the destructors at the end of the body, this work would fall after ResumeTiming() and
        // be counted.
        s.storage.reset();
        temporary.remove();
        state.ResumeTiming();
    }
}

void WriteRaw(benchmark::State& state)
{
    SavedSyntheticLibrary& saved = SavedSyntheticLibrary::of(static_cast<int>(state.range(0)));
    // Contents and names run in parallel, one entry of each per file. Everything is in memory
    // before the first round, so the loop times writes without reads.
    QList<QByteArray> contents;
    QStringList names;
    for (const QString& path : saved.files) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        contents.append(file.readAll());
        names.append(QFileInfo(path).fileName());
    }
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir temporary;
        state.ResumeTiming();
        for (qsizetype i = 0; i < contents.size(); ++i) {
            QSaveFile file(temporary.path() + QLatin1Char('/') + names[i]);
            file.open(QIODevice::WriteOnly);
            file.write(contents[i]);
            benchmark::DoNotOptimize(file.commit());
        }
        state.PauseTiming();
        temporary.remove();
        state.ResumeTiming();
    }
}

// The document of N patches written once per iteration (not timed), each time with other bytes, as
// every save's is.
struct ChangingDocument
{
    // The constructor's initialisers follow this order: the directory is derived from the
    // temporary folder and the path from the directory. Moving a member up would make it read one
    // that is not constructed yet.
    QTemporaryDir temporary;
    QString directory;
    QString path;
    QByteArray bytes;
    int round = 0;

    explicit ChangingDocument(int count)
        : directory(temporary.path() + QStringLiteral("/library")),
          path(directory + QLatin1Char('/') + LibraryStorageManager::kDocumentName),
          bytes(syntheticLibrary(count).toJsonText())
    {
        // QSaveFile does not create missing folders, so write() depends on this one.
        QDir().mkpath(directory);
    }
    QByteArray next()
    {
        // The last byte is replaced, not appended, so the size stays constant: round 1 ends in a
        // space, round 2 in a newline, round 3 in a space again. Each document therefore differs
        // from the one just before it, though it equals the one two rounds back.
        bytes.back() = ++round % 2 == 0 ? '\n' : ' ';
        return bytes;
    }
    bool write(const QByteArray& data) const
    {
        // True only if the file opened, took every byte and was committed. If an earlier step
        // fails, commit() is not reached and the previous document stays in place.
        QSaveFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
    }
};

void KeepMergeBase(benchmark::State& state)
{
    ChangingDocument document(static_cast<int>(state.range(0)));
    StoredDocumentBase base(document.directory);
    for (auto _ : state) {
        state.PauseTiming();
        const QByteArray bytes = document.next();
        if (!document.write(bytes)) {
            state.SkipWithError("cannot write the document");
            break;
        }
        // Made after the write, so that the stamp is taken from the file just written and the
        // fingerprint from the same bytes. Only the keep() below is timed.
        const DocumentBase written{DocumentStamp::of(document.path), DocumentBase::fingerprintOf(bytes),
                                   std::nullopt};
        state.ResumeTiming();
        base.keep(written, document.path, &bytes, true);
    }
    // Exactly one file must be left after all rounds: none means nothing was kept, and more than
    // one means that older bases pile up.
    if (QDir(base.folder()).entryList(QDir::Files).size() != 1) {
        state.SkipWithError("the base was not kept");
    }
}

void WriteDocumentBytes(benchmark::State& state)
{
    ChangingDocument document(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        const QByteArray bytes = document.next();
        state.ResumeTiming();
        // Opening, writing and committing are all timed; only the change of the last byte stays
        // outside.
        benchmark::DoNotOptimize(document.write(bytes));
    }
}

// By default the measures run in the order they are registered, so those above SaveAfterEdit read
// the document before it is edited on disk.
BENCHMARK(Load)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadRaw)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseDocument)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(EncodeDocument)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ListDirectory)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAfterEdit)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteDocumentRaw)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
// A fixed count, since the library would otherwise choose one from the timed part alone, while
// creating and removing the folders adds unmeasured time to every round.
BENCHMARK(SaveNew)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(WriteRaw)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(KeepMergeBase)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteDocumentBytes)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Set before anything asks for a standard location, so that Qt answers with its test folders
    // and not the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    // The storage's lines would drown the report.
    Diagnostics::setSink([](std::string_view) {});
    // Takes the benchmark library's own options, such as a filter, out of the arguments; it must
    // come before the run that obeys them.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
