// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/CliCommand.h"

#include <QCommandLineParser>
#include <QStringList>
#include <optional>

// The arguments of one command (after its name) and the usual parsing around them: --help, unknown
// options, the number of positional arguments, usage errors on standard error with exit code 2.
class CommandArguments
{
public:
    CommandArguments(const CliCommand& command, const QStringList& arguments);

    // Parses the arguments into the parser (which holds the command's own options). Returns the exit
    // code to end with when the command must not go on (help shown: 0, usage error: 2), else nothing.
    std::optional<int> parse(QCommandLineParser& parser, qsizetype minPositional, qsizetype maxPositional);

    // Prints "ravlo-prst NAME: message" and the usage line on standard error; returns the usage exit code.
    int usageError(const QString& message) const;

    QString usageLine() const;
    const CliCommand& command() const { return m_command; }
    const QStringList& arguments() const { return m_arguments; }

private:
    const CliCommand& m_command;
    QStringList m_arguments;
};
