// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/LibraryCommand.h"

#include "cli/CommandArguments.h"
#include "cli/Console.h"
#include "cli/ImportHandOver.h"
#include "cli/LibraryBackupActions.h"
#include "cli/LibraryCollectionsCommand.h"
#include "cli/LibraryDuplicatesCommand.h"
#include "cli/LibraryMergeDriverCommand.h"
#include "cli/LibraryMergesCommand.h"
#include "cli/ListingAsWritten.h"
#include "cli/OrphanCheck.h"
#include "cli/PresetInput.h"
#include "cli/ScratchPreferencesStore.h"
#include "cli/ToolDiagnostics.h"
#include "cli/WaitOption.h"
#include "library/RavloLibrary.h"
#include "library/collections/CollectionsCheck.h"
#include "library/identity/IncomingPatch.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "storage/PreferencesStore.h"
#include "storage/SettingsPreferencesStore.h"
#include "storage/backup/LibraryBackups.h"
#include "storage/owner/LibraryOwnership.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

// Runs the library actions list, import, backup, backups and restore on one library directory.
// runLibraryCommand first offers the arguments to four separate commands, then parses and checks
// every option before any storage object exists. Preset files are decoded whole by readAll, and
// only then does import change the library, inside a callback run by a one-writer helper; backup
// and restore go through such a helper too, while list and backups are called directly. Each step
// hands back an exit code, listings and summaries go to standard output, and refusals go to
// standard error.
QString flagsOf(const RavloPatch& patch, bool isDefault)
{
    QStringList flags;
    // The order of this table is the order of the output: a default patch with guitar and clean
    // set prints "guitar,clean,default".
    const std::pair<bool, const char*> named[] = {
        {patch.guitar, "guitar"}, {patch.bass, "bass"},   {patch.clean, "clean"},
        {patch.crunch, "crunch"}, {patch.drive, "drive"}, {patch.higain, "higain"},
        {patch.rythm, "rythm"},   {patch.solo, "solo"},   {patch.hasUserIR, "userIR"},
        {isDefault, "default"},
    };
    for (const auto& [set, name] : named) {
        if (set) {
            flags.append(QLatin1String(name));
        }
    }
    // A patch without flags prints "-", so the column is never empty and the name stays in fourth
    // place.
    return flags.isEmpty() ? QStringLiteral("-") : flags.join(QLatin1Char(','));
}

// Opens the application's own settings just long enough to read the directory. Called only when
// --library is not given; the storage work itself runs on a ScratchPreferencesStore built from the
// resulting path.
QString preferredDirectory()
{
    SettingsPreferencesStore store;
    return LibraryManagerPreferences(store).getLibraryDirectory();
}

