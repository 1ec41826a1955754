// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ravlo-prst: the command-line companion of Ravlo Library Manager, a thin front end over the same
// format, library, content and storage layers as the application.
#include "cli/CliCommand.h"
#include "cli/CommandArguments.h"
#include "cli/Console.h"
#include "cli/ExtractCommand.h"
#include "cli/InfoCommand.h"
#include "cli/LibraryCommand.h"
#include "cli/MergeCommand.h"
#include "cli/RewriteCommand.h"
#include "cli/VerifyCommand.h"
#include "format/paths/NativeName.h"
#include "storage/install/Translations.h"

#include <QCoreApplication>
#include <csignal>
#include <new>

namespace {

// The commands. To add one: write src/cli/<Name>Command.{h,cpp} with
// `int run<Name>Command(CommandArguments&)`, include its header above and add its line here.
const CliCommand kCommands[] = {
    {QStringLiteral("info"), QStringLiteral("[--json] FILE"),
     QStringLiteral(QT_TRANSLATE_NOOP("CliMain", "Describe a preset file")), runInfoCommand},
    {QStringLiteral("verify"), QStringLiteral("FILE"),
     QStringLiteral(
         QT_TRANSLATE_NOOP("CliMain", "Check that a preset file reads and that its checksum is right")),
     runVerifyCommand},
    {QStringLiteral("rewrite"), QStringLiteral("IN OUT"),
     QStringLiteral(QT_TRANSLATE_NOOP("CliMain", "Write a preset file again through the writer")),
     runRewriteCommand},
    {QStringLiteral("extract"), QStringLiteral("IN INDEX OUT"),
     QStringLiteral(
         QT_TRANSLATE_NOOP("CliMain", "Write one patch of a preset file (INDEX from 0) as a one-patch file")),
     runExtractCommand},
    {QStringLiteral("merge"), QStringLiteral("OUT IN..."),
     QStringLiteral(
         QT_TRANSLATE_NOOP("CliMain", "Write one bank of the patches of several preset files, in order")),
     runMergeCommand},
    {QStringLiteral("library"),
     QStringLiteral(
         "list [--library DIR] [--json] [--check] [--collection NAME] | import [--library DIR] [--wait "
         "SECONDS] "
         "FILE...|FOLDER... | "
         "duplicates [--near P] [--json] [--library DIR] | backup [--library DIR] | backups "
         "[--library DIR] [--json] [--check] | restore [--library DIR] NAME | merge-driver BASE OURS THEIRS "
         "[PATH] "
         "| merges [--library DIR] [--json] | "
         "collections [--library DIR] [--json] | collection [--library DIR] [--wait SECONDS] add|remove NAME "
         "ID... | "
         "bank [--library DIR] --collection NAME [--default ID] OUT.prst"),
     QStringLiteral(QT_TRANSLATE_NOOP(
         "CliMain", "List the patches of a library directory, import preset files or folders into it, find "
                    "the patches that sound the same, back it up, list its backups or restore one, merge "
                    "two copies of its document for git, list the merges of changes made elsewhere, list its "
                    "collections, add patches to one or "
                    "remove them, or write a bank of one")),
     runLibraryCommand},
};

// The list of commands. On standard output (--help) it stays English for scripts; on standard
// error, as the answer to a wrong command line, it is in the user's language.
QString usage(bool translated = false)
{
    const auto text = [translated](const char* english) {
        return translated ? QCoreApplication::translate("CliMain", english) : QString::fromUtf8(english);
    };
    QString usageText =
        text(QT_TRANSLATE_NOOP("CliMain", "Usage: ravlo-prst COMMAND [ARGUMENTS]\n"
                                          "Reads and writes the .prst preset files of a Ravlo multi-effects "
                                          "device.\n\n"
                                          "Commands:\n"));
    for (const CliCommand& command : kCommands) {
        usageText +=
            QStringLiteral("  %1 %2\n      %3\n")
                .arg(command.name, command.synopsis,
                     translated ? QCoreApplication::translate("CliMain", command.summary.toUtf8().constData())
                                : command.summary);
    }
    usageText += text(QT_TRANSLATE_NOOP(
        "CliMain",
        "\n'ravlo-prst COMMAND --help' describes a command's options.\n"
        "Exit status: 0 success, 1 input refused or output not written, 2 usage error,\n"
        "3 handed over to the program holding the library, result unknown (import, collection).\n"));
    return usageText;
}

} // namespace

int main(int argc, char* argv[])
{
    // Under a file size limit (ulimit -f) a write beyond it would kill the tool before it could
    // say anything; ignored, the write fails with "File too large" and the checked writers report
    // it, leaving the file it would have replaced as it was.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ravlo-prst"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RAVLO_VERSION));
    // Messages on standard error follow the user's language; standard output stays English.
    Translations::install();
    // Before the arguments become text (the application only decodes them when asked, so the
    // translations can load first and the refusal is in the user's language): a name that is not valid UTF-8
    // would name another file.
    for (int i = 1; i < argc; ++i) {
        if (!NativeName::survivesDecoding(QByteArray(argv[i]))) {
            Console::err(QCoreApplication::translate(
                             "CliMain", "ravlo-prst: cannot use the argument '%1': it is not valid "
                                        "UTF-8, and read as text it would name another file or "
                                        "folder; rename it\n")
                             .arg(Console::printable(NativeName::shown(QByteArray(argv[i])))));
            return ExitRefused;
        }
    }

    const QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty()) {
        Console::err(usage(true));
        return ExitUsage;
    }
    const QString& name = arguments.constFirst();
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        Console::out(usage());
        return ExitSuccess;
    }
    if (name == QLatin1String("--version")) {
        Console::out(QStringLiteral("ravlo-prst %1\n").arg(QCoreApplication::applicationVersion()));
        return ExitSuccess;
    }
    for (const CliCommand& command : kCommands) {
        if (command.name == name) {
            CommandArguments commandArguments(command, arguments.mid(1));
            try {
                return command.run(commandArguments);
            } catch (const std::bad_alloc&) {
                // A file too large for the memory at hand: a refusal, not a crash.
                Console::err(QCoreApplication::translate("CliMain", "ravlo-prst %1: not enough memory\n")
                                 .arg(command.name));
                return ExitRefused;
            }
        }
    }
    Console::err(QCoreApplication::translate("CliMain", "ravlo-prst: unknown command '%1'\n\n%2")
                     .arg(Console::printable(name), usage(true)));
    return ExitUsage;
}
