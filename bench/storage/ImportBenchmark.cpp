// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Importing a bank of N patches into a new library with the command-line tool, durably, beside
// copying a library directory of the same N + 1 files and making it durable, in the same run:
//   Import/N        `ravlo-prst library import --library NEW bank.prst`
//   CopyAndSync/N   `cp -r LIBRARY NEW && sync`
// Both run as child processes on the same file system; the directory left by the previous round is
// removed, and the disk synced, outside the measure.
#include "format/Diagnostics.h"
#include "support/SyntheticFile.h"
#include "support/SyntheticLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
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

    explicit ImportSource(int count)
        : bank(temporary.path() + QStringLiteral("/bank.prst")),
          library(temporary.path() + QStringLiteral("/library"))
    {
        if (!writeSyntheticFile(bank, realisticBank(count))) {
            qFatal("cannot write the bank");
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

BENCHMARK(Import)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(CopyAndSync)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(2);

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
