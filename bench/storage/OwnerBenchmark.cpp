// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What being the one writer of a library costs a command, beside the least a command does anyway:
//   ClaimFreeLibrary     take and release the library's lock (nobody else holds it)
//   HandOverRoundTrip    one request to an owner listening on another thread, and its answer
//   ReadDocumentRaw/N    baseline: QFile::readAll of a library document of N patches, which every
//                        import reads before it changes anything
#include "storage/owner/LibraryLock.h"
#include "storage/owner/LibraryOwnership.h"
#include "storage/owner/OwnerChannel.h"
#include "storage/owner/OwnerClient.h"
#include "storage/owner/OwnerServer.h"
#include "support/LibraryBuilder.h"
#include "support/SyntheticFile.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <benchmark/benchmark.h>

namespace {

// The lock is built, claimed and destroyed inside the loop, so the time covers taking and
// releasing it together; the directory and the request are made once, before timing starts.
void ClaimFreeLibrary(benchmark::State& state)
{
    QTemporaryDir library;
    HandOverRequest request;
    request.kind = HandOverRequest::Kind::Import;
    for (auto _ : state) {
        // The claim is declared after the lock and so is destroyed before it, while the lock it
        // was made from still exists.
        LibraryLock lock(library.path());
        const LibraryOwnership::Claim claim =
            LibraryOwnership::claim(lock, request, std::chrono::milliseconds(0));
        benchmark::DoNotOptimize(claim.outcome);
    }
}

// The owner thread makes its own server and event loop, while this thread sends the requests. The
// thread's lambda captures locals of this function by reference, so the thread has to end before
// the function returns.
void HandOverRoundTrip(benchmark::State& state)
{
    QTemporaryDir runtime;
    const QString socket = runtime.path() + QStringLiteral("/owner");
    std::atomic<bool> listening{false};
    QEventLoop* loop = nullptr;
    QThread* owner = QThread::create([&] {
        OwnerServer server([](const HandOverRequest& request, const OwnerServer::Answer& answer) {
            answer({0, int(request.paths.size()), 0, {}});
        });
        QEventLoop own;
        // The pointer is set before listening turns true. That atomic store publishes it, so this
        // thread can read loop once its wait has seen true.
        loop = &own;
        listening = server.listen(socket);
        own.exec();
    });
    owner->start();
    while (!listening) {
        QThread::yieldCurrentThread();
    }
    HandOverRequest request;
    request.kind = HandOverRequest::Kind::Import;
    request.paths = {QStringLiteral("/home/user/banks/live set.prst")};
    for (auto _ : state) {
        const OwnerClient::Result result = OwnerClient::send(socket, request, 5000, 5000);
        if (result.outcome != OwnerClient::Outcome::Answered) {
            state.SkipWithError("no answer");
            // Leaving the loop without returning keeps the shutdown of the owner thread below on
            // the path.
            break;
        }
    }
    // The event loop lives in the owner thread, so the call is queued and quit runs there, even if
    // it is posted before exec has begun.
    QMetaObject::invokeMethod(loop, [loop] { loop->quit(); });
    // Destroying a QThread that is still running ends the program, so the wait comes before the
    // delete.
    owner->wait();
    delete owner;
}

void ReadDocumentRaw(benchmark::State& state)
{
    QTemporaryDir directory;
    LibraryBuilder document;
    for (int i = 0; i < state.range(0); ++i) {
        // Multiplying by an odd constant modulo 2^64 gives a different product for each i: the
        // constant itself for i = 0, 0x3C6EF372FE94F82A for i = 1, where the carry out of 64 bits
        // is dropped.
        document.addRecord(QStringLiteral("Patch %1").arg(i + 1),
                           PatchId(0x9E3779B97F4A7C15ull * unsigned(i + 1)));
        document.patches().last().comment = QStringLiteral("played live");
    }
    const QString path = directory.filePath(QStringLiteral("ravlolibrary.json"));
    if (!writeSyntheticFile(path, document.document().toJsonText())) {
        state.SkipWithError("cannot write the document");
        return;
    }
    for (auto _ : state) {
        // A new QFile each time puts opening and closing the document into the measure along with
        // the read.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot read the document");
            break;
        }
        benchmark::DoNotOptimize(file.readAll());
    }
}

BENCHMARK(ClaimFreeLibrary)->Unit(benchmark::kMicrosecond);
BENCHMARK(HandOverRoundTrip)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadDocumentRaw)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
