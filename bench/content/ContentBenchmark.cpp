// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/RavloContent.h"
#include "support/PresetFileBuilder.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

// A full bank with patch blocks of 1 KiB and an 8 KiB user IR on every third patch.
const QByteArray& bankBytes()
{
    static const QByteArray bytes = PresetFileBuilder().addSynthetic(99, 1024, 8192).build();
    return bytes;
}

const SPresetFile& bank()
{
    static const SPresetFile file = *SPresetFile::fromData(bankBytes());
    return file;
}

// Baseline: what one question cost when every slot was fingerprinted for it.
void BM_FingerprintEverySlot(benchmark::State& state)
{
    RavloContent content;
    content.populate(bank());
    for (auto _ : state) {
        quint64 sum = 0;
        for (const RavloContentPatch& slot : content.ravloContentPatchList()) {
            sum ^= slot.patch.contentHash();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FingerprintEverySlot);

// The library pane's question for one row, slots unchanged since the last question.
void BM_ContainsPatch(benchmark::State& state)
{
    RavloContent content;
    content.populate(bank());
    const quint64 hash = content.ravloContentPatchList()[50].patch.contentHash();
    for (auto _ : state) {
        benchmark::DoNotOptimize(content.containsPatch(hash));
    }
}
BENCHMARK(BM_ContainsPatch);

// Baseline: a plain copy of the bank's bytes into a buffer made beforehand.
void BM_CopyBankBytes(benchmark::State& state)
{
    const QByteArray& bytes = bankBytes();
    QByteArray target(bytes.size(), Qt::Uninitialized);
    for (auto _ : state) {
        std::memcpy(target.data(), bytes.constData(), static_cast<size_t>(bytes.size()));
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_CopyBankBytes);

// Filling a content from the parsed bank: 99 records, each fingerprinted once.
void BM_PopulateBank(benchmark::State& state)
{
    RavloContent content;
    for (auto _ : state) {
        content.populate(bank());
        benchmark::DoNotOptimize(content.ravloContentPatchList().constData());
    }
    state.SetBytesProcessed(state.iterations() * bankBytes().size());
}
BENCHMARK(BM_PopulateBank);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
