// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The application's command line: preset files to open, --help, --version. Answered before the
// desktop is asked for anything, so both work from a terminal without a display.
class CommandLine
{
public:
    enum class Action
    {
        run,
        help,
        version,
        error,
    };

    // `arguments` as the process got them, program name first. Options the toolkit takes for itself
    // (-platform, -style, ...) are left to it: `strict` false ignores every option it does not know.
    static CommandLine parse(const QStringList& arguments, bool strict);

    Action action = Action::run;
    QStringList files;
    // The help text, the version line, or the error with a hint.
    QString text;
};
