// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

// Turns the arguments into an action with its text, or into a list of files, and leaves printing
// and exiting to the caller. Help is checked first, then version, then unknown options, so `--help
// --bogus` still gives the help text even when strict.
CommandLine CommandLine::parse(const QStringList& arguments, bool strict)
{
    QCommandLineParser parser;
    // As the toolkit writes its own options: -platform, -style, -nograb are words, not letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Manage the patches of a Ravlo multi-effects device: import its .prst bank files, keep a "
        "library of patches, build new banks."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QCoreApplication::translate("CommandLine",
                                    "Preset files (.prst) to open, each in a window of its own."),
        QStringLiteral("[files...]"));

    CommandLine result;
    // Unlike process(), parse() does not exit on an unknown option: it returns false and still
    // records the options it knows, which the checks below rely on.
    const bool known = parser.parse(arguments);
    // addHelpOption() also registers help-all, which the returned option does not cover, so it is
    // asked for by name.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        result.action = Action::help;
        // Without an application object yet the parser cannot know the program's name.
        result.text = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                QCoreApplication::applicationName());
        return result;
    }
    if (parser.isSet(version)) {
        result.action = Action::version;
        result.text = QCoreApplication::applicationName() + QLatin1Char(' ') +
                      QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return result;
    }
    // When not strict, unknown options pass, as the toolkit may not have removed its own yet. With
    // `-platform offscreen a.prst`, files then holds both offscreen and a.prst.
    if (!known && strict) {
        result.action = Action::error;
        result.text = parser.errorText() +
                      QCoreApplication::translate("CommandLine", "\nTry '%1 --help' for more information.\n")
                          .arg(QCoreApplication::applicationName());
        return result;
    }
    result.files = parser.positionalArguments();
    return result;
}
