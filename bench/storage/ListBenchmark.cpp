// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What `ravlo-prst library list` costs, beside reading the library document in the same run:
//   List/N          the storage started over the directory, the document read, one line per
//                   patch formatted as the tool prints them
//   ReadDocument/N  the document's bytes read with QFile and decoded (the least a listing needs)
//   ListCheck/N     the same listing with --check: every patch file read and verified
//   ReadRaw/N       the document and every patch file read with QFile
//   ListJsonTool/N  the real `ravlo-prst library list --json` as a child process, its output to
//                   /dev/null; counters: its peak resident memory and the document's size (MB)
//   AsWrittenCheck/N  the check that the document's text is as written (the listing's own work)
//   CatDocument/N   `cat` of the same document to /dev/null, the same way
#include "format/Diagnostics.h"
#include "library/DocumentAsWritten.h"
#include "library/LibraryDocument.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "support/MemoryPreferencesStore.h"
#include "support/SyntheticLibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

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

// Runs a program with its output to /dev/null; false when it could not run or failed.
bool runQuietly(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// The program's peak resident memory in megabytes, as /usr/bin/time sees it. A child of this
// process would count the benchmark's own memory (the maximum carries over the exec), a child of
// time starts small.
double peakMegabytes(const std::vector<std::string>& arguments)
{
    QTemporaryDir folder;
    const std::string report = (folder.path() + QStringLiteral("/rss")).toStdString();
    std::vector<std::string> timed{"/usr/bin/time", "-f", "%M", "-o", report};
    timed.insert(timed.end(), arguments.begin(), arguments.end());
    if (!runQuietly(timed)) {
        return -1;
    }
    QFile file(QString::fromStdString(report));
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    return file.readAll().trimmed().toDouble() / 1024.0;
}

void measureChild(benchmark::State& state, const std::vector<std::string>& arguments, const QString& document)
{
    for (auto _ : state) {
        if (!runQuietly(arguments)) {
            state.SkipWithError("the program failed");
            return;
        }
    }
    const double peak = peakMegabytes(arguments);
    if (peak < 0) {
        state.SkipWithError("no peak memory (is /usr/bin/time there?)");
        return;
    }
    state.counters["peak_rss_mb"] = peak;
    state.counters["document_mb"] = static_cast<double>(QFileInfo(document).size()) / (1024.0 * 1024.0);
}

void AsWrittenCheck(benchmark::State& state)
{
    SavedSyntheticLibrary& listed = SavedSyntheticLibrary::of(static_cast<int>(state.range(0)));
    QFile file(listed.files.constFirst());
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no document");
        return;
    }
    const QByteArray text = file.readAll();
    for (auto _ : state) {
        if (!DocumentAsWritten::holds(text)) {
            state.SkipWithError("the document is not as written");
            return;
        }
    }
}

void ListJsonTool(benchmark::State& state)
{
    SavedSyntheticLibrary& listed = SavedSyntheticLibrary::of(static_cast<int>(state.range(0)));
    measureChild(state,
                 {RAVLO_PRST, "library", "list", "--json", "--library", listed.directory.toStdString()},
                 listed.files.constFirst());
}

void CatDocument(benchmark::State& state)
{
    SavedSyntheticLibrary& listed = SavedSyntheticLibrary::of(static_cast<int>(state.range(0)));
    measureChild(state, {"/bin/cat", listed.files.constFirst().toStdString()}, listed.files.constFirst());
}

BENCHMARK(List)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadDocument)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ListCheck)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadRaw)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(AsWrittenCheck)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ListJsonTool)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(CatDocument)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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
