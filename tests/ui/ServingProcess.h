// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QEventLoop>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTimer>

// Runs a program to its end while this process goes on serving its windows and its socket.
struct Finished
{
    bool ok = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline Finished runServing(const QString& program, const QStringList& arguments,
                           const QProcessEnvironment& env, const QString& workingDirectory = {})
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workingDirectory);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    process.start(program, arguments);
    loop.exec();
    Finished finished;
    finished.ok = process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit;
    if (!finished.ok) {
        process.kill();
        process.waitForFinished();
    }
    finished.exitCode = process.exitCode();
    finished.out = process.readAllStandardOutput();
    finished.err = process.readAllStandardError();
    return finished;
}

// What the tool itself says on standard error, without the diagnostic lines of the reader and the
// storage, which differ with the process that does the work.
inline QList<QByteArray> toolLinesOf(const QByteArray& err)
{
    QList<QByteArray> lines;
    for (const QByteArray& line : err.split('\n')) {
        if (line.startsWith("ravlo-prst")) {
            lines.append(line);
        }
    }
    return lines;
}