// Prints the library as text or JSON and, with check, also reports what is wrong with it. The
// steps depend on their order: read, adopt orphans, collect collection problems, narrow to the
// collection, print, then report. Without check the result is ExitSuccess once the listing is out.
int list(LibraryStorageManager& storage, bool json, bool check, const std::optional<QString>& collection)
{
    // The listing is the document's: the patch files are read only when asked to check them.
    if (json && !check && !collection &&
        ListingAsWritten::print(
            QDir(storage.libDirectory()).filePath(LibraryStorageManager::kDocumentName))) {
        return ExitSuccess;
    }
    // Stays empty when the storage has nothing to give, which is not yet an error; readError below
    // tells a failed read from a library without a document.
    std::optional<LibraryDocument> read;
    if (check) {
        // decodeLibrary goes through the patch files as well, which is what fills the
        // unreadablePatches list reported at the end; readDocument in the other branch reads the
        // document alone.
        if (const auto loaded = storage.decodeLibrary()) {
            read = loaded->document();
        }
    } else {
        read = storage.readDocument();
    }
    if (storage.readError()) {
        Console::err(QCoreApplication::translate(
                         "LibraryCommand", "ravlo-prst library: the library document of %1 cannot be read\n")
                         .arg(storage.libDirectory()));
        return ExitRefused;
    }
    OrphanCheck::Result orphans;
    if (check) {
        // Patch files no record names become records again, listed with the others.
        LibraryDocument adopting = read ? *read : RavloLibrary().document();
        // The check works on a copy, and the copy replaces the listing only when something was
        // adopted. A library without a document and without orphans therefore keeps read empty.
        orphans = OrphanCheck::run(storage, adopting);
        if (orphans.adopted > 0) {
            read = std::move(adopting);
        }
    }
    // The collections too, as the document has them (the library's own view leaves out delete
    // records it cannot read) and before a --collection view: what a merge would trip over.
    QStringList collectionProblems;
    if (check) {
        // The document is read afresh here, after any adoption. The decoded view in read only
        // stands in when that gives nothing, and with neither there are no collections to check.
        const std::optional<LibraryDocument> asStored = storage.readDocument();
        if (asStored || read) {
            collectionProblems = CollectionsCheck::problems(asStored ? *asStored : *read);
        }
    }
    if (collection) {
        QString why;
        LibraryDocument none;
        // Narrows read in place. Without a document the search runs on an empty one, so asking for
        // a collection is then refused with a reason and not answered with an empty listing.
        if (!LibraryCollectionsCommand::restrictToCollection(read ? *read : none, *collection, &why)) {
            Console::err(QStringLiteral("ravlo-prst library: %1\n").arg(why));
            return ExitRefused;
        }
    }
    LibraryDocument document;
    // A lone empty patch is how an empty library is stored.
    if (read && read->count() > 0) {
        // read is moved from here and must not be used afterwards; what the report needs from it
        // was gathered above.
        document = std::move(*read);
    }
    if (json) {
        Console::out(QString::fromUtf8(document.toJsonText()) + QLatin1Char('\n'));
    } else {
        for (const RavloPatch& patch : document.patches) {
            // The optional is tested before it is compared, so a document without a default patch
            // flags none.
            const bool isDefault = document.defaultPatch && *document.defaultPatch == patch.id;
            // This form of arg fills all four places in one pass, so a patch name that itself
            // holds "%1" is printed as it stands and not taken for a place to fill.
            Console::out(QStringLiteral("%1  %2  %3  %4\n")
                             .arg(QString::number(patch.id), Console::printable(patch.version),
                                  flagsOf(patch, isDefault), Console::printable(patch.name)));
        }
        Console::out(
            QStringLiteral("%1 patches in %2\n").arg(document.patches.size()).arg(storage.libDirectory()));
    }
    if (!check) {
        return ExitSuccess;
    }
    // Problems go to standard error, which keeps the JSON on standard output parseable even when
    // the check fails.
    for (const QString& problem : collectionProblems) {
        Console::err(QStringLiteral("ravlo-prst library: %1\n").arg(Console::printable(problem)));
    }
    const QList<PatchFileProblem>& problems = storage.unreadablePatches();
    for (const PatchFileProblem& problem : problems) {
        Console::err(QCoreApplication::translate(
                         "LibraryCommand", "ravlo-prst library: patch %1 \"%2\" cannot be loaded: %3 (%4)\n")
                         .arg(QString::number(problem.id), Console::printable(problem.name),
                              Console::printable(problem.reason()),
                              Console::printable(QFileInfo(problem.path).fileName())));
    }
    // Even with every patch file loaded, one orphan left over or one collection problem is enough
    // for ExitRefused, so a script can rely on the exit code alone.
    if (problems.isEmpty()) {
        return orphans.left == 0 && collectionProblems.isEmpty() ? ExitSuccess : ExitRefused;
    }
    Console::err(QCoreApplication::translate(
                     "LibraryCommand",
                     "ravlo-prst library: %1 of %2 patches cannot be loaded; their records are kept\n")
                     .arg(problems.size())
                     .arg(document.patches.size()));
    return ExitRefused;
}

// Decodes the files in the order given, all or nothing. If the third of five cannot be read, the
// two already decoded are dropped, the last two are never opened, and the caller gets nullopt
// after the refused file has been named.
std::optional<QList<SPresetFile>> readAll(const QStringList& files)
{
    QList<SPresetFile> presets;
    for (const QString& file : files) {
        auto parsed = PresetInput::readPresetFile(file);
        if (!parsed) {
            Console::err(QCoreApplication::translate(
                             "LibraryCommand",
                             "ravlo-prst library: %1 is not a readable preset file; nothing imported\n")
                             .arg(Console::printable(file)));
            return std::nullopt;
        }
        presets.append(std::move(*parsed));
    }
    return presets;
}

