// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Importing a bank of N patches into a new library with the command-line tool, durably, beside
// copying a library directory of the same N + 1 files and making it durable, in the same run:
//   Import/N        `ravlo-prst library import --library NEW bank.prst`
//   CopyAndSync/N   `cp -r LIBRARY NEW && sync`
//   ImportBatch/N   990 new patches into a library of N patches (a fresh copy each round), with the
//                   backup the tool makes before an import (the library was backed up once
//                   before, as one in use has been); ImportBatchNoBackup/N the same with
//                   --no-backup. Against N = 0 they show what the library's size adds.
// Both run as child processes on the same file system; the directory left by the previous round is
// removed, and the disk synced, outside the measure.
#include "format/Diagnostics.h"
#include "support/PresetFileBuilder.h"
#include "support/SyntheticFile.h"
#include "support/SyntheticLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <unistd.h>

namespace {

// A bank of N patches, and the library directory that importing it makes (for the copy).
struct ImportSource
{
    QTemporaryDir temporary;
    QString bank;
    QString library;

    // One bank holds at most this many patches: a larger import is a folder of such banks.
    static constexpr int kLargestBank = 50000;

    explicit ImportSource(int count)
        : bank(temporary.path() +
               (count > kLargestBank ? QStringLiteral("/banks") : QStringLiteral("/bank.prst"))),
          library(temporary.path() + QStringLiteral("/library"))
    {
        if (count <= kLargestBank) {
            if (!writeSyntheticFile(bank, realisticBank(count))) {
                qFatal("cannot write the bank");
            }
        } else {
            QDir().mkpath(bank);
            for (int part = 0; part * kLargestBank < count; ++part) {
                // Patches of different banks differ: each bank has seeds of its own.
                PresetFileBuilder builder;
                for (int i = part * kLargestBank; i < std::min(count, (part + 1) * kLargestBank); ++i) {
                    builder.add(PatchSpec::make(QStringLiteral("Patch %1").arg(i + 1), kRealisticParamBytes,
                                                i % 3 == 0 ? kRealisticIRBytes : 0, unsigned(i + 1)));
                }
                const QByteArray bytes = builder.build();
                if (!writeSyntheticFile(bank + QStringLiteral("/bank-%1.prst").arg(part), bytes)) {
                    qFatal("cannot write the banks");
                }
            }
        }
        run(QStringLiteral(RAVLO_PRST), {QStringLiteral("library"), QStringLiteral("import"),
                                         QStringLiteral("--library"), library, bank});
    }

    static bool run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        const bool ok = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
                        process.exitCode() == 0;
        const QByteArray output = process.readAll();
        if (!ok) {
            std::fprintf(stderr, "%s failed:\n%s\n", qPrintable(program), output.constData());
        }
        return ok;
    }

    static ImportSource& of(int count)
    {
        static std::map<int, std::unique_ptr<ImportSource>> sources;
        auto& source = sources[count];
        if (!source) {
            source = std::make_unique<ImportSource>(count);
        }
        return *source;
    }
};

// Runs one measured command per iteration into a new directory beside the source.
template <typename Command> void measureInto(benchmark::State& state, ImportSource& source, Command command)
{
    const QString target = source.temporary.path() + QStringLiteral("/target");
    for (auto _ : state) {
        state.PauseTiming();
        QDir(target).removeRecursively();
        ::sync();
        state.ResumeTiming();
        if (!command(target)) {
            state.SkipWithError("the command failed");
            return;
        }
    }
    QDir(target).removeRecursively();
}

void Import(benchmark::State& state)
{
    ImportSource& source = ImportSource::of(static_cast<int>(state.range(0)));
    measureInto(state, source, [&](const QString& target) {
        return ImportSource::run(QStringLiteral(RAVLO_PRST),
                                 {QStringLiteral("library"), QStringLiteral("import"),
                                  QStringLiteral("--library"), target, source.bank});
    });
}

void CopyAndSync(benchmark::State& state)
{
    ImportSource& source = ImportSource::of(static_cast<int>(state.range(0)));
    measureInto(state, source, [&](const QString& target) {
        return ImportSource::run(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QStringLiteral("cp -r \"$0\" \"$1\" && sync"), source.library, target});
    });
}

// The 990 new patches, and a copy of the saved library of N patches for each round.
void importBatch(benchmark::State& state, bool backup)
{
    const int count = static_cast<int>(state.range(0));
    static QTemporaryDir batchFolder;
    const QString batch = batchFolder.path() + QStringLiteral("/batch.prst");
    if (!QFileInfo::exists(batch)) {
        PresetFileBuilder builder;
        for (int i = 0; i < 990; ++i) {
            builder.add(PatchSpec::make(QStringLiteral("New %1").arg(i + 1), kRealisticParamBytes,
                                        i % 3 == 0 ? kRealisticIRBytes : 0, 5000000 + unsigned(i)));
        }
        if (!writeSyntheticFile(batch, builder.build())) {
            state.SkipWithError("cannot write the batch");
            return;
        }
    }
    SavedSyntheticLibrary& saved = SavedSyntheticLibrary::of(count);
    if (backup && count > 0 && !QFileInfo::exists(saved.directory + QStringLiteral("/Backups"))) {
        // A library in use has been backed up before: the backup before this import adds only
        // what changed since.
        ImportSource::run(QStringLiteral(RAVLO_PRST), {QStringLiteral("library"), QStringLiteral("backup"),
                                                       QStringLiteral("--library"), saved.directory});
    }
    const QString target = batchFolder.path() + QStringLiteral("/target");
    for (auto _ : state) {
        state.PauseTiming();
        QDir(target).removeRecursively();
        ImportSource::run(QStringLiteral("/bin/cp"), {QStringLiteral("-r"), saved.directory, target});
        ::sync();
        state.ResumeTiming();
        QStringList arguments{QStringLiteral("library"), QStringLiteral("import"),
                              QStringLiteral("--library"), target, batch};
        if (!backup) {
            arguments.append(QStringLiteral("--no-backup"));
        }
        if (!ImportSource::run(QStringLiteral(RAVLO_PRST), arguments)) {
            state.SkipWithError("the import failed");
            return;
        }
    }
    QDir(target).removeRecursively();
}

void ImportBatch(benchmark::State& state)
{
    importBatch(state, true);
}

void ImportBatchNoBackup(benchmark::State& state)
{
    importBatch(state, false);
}

BENCHMARK(ImportBatch)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ImportBatchNoBackup)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Import)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(CopyAndSync)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(2);
// 100,000: one round each, the table runs the program several times for a median.
BENCHMARK(Import)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(CopyAndSync)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    Diagnostics::setSink([](std::string_view) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
