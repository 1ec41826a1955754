// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class CommandArguments;

// Exit codes of every command.
enum ExitCode : int
{
    ExitSuccess = 0,
    ExitRefused = 1, // the input was refused (the reader says why on standard output) or the output failed
    ExitUsage = 2,   // the command line is wrong; the message is on standard error
    // `library import` gave its files to the running application, which did not answer in time:
    // the patches may be in the library or not
    ExitResultUnknown = 3,
};

// One entry of the command table in main.cpp. `run` receives the arguments after the command name
// and returns the process's exit code.
struct CliCommand
{
    QString name;     // "info"
    QString synopsis; // what follows the name in the usage line: "[--json] FILE"
    QString summary;  // one line for the list of commands
    int (*run)(CommandArguments& arguments);
};
