// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CommandArguments.h"

#include "cli/Console.h"

#include <QCoreApplication>

// Holds what the commands share before their own work starts. parse() runs the stored arguments
// through the caller's parser, answers a help request, then checks the positional count; its
// failures go through usageError(), which appends usageLine(). The command is kept by reference,
// so it must outlive this object, while the argument list is a copy.
CommandArguments::CommandArguments(const CliCommand& command, const QStringList& arguments)
    : m_command(command), m_arguments(arguments)
{}

QString CommandArguments::usageLine() const
{
    return QStringLiteral("Usage: ravlo-prst %1 %2").arg(m_command.name, m_command.synopsis);
}

int CommandArguments::usageError(const QString& message) const
{
    Console::err(QStringLiteral("ravlo-prst %1: %2\n%3\n").arg(m_command.name, message, usageLine()));
    return ExitUsage;
}

// The caller adds its own options to the parser before this call, because parsing happens here.
std::optional<int> CommandArguments::parse(QCommandLineParser& parser, qsizetype minPositional,
                                           qsizetype maxPositional)
{
    const QCommandLineOption help = parser.addHelpOption();
    parser.setApplicationDescription(m_command.summary);
    // The parser skips its first argument as the program's name.
    if (!parser.parse(QStringList{QStringLiteral("ravlo-prst")} + m_arguments)) {
        return usageError(parser.errorText());
    }
    // Tested before the count, so `--help` alone works for a command that needs arguments.
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        // Qt's first line names only the program; ours names the command and its arguments.
        const qsizetype firstBreak = text.indexOf(QLatin1Char('\n'));
        text = usageLine() + (firstBreak < 0 ? QStringLiteral("\n") : text.mid(firstBreak));
        Console::out(text);
        return ExitSuccess;
    }
    const qsizetype count = parser.positionalArguments().size();
    if (count < minPositional) {
        return usageError(QCoreApplication::translate("CommandArguments", "missing argument"));
    }
    if (count > maxPositional) {
        // The first surplus argument sits at index maxPositional: with a maximum of 3 and four
        // arguments, index 3 is named.
        return usageError(QCoreApplication::translate("CommandArguments", "unexpected argument '%1'")
                              .arg(parser.positionalArguments().at(maxPositional)));
    }
    return std::nullopt;
}
