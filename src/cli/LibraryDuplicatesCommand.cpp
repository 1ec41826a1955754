// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/LibraryDuplicatesCommand.h"

#include "cli/CommandArguments.h"
#include "cli/Console.h"
#include "cli/LibraryActionName.h"
#include "cli/ScratchPreferencesStore.h"
#include "cli/ToolDiagnostics.h"
#include "library/RavloLibrary.h"
#include "library/duplicates/DuplicateFinder.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "storage/SettingsPreferencesStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <nlohmann/json.hpp>

namespace LibraryDuplicatesCommand {

namespace {

// Finds groups of duplicate patches in one library and prints them as text or JSON. isAction lets
// the library command pick this code, and run then checks the options, decodes the library, and
// gives one list of patches to both DuplicateFinder and a printer. Groups refer to patches by
// their position in that list, so the finder and the printer must be given the same list, in the
// same order.
QString kindText(DuplicateGroup::Kind kind)
{
    return kind == DuplicateGroup::Kind::exact ? QStringLiteral("exact") : QStringLiteral("near");
}

// Builds the whole text before printing it in one call: a block for each group, a blank line after
// it, and a closing count that appears even when there are no groups.
void printText(const QList<RavloPatch>& patches, const QList<DuplicateGroup>& groups,
               const QString& directory)
{
    QString text;
    for (const DuplicateGroup& group : groups) {
        text += QStringLiteral("%1: %2 patches\n").arg(kindText(group.kind)).arg(group.members.size());
        for (qsizetype m = 0; m < group.members.size(); ++m) {
            // Members are positions in patches, not ids. The differences list runs parallel to the
            // members, so m indexes both.
            const RavloPatch& patch = patches.at(group.members.at(m));
            text += QStringLiteral("  %1  %2  %3\n")
                        .arg(QString::number(patch.id), Console::printable(patch.name))
                        .arg(group.differences.at(m));
        }
        text += QLatin1Char('\n');
    }
    // Only a count of 1 takes the singular: no groups gives "0 groups in" and the directory.
    text +=
        (groups.size() == 1 ? QStringLiteral("1 group") : QStringLiteral("%1 groups").arg(groups.size())) +
        QStringLiteral(" in %1\n").arg(directory);
    Console::out(text);
}

// Prints one line of JSON with the kind and ids of each group; the differences appear only in the
// text form. Without groups the array is still there, empty, so a reader can count on the key.
void printJson(const QList<RavloPatch>& patches, const QList<DuplicateGroup>& groups)
{
    nlohmann::json list = nlohmann::json::array();
    for (const DuplicateGroup& group : groups) {
        nlohmann::json ids = nlohmann::json::array();
        for (qsizetype member : group.members) {
            // The cast fixes the JSON number type as unsigned 64-bit, whatever integer type the id
            // has.
            ids.push_back(static_cast<std::uint64_t>(patches.at(member).id));
        }
        // Pairs that each begin with a string make nlohmann build an object here and not a nested
        // array.
        list.push_back({{"kind", kindText(group.kind).toStdString()}, {"ids", ids}});
    }
    const nlohmann::json document{{"groups", list}};
    Console::out(QString::fromStdString(document.dump()) + QLatin1Char('\n'));
}

} // namespace

bool isAction(const CommandArguments& arguments)
{
    return LibraryActionName::of(arguments) == QLatin1String("duplicates");
}

// Finding duplicates is no failure: the exit code is ExitSuccess with or without groups, and
// ExitRefused when the directory is missing or the document cannot be read.
int run(CommandArguments& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption libraryOption(
        QStringLiteral("library"), QStringLiteral("The library directory (default: the application's)."),
        QStringLiteral("DIR"));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("Print the groups as one JSON object."));
    const QCommandLineOption nearOption(
        QStringLiteral("near"),
        QStringLiteral("Also near-duplicates, up to P % of the parameter bytes different (1-20)."),
        QStringLiteral("P"));
    parser.addOption(libraryOption);
    parser.addOption(jsonOption);
    parser.addOption(nearOption);
    parser.addPositionalArgument(QStringLiteral("duplicates"), QStringLiteral("The groups of duplicates."));
    // Exactly one positional is allowed, the action itself, so a stray file name is a usage error.
    if (const auto exit = arguments.parse(parser, 1, 1)) {
        return *exit;
    }
    // Zero stands for --near not given and cannot be asked for: the option itself starts at 1.
    int percent = 0;
    if (parser.isSet(nearOption)) {
        bool ok = false;
        percent = parser.value(nearOption).toInt(&ok);
        // toInt clears ok for text such as "5%" or "2.5", so these are refused and not cut down to
        // a number. The message and the option's help spell out the upper bound, so they must be
        // changed along with kMaxPercent.
        if (!ok || percent < 1 || percent > DuplicateFinder::kMaxPercent) {
            return arguments.usageError(QCoreApplication::translate("LibraryDuplicatesCommand",
                                                                    "--near takes a percent from 1 to 20"));
        }
    }
    // The lambda is called on the spot, so the application's settings are opened only when
    // --library is absent.
    const QString directory =
        parser.isSet(libraryOption) ? QFileInfo(parser.value(libraryOption)).absoluteFilePath() : [] {
            SettingsPreferencesStore store;
            return LibraryManagerPreferences(store).getLibraryDirectory();
        }();
    if (!QFileInfo(directory).isDir()) {
        // Looking for duplicates never creates a library.
        Console::err(QCoreApplication::translate("LibraryDuplicatesCommand",
                                                 "ravlo-prst library: no library directory at %1\n")
                         .arg(directory));
        return ExitRefused;
    }
    // Standard output carries the groups; the storage's own lines are kept back.
    const ToolDiagnostics diagnostics;
    int exit = ExitSuccess;
    {
        ScratchPreferencesStore store(directory);
        LibraryManagerPreferences prefs(store);
        LibraryStorageManager storage(prefs, LocalFileSystem::shared());
        const auto loaded = storage.decodeLibrary();
        // Has to be asked before loaded is used: a null result without a read error is simply a
        // library with nothing in it, and is searched as an empty list.
        if (storage.readError()) {
            Console::err(
                QCoreApplication::translate("LibraryDuplicatesCommand",
                                            "ravlo-prst library: the library document of %1 cannot be read\n")
                    .arg(directory));
            exit = ExitRefused;
        } else {
            const QList<RavloPatch> patches = loaded ? loaded->patches() : QList<RavloPatch>();
            // When the finder returns no value, the output is that of a library without
            // duplicates.
            const QList<DuplicateGroup> groups =
                DuplicateFinder::find(patches, percent).value_or(QList<DuplicateGroup>());
            if (parser.isSet(jsonOption)) {
                printJson(patches, groups);
            } else {
                printText(patches, groups, directory);
            }
        }
    }
    return exit;
}

} // namespace LibraryDuplicatesCommand
