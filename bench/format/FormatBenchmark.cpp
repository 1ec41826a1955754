// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the preset file format against a plain copy of the same bytes, measured in the same
// run: reading should stay within 4x of the copy, fingerprinting within 2x, writing within 3x.
//
//   bench_format --benchmark_min_time=0.5
//
// Compare each Read/Fingerprint/Write line with the Copy line of the same file.
#include "format/PatchWriter.h"
#include "format/SPresetFile.h"
#include "support/PresetFileBuilder.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

namespace {

// A bank as the device trades it: 99 patches, every third with a user IR.
const QByteArray& bank()
{
    static const QByteArray data = PresetFileBuilder().addSynthetic(99, 1200, 4096).build();
    return data;
}

// Tens of megabytes: 2,000 patches, each with a large impulse response.
const QByteArray& large()
{
    static const QByteArray data = [] {
        PresetFileBuilder builder;
        for (int i = 0; i < 2000; ++i) {
            builder.add(PatchSpec::make(QStringLiteral("Large %1").arg(i), 2000, 16 * 1024,
                                        static_cast<unsigned>(i)));
        }
        return builder.build();
    }();
    return data;
}

const QByteArray& input(const benchmark::State& state)
{
    return state.range(0) == 0 ? bank() : large();
}

void label(benchmark::State& state)
{
    state.SetLabel(state.range(0) == 0 ? "99-patch bank" : "2000 patches, large IRs");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * input(state).size());
}

void Copy(benchmark::State& state)
{
    const QByteArray& data = input(state);
    std::vector<char> target(static_cast<size_t>(data.size()));
    for (auto _ : state) {
        std::memcpy(target.data(), data.constData(), target.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    label(state);
}

void DeepCopy(benchmark::State& state)
{
    const QByteArray& data = input(state);
    for (auto _ : state) {
        QByteArray copy(data.constData(), data.size());
        benchmark::DoNotOptimize(copy.data());
    }
    label(state);
}

void Read(benchmark::State& state)
{
    const QByteArray& data = input(state);
    for (auto _ : state) {
        auto file = SPresetFile::fromData(data);
        benchmark::DoNotOptimize(file);
    }
    label(state);
}

void Fingerprint(benchmark::State& state)
{
    const auto file = SPresetFile::fromData(input(state));
    for (auto _ : state) {
        quint64 all = 0;
        for (qsizetype i = 0; i < file->patches.size(); ++i) {
            // A patch's identifier: its block with its own name, XOR its IR record.
            all += file->patches[i].simpleHash() ^ file->userIRs[i].simpleHash();
        }
        benchmark::DoNotOptimize(all);
    }
    label(state);
}

void Write(benchmark::State& state)
{
    const auto file = SPresetFile::fromData(input(state));
    SHeaderDesc header = file->headerDesc;
    header.tailBit = file->tailBit;
    for (auto _ : state) {
        auto assembled = SPresetFile::fromRecords(header, file->patches, file->userIRs);
        auto bytes = PatchWriter::encodePatches(*assembled);
        benchmark::DoNotOptimize(bytes);
    }
    label(state);
}

// The checksum alone: one of the passes a write makes over the file's bytes.
void Checksum(benchmark::State& state)
{
    const QByteArray& data = input(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PatchWriter::calcChecksum(data));
    }
    label(state);
}

BENCHMARK(Copy)->Arg(0)->Arg(1);
BENCHMARK(DeepCopy)->Arg(0)->Arg(1);
BENCHMARK(Read)->Arg(0)->Arg(1);
BENCHMARK(Fingerprint)->Arg(0)->Arg(1);
BENCHMARK(Write)->Arg(0)->Arg(1);
BENCHMARK(Checksum)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
