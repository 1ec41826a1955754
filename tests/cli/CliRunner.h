#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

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
CliResult runCli(const QStringList& arguments, int timeoutMs = 60000);
