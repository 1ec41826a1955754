// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CliRunner.h"

#include <QDir>
#include <QFile>

// Runs the command line tool as a child process and gathers its result, with small file helpers
// for test input and output. Here both streams go into one last arg() call, so percent signs in
// the output are not taken as markers.
QString CliResult::describe() const
{
    return QStringLiteral("exit %1%2\n--- stdout\n%3--- stderr\n%4")
        .arg(exitCode)
        .arg(crashed ? QStringLiteral(" (crashed)") : QString())
        .arg(QString::fromUtf8(out), QString::fromUtf8(err));
}

CliResult runCli(const QStringList& arguments, int timeoutMs, const std::function<void()>& inChild)
{
    QProcess process;
    process.setProgram(QStringLiteral(RAVLO_PRST_PATH));
    process.setArguments(arguments);
    if (inChild) {
        process.setChildProcessModifier(inChild);
    }
    process.start();
    CliResult result;
    result.started = process.waitForStarted();
    // The defaults stay in place here: exit code -1 and empty streams.
    if (!result.started) {
        return result;
    }
    // Ends the child's standard input, so a read from it meets end of file instead of waiting.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Waits for the killed child, so that the status and output below belong to an ended
        // process.
        process.waitForFinished();
    }
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QString writeBytes(const QString& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(dir).filePath(name);
    QFile file(path);
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return QString();
    }
    return path;
}

std::optional<QByteArray> readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // An empty file gives an empty array, which differs from nullopt.
    return file.readAll();
}
