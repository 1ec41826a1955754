// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the checks on a preset file handed from outside cost (opening without blocking, the type
// check, reading only the declared layout), against the plain open-and-read-all the program did
// before, on the same file in the same run:
//
//   bench_input --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// Compare each CheckedRead line with the PlainRead line of the same file.
#include "format/input/RegularFileReader.h"
#include "support/PresetFileBuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A bank as the device trades it (99 patches, every third with a user IR) and a large file of
// 2,000 patches with big impulse responses, written once into a temporary folder.
const QString& benchInputFile(int which)
{
    static QTemporaryDir dir;
    static const QString paths[2] = {
        [] {
            const QString path = dir.filePath(QStringLiteral("bank.prst"));
            QFile file(path);
            if (file.open(QIODevice::WriteOnly)) {
                file.write(PresetFileBuilder().addSynthetic(99, 1200, 4096).build());
            }
            return path;
        }(),
        [] {
            PresetFileBuilder builder;
            for (int i = 0; i < 2000; ++i) {
                builder.add(PatchSpec::make(QStringLiteral("Large %1").arg(i), 2000, 16 * 1024,
                                            static_cast<unsigned>(i)));
            }
            const QString path = dir.filePath(QStringLiteral("large.prst"));
            QFile file(path);
            if (file.open(QIODevice::WriteOnly)) {
                file.write(builder.build());
            }
            return path;
        }(),
    };
    return paths[which];
}

void labelInput(benchmark::State& state, qint64 size)
{
    state.SetLabel(state.range(0) == 0 ? "99-patch bank" : "2000 patches, large IRs");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
}

void PlainRead(benchmark::State& state)
{
    const QString& path = benchInputFile(static_cast<int>(state.range(0)));
    qint64 size = 0;
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot open");
            return;
        }
        const QByteArray bytes = file.readAll();
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    labelInput(state, size);
}

void CheckedRead(benchmark::State& state)
{
    const QString& path = benchInputFile(static_cast<int>(state.range(0)));
    qint64 size = 0;
    for (auto _ : state) {
        const RegularFileReader::Result read = RegularFileReader::readPresetBytes(path);
        if (!read.ok()) {
            state.SkipWithError("refused");
            return;
        }
        size = read.bytes.size();
        benchmark::DoNotOptimize(read.bytes.constData());
    }
    labelInput(state, size);
}

} // namespace

BENCHMARK(PlainRead)->Arg(0)->Arg(1);
BENCHMARK(CheckedRead)->Arg(0)->Arg(1);

BENCHMARK_MAIN();
