// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/LibraryMergesCommand.h"

#include "cli/CommandArguments.h"
#include "cli/Console.h"
#include "cli/LibraryActionName.h"
#include "library/RavloPatch.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LocalFileSystem.h"
#include "storage/SettingsPreferencesStore.h"
#include "storage/mergelog/MergeLog.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <nlohmann/json.hpp>

namespace LibraryMergesCommand {

namespace {

// UTC makes times from different machines comparable: 14:30 at two hours ahead of UTC is printed
// as 12:30:00Z.
QString timeText(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODate);
}

// Builds the heading of one merge from the counts above zero, so 2 added, 1 renamed and 3
// conflicts give "2 added, 1 renamed, 3 lost".
QString countsOf(const LibraryMergeReport& report)
{
    QStringList parts;
    const auto count = [&parts](qsizetype n, const char* what) {
        if (n > 0) {
            parts << QStringLiteral("%1 %2").arg(n).arg(QLatin1String(what));
        }
    };
    count(report.added, "added");
    count(report.deleted, "deleted");
    count(report.renamed, "renamed");
    count(report.commented, "commented");
    count(report.changed, "changed");
    if (report.defaultPatchChanged) {
        parts << QStringLiteral("new default patch");
    }
    // A new order is named only if nothing before it was. The test must therefore stand after the
    // other counts and before the lost ones: a reordering with one conflict reads "new order, 1
    // lost".
    if (parts.isEmpty() && report.orderChanged) {
        parts << QStringLiteral("new order");
    }
    count(report.conflicts.size(), "lost");
    return parts.join(QStringLiteral(", "));
}

// One indented line for a value that lost, told from this machine's point of view: ours is "this
// machine", theirs is "elsewhere".
QString lostLine(const LibraryMergeConflict& lost)
{
    const QString what =
        lost.id ? QStringLiteral("patch %1 \"%2\"").arg(*lost.id).arg(Console::printable(lost.patchName))
        : lost.collection ? QStringLiteral("collection \"%1\"").arg(Console::printable(lost.patchName))
                          : QStringLiteral("the library");
    const QString whose =
        lost.loser == MergeSide::ours ? QStringLiteral("this machine") : QStringLiteral("elsewhere");
    QString made;
    // When no time is set, made stays empty and the line simply ends without it.
    if (SyncMembers::isSet(lost.losingTime)) {
        // The patch is only a converter: the losing time is in the form of a patch's date, and
        // dateTime() turns that into a QDateTime.
        RavloPatch when;
        when.date = lost.losingTime;
        made = QStringLiteral(" (made %1)").arg(timeText(when.dateTime()));
    }
    if (lost.kind == LibraryMergeConflict::Kind::changeDeleted || lost.field == QLatin1String("deleted")) {
        return QStringLiteral("  %1: deleted; the changes of %2 went with it%3\n").arg(what, whose, made);
    }
    // One arg() call with all six texts, so a percent sign followed by a digit in a name or value
    // is printed and not filled in.
    return QStringLiteral("  %1: %2 \"%3\" kept, \"%4\" of %5 lost%6\n")
        .arg(what, lost.field, Console::printable(lost.winningValue), Console::printable(lost.losingValue),
             whose, made);
}

} // namespace

bool isAction(const CommandArguments& arguments)
{
    return LibraryActionName::of(arguments) == QLatin1String("merges");
}

int run(CommandArguments& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption libraryOption(
        QStringLiteral("library"), QStringLiteral("The library directory (default: the application's)."),
        QStringLiteral("DIR"));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("Print the merges as one JSON object."));
    parser.addOption(libraryOption);
    parser.addOption(jsonOption);
    parser.addPositionalArgument(QStringLiteral("merges"),
                                 QStringLiteral("The merges of changes made elsewhere, newest first."));
    // Exactly one positional argument is allowed, the action's name itself.
    if (const auto exit = arguments.parse(parser, 1, 1)) {
        return *exit;
    }
    // A directory given by the user is made absolute against the current one. The application's
    // preferences are opened only when the option is absent, which is why that branch is a lambda
    // called on the spot.
    const QString directory =
        parser.isSet(libraryOption) ? QFileInfo(parser.value(libraryOption)).absoluteFilePath() : [] {
            SettingsPreferencesStore store;
            return LibraryManagerPreferences(store).getLibraryDirectory();
        }();
    // False for a missing path and for a plain file alike, so a mistyped directory ends in a
    // message before any log is opened.
    if (!QFileInfo(directory).isDir()) {
        Console::err(QCoreApplication::translate("LibraryMergesCommand",
                                                 "ravlo-prst library: no library directory at %1\n")
                         .arg(directory));
        return ExitRefused;
    }
    // Read only: the log is this machine's, and reading it needs no lock.
    const QList<MergeLogEntry> entries = MergeLog(LocalFileSystem::shared(), directory).entries();
    // Both forms below keep the order in which entries() returned the merges; nothing here sorts
    // them.
    if (parser.isSet(jsonOption)) {
        // Made an array explicitly, so that an empty log prints as {"merges":[]} and not with
        // null, the value of a default json object.
        nlohmann::json merges = nlohmann::json::array();
        for (const MergeLogEntry& entry : entries) {
            // Goes through the entry's own line form, so its members are named in one place only.
            // That line must be valid JSON, as parse() throws on anything else.
            merges.push_back(nlohmann::json::parse(entry.toLine().toStdString()));
        }
        Console::out(QString::fromStdString(nlohmann::json{{"merges", merges}}.dump()) + QLatin1Char('\n'));
        return ExitSuccess;
    }
    QString text;
    for (const MergeLogEntry& entry : entries) {
        text += QStringLiteral("%1  %2\n").arg(timeText(entry.at), countsOf(entry.report));
        for (const LibraryMergeConflict& lost : entry.report.conflicts) {
            text += lostLine(lost);
        }
        // The entry holds just the number of these losses, not their values, so 7 of them become
        // one closing line.
        if (entry.lostLeftOut > 0) {
            text += QStringLiteral("  and %1 more not kept in the log\n").arg(entry.lostLeftOut);
        }
    }
    // Printed for an empty log too, as "0 merges in" and the directory, so the command never ends
    // in silence.
    text +=
        (entries.size() == 1 ? QStringLiteral("1 merge") : QStringLiteral("%1 merges").arg(entries.size())) +
        QStringLiteral(" in %1\n").arg(directory);
    Console::out(text);
    return ExitSuccess;
}

} // namespace LibraryMergesCommand
