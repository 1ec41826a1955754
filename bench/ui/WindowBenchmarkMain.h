// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "format/Diagnostics.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

namespace WindowBenchmark {

// Runs the event loop until the condition holds; false after two minutes without it.
template <typename Condition> bool spinUntil(Condition condition)
{
    QElapsedTimer bound;
    bound.start();
    while (!condition()) {
        if (bound.elapsed() > 120000) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

// The main() of a benchmark of windows: offscreen unless a platform is given, test paths, and,
// with `quiet`, without the storage's diagnostic lines (they would fill the report).
inline int run(int argc, char** argv, bool quiet)
{
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (quiet) {
        Diagnostics::setSink([](std::string_view) {});
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace WindowBenchmark
