// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What one run of the built ravlo-prst gave.
struct CliResult
{
    bool started = false;
    bool crashed = false; // ended by a signal
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    // For failure messages: everything the run printed.
    QString describe() const;
};

// Runs ravlo-prst with the arguments (no shell), waits for it and collects both streams.
// `inChild` runs in the child before the tool starts (limits, signal dispositions).
CliResult runCli(const QStringList& arguments, int timeoutMs = 60000,
                 const std::function<void()>& inChild = {});

// Writes bytes to dir/name and returns the path (empty when it cannot be written).
QString writeBytes(const QString& dir, const QString& name, const QByteArray& bytes);
// The whole file, or nothing when it cannot be read.
std::optional<QByteArray> readBytes(const QString& path);