// Adds decoded presets to the library and saves once at the end. It expects to run as the
// library's one writer, so runLibraryCommand passes it as a callback to importAsOneWriter. Every
// early return comes before the save and carries the exit code to report.
int import(LibraryStorageManager& storage, const QList<SPresetFile>& presets, bool noBackup,
           const QStringList& paths)
{
    if (storage.writeError()) {
        Console::err(QCoreApplication::translate(
                         "LibraryCommand",
                         "ravlo-prst library: cannot use the library directory %1; nothing imported\n")
                         .arg(storage.libDirectory()));
        return ExitRefused;
    }
    // Only the document: the import reads the files of the patches whose ids come in, no others.
    auto library = storage.decodeRecords();
    if (storage.readError()) {
        // Never save over a document that could not be read.
        Console::err(QCoreApplication::translate(
                         "LibraryCommand", "ravlo-prst library: the library document of %1 cannot be read; "
                                           "nothing imported\n")
                         .arg(storage.libDirectory()));
        return ExitRefused;
    }
    // The backup is made while the library is still only read, before any patch is placed. A value
    // that comes back is the exit code to stop with; an empty one means go on.
    if (const auto stop = LibraryBackupActions::backupBeforeImport(
            storage, noBackup, LibraryBackups::reasonBeforeImporting(paths))) {
        return *stop;
    }
    // A null library at this point means there is no document yet, because a failed read has
    // already returned above. The import then starts from an empty library.
    if (!library) {
        library = std::make_unique<RavloLibrary>();
    }

    int added = 0;
    int present = 0;
    for (const SPresetFile& file : presets) {
        // One index serves both lists, so userIRs must have an entry for each patch of the file.
        for (qsizetype i = 0; i < file.patches.size(); ++i) {
            // As a drop of content slots: a patch made from the file's blocks, dated now, appended at
            // the end unless its id is already in the library.
            RavloPatch patch(file.patches[i], file.userIRs[i], file.headerDesc);
            patch.date = RavloPatch::nowSeconds();
            // The bytes decide: a patch whose fingerprint another sound holds is added under an id
            // of its own.
            if (IncomingPatch::place(*library, patch).same) {
                // The comparison is with the library as it stands now, patches appended earlier in
                // this loop included. The same patch given in two files is thus added once and
                // counted once as present.
                ++present;
                continue;
            }
            // Must come after place, which may have given the patch another id.
            library->append(patch, false, false, -1, std::nullopt);
            ++added;
        }
    }
    // Nothing is stored until this call, and it is made even when no patch was added. If it stops
    // the import, the summary line is not printed.
    if (const auto stop = LibraryBackupActions::saveImport(storage, *library)) {
        return *stop;
    }
    Console::out(importSummaryLine(added, present) + QLatin1Char('\n'));
    return ExitSuccess;
}

} // namespace

// Entry point of the library command; returns the exit code of the process's action. All checks on
// how options combine come before the directory is looked up, so a usage error never depends on
// the state of a library.
int runLibraryCommand(CommandArguments& arguments)
{
    // These four must be asked before the parser below, which knows only its own five actions and
    // would refuse "duplicates" as unknown.
    if (LibraryDuplicatesCommand::isAction(arguments)) {
        return LibraryDuplicatesCommand::run(arguments);
    }
    if (LibraryMergeDriverCommand::isAction(arguments)) {
        return LibraryMergeDriverCommand::run(arguments);
    }
    if (LibraryCollectionsCommand::isAction(arguments)) {
        return LibraryCollectionsCommand::run(arguments);
    }
    if (LibraryMergesCommand::isAction(arguments)) {
        return LibraryMergesCommand::run(arguments);
    }
    QCommandLineParser parser;
    const QCommandLineOption libraryOption(
        QStringLiteral("library"), QStringLiteral("The library directory (default: the application's)."),
        QStringLiteral("DIR"));
    const QCommandLineOption jsonOption(
        QStringLiteral("json"), QStringLiteral("list: print the library document's top-level object."));
    const QCommandLineOption waitOption(
        QStringLiteral("wait"),
        QStringLiteral("import: how long to wait for a library another program is using, its answer "
                       "included (default: 5 to reach it, 120 for its answer)."),
        QStringLiteral("SECONDS"));
    parser.addOption(libraryOption);
    const QCommandLineOption checkOption(
        QStringLiteral("check"),
        QStringLiteral("list: also read and verify every patch file; exit 1 when one cannot be loaded. "
                       "backups: read every backup whole; exit 1 when one is damaged."));
    parser.addOption(jsonOption);
    parser.addOption(checkOption);
    parser.addOption(waitOption);
    const QCommandLineOption noBackupOption(
        QStringLiteral("no-backup"),
        QStringLiteral("import: go on without the backup made before an import when it cannot be made."));
    parser.addOption(noBackupOption);
    const QCommandLineOption collectionOption(
        QStringLiteral("collection"),
        QStringLiteral("list: only the patches of this collection, in its order."), QStringLiteral("NAME"));
    parser.addOption(collectionOption);
    parser.addPositionalArgument(QStringLiteral("ACTION"),
                                 QStringLiteral("list, import, backup, backups or restore."));
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("import: the preset files, or folders, to take in; restore: the backup's name."),
        QStringLiteral("[FILE...]"));
    if (const auto exit = arguments.parse(parser, 1, std::numeric_limits<qsizetype>::max())) {
        return *exit;
    }
    const QStringList positional = parser.positionalArguments();
    // constFirst needs a non-empty list; the minimum of 1 passed to parse is what guarantees it.
    const QString& action = positional.constFirst();
    const bool isList = action == QLatin1String("list");
    const bool isBackup = action == QLatin1String("backup");
    const bool isBackups = action == QLatin1String("backups");
    const bool isRestore = action == QLatin1String("restore");
    if (!isList && !isBackup && !isBackups && !isRestore && action != QLatin1String("import")) {
        return arguments.usageError(
            QCoreApplication::translate("LibraryCommand",
                                        "unknown action '%1' (list, import, backup, backups or restore)")
                .arg(action));
    }
    // Unknown actions have returned by now, so whatever is none of the other four is import. A new
    // action has to be added both here and in the test above.
    const bool isImport = !isList && !isBackup && !isBackups && !isRestore;
    // The positional list includes the action itself, so a size of 1 means no file: "list a.prst"
    // has size 2 and is refused.
    if ((isList || isBackup || isBackups) && positional.size() != 1) {
        return arguments.usageError(
            QCoreApplication::translate("LibraryCommand", "%1 takes no file").arg(action));
    }
    if (isRestore && positional.size() != 2) {
        return arguments.usageError(
            QCoreApplication::translate("LibraryCommand", "restore takes the name of one backup"));
    }
    if (isImport && positional.size() < 2) {
        return arguments.usageError(
            QCoreApplication::translate("LibraryCommand", "import needs at least one preset file"));
    }
    if (!isList && !isBackups && parser.isSet(jsonOption)) {
        return arguments.usageError(
            QCoreApplication::translate("LibraryCommand", "--json goes with list or backups"));
    }
    // Folders are imported file by file, each refused file named; preset files all or nothing.
    int folders = 0;
    for (const QString& item : positional.mid(1)) {
        // A path that does not exist is no folder, so it counts as a preset file and is refused by
        // name in readAll.
        folders += isImport && QFileInfo(item).isDir() ? 1 : 0;
    }
    // Either none or all of the items may be folders. One folder and one file give folders 1
    // against 2 items, which is refused; two folders give 2 against 2 and pass.
    if (folders != 0 && folders != positional.size() - 1) {
        return arguments.usageError(QCoreApplication::translate(
            "LibraryCommand", "import takes either preset files or folders, not both"));
    }
    if (!isList && parser.isSet(collectionOption)) {
        return arguments.usageError(
            QCoreApplication::translate("LibraryCommand", "--collection goes with list"));
    }
    if (!isImport && parser.isSet(noBackupOption)) {
        return arguments.usageError(
            QCoreApplication::translate("LibraryCommand", "--no-backup goes with import"));
    }
    const bool noBackup = parser.isSet(noBackupOption);
    if (!isList && !isBackups && parser.isSet(checkOption)) {
        return arguments.usageError(
            QCoreApplication::translate("LibraryCommand", "--check goes with list or backups"));
    }
    // Keeps its default waits unless --wait replaces them.
    LibraryOwnership::Waits waits;
    if (parser.isSet(waitOption)) {
        const auto given = WaitOption::parse(parser.value(waitOption));
        // The wrong action is reported ahead of a wrong value, so "list --wait x" is told that
        // --wait goes with import.
        if (!isImport || !given) {
            return arguments.usageError(
                !isImport
                    ? QCoreApplication::translate("LibraryCommand", "--wait goes with import")
                    : QCoreApplication::translate("LibraryCommand", "--wait takes a number of seconds"));
        }
        waits = *given;
    }

    // A relative --library is resolved against the current directory here, once, so the storage
    // and the one-writer helpers are given the same path.
    const QString directory = parser.isSet(libraryOption)
                                  ? QFileInfo(parser.value(libraryOption)).absoluteFilePath()
                                  : preferredDirectory();
    // Import is let through without the directory, since it may be filling a new library.
    if (!isImport && !QFileInfo(directory).isDir()) {
        // Listing, backing up and restoring never create a library.
        Console::err(
            QCoreApplication::translate("LibraryCommand", "ravlo-prst library: no library directory at %1\n")
                .arg(directory));
        return ExitRefused;
    }

    // Standard output carries the listing; the storage's own lines are kept back.
    const ToolDiagnostics diagnostics;
    int exit = ExitSuccess;
    // Every file is read before the library is touched: a file that is refused changes nothing.
    std::optional<QList<SPresetFile>> presets;
    // Folders are left to importFolders, so presets stays empty for them without that being a
    // refusal.
    if (isImport && folders == 0) {
        presets = readAll(positional.mid(1));
        if (!presets) {
            exit = ExitRefused;
        }
    }
    // Skipped only when a preset file was refused. In the last branch below presets is therefore
    // always set and can be dereferenced.
    if (!isImport || folders != 0 || presets) {
        // The storage takes its directory from these preferences. Store, preferences and storage
        // are built in this order because each is handed the one before, and they are destroyed in
        // reverse.
        ScratchPreferencesStore store(directory);
        LibraryManagerPreferences prefs(store);
        LibraryStorageManager storage(prefs, LocalFileSystem::shared());
        // An import makes its backup itself, before it changes anything.
        storage.setAutomaticBackups(false);
        if (isList) {
            exit =
                list(storage, parser.isSet(jsonOption), parser.isSet(checkOption),
                     parser.isSet(collectionOption) ? std::optional<QString>(parser.value(collectionOption))
                                                    : std::nullopt);
        } else if (isBackup || isRestore) {
            // Both actions run inside the callback, so the storage is used only once the helper
            // calls it.
            exit = LibraryBackupActions::asOneWriter(directory, [&] {
                return isBackup ? LibraryBackupActions::backup(storage)
                                : LibraryBackupActions::restore(storage, positional.at(1));
            });
        } else if (isBackups) {
            exit = LibraryBackupActions::list(storage, parser.isSet(jsonOption), parser.isSet(checkOption));
        } else if (folders != 0) {
            exit = importFoldersAsOneWriter(
                directory, positional.mid(1), waits,
                [&] { return LibraryBackupActions::importFolders(storage, positional.mid(1), noBackup); },
                noBackup);
        } else {
            // Absolute paths go along with the import, since a relative one would mean something
            // else to a program with another working directory. They also supply the reason
            // recorded with the backup.
            QStringList paths;
            for (const QString& file : positional.mid(1)) {
                paths << QFileInfo(file).absoluteFilePath();
            }
            exit = importAsOneWriter(
                directory, paths, waits, [&] { return import(storage, *presets, noBackup, paths); },
                noBackup);
        }
    }
    return exit;
}
