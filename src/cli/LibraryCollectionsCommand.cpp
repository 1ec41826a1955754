// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/LibraryCollectionsCommand.h"

#include "cli/CliCommand.h"
#include "cli/CommandArguments.h"
#include "cli/Console.h"
#include "cli/LibraryActionName.h"
#include "cli/ScratchPreferencesStore.h"
#include "cli/ToolDiagnostics.h"
#include "cli/WaitOption.h"
#include "content/FileDialogs.h"
#include "content/FileOutcome.h"
#include "content/PatchFileHandler.h"
#include "content/RavloContent.h"
#include "content/collections/CollectionBank.h"
#include "library/RavloLibrary.h"
#include "library/collections/CollectionMembersChange.h"
#include "library/collections/CollectionsJson.h"
#include "library/collections/DocumentCollections.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "storage/SettingsPreferencesStore.h"
#include "storage/owner/CollectionChangeRequest.h"
#include "storage/owner/LibraryLock.h"
#include "storage/owner/LibraryOwnership.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <nlohmann/json.hpp>

namespace LibraryCollectionsCommand {

namespace {

QString prefix()
{
    return QStringLiteral("ravlo-prst library: ");
}

// The save dialog of the window's export, answered with the path given on the command line.
class GivenPath : public FileDialogs
{
public:
    // Takes the path by value and moves it into the member, which then answers the one question
    // the export asks.
    explicit GivenPath(QString path) : m_path(std::move(path)) {}
    // Answers as if nothing was chosen; making a bank only writes a file.
    std::optional<QString> openFile(const QString&) override { return std::nullopt; }
    // Both arguments are ignored: the command line has already settled the path, so nobody is
    // asked.
    std::optional<QString> saveFile(const QString&, const QString&) override { return m_path; }

private:
    QString m_path;
};

// Changes the library as its one writer; while a window holds it, the change is handed to that
// window, which makes and saves it, and its answer is printed as if the work had been done here.
int asOneWriter(const QString& directory, const CollectionMembersChange::Request& change,
                LibraryOwnership::Waits waits, const std::function<int()>& work)
{
    // Built before the lock is tried, because the size of the framed request decides which of the
    // two ways below is taken.
    const HandOverRequest request = CollectionChangeRequest::toRequest(change);
    LibraryLock lock(directory);
    // The limit counts the header as well as the payload, and a frame of exactly that size still
    // goes the usual way. The cast keeps the comparison in the signed type that size() returns.
    if (HandOverMessage::frame(request).size() >
        HandOverMessage::kHeaderSize + qsizetype(HandOverMessage::kMaxPayload)) {
        // Too large for one message: done here when nobody holds the library, never in parts (a
        // part refused half way would leave half a change).
        if (lock.tryLock() == LibraryLock::State::Held) {
            // Runs the same work as for an owner below, with `lock` held until this function
            // returns.
            return work();
        }
        Console::err(prefix() +
                     QCoreApplication::translate("LibraryCollectionsCommand",
                                                 "too many patch ids to hand to the program that "
                                                 "holds the library at once; give fewer at a time\n"));
        return ExitRefused;
    }
    // Either takes the lock or hands the request to the program that holds it. The lock object
    // belongs to this function, so for Owner it stays in place while work() runs.
    const LibraryOwnership::Claim claim = LibraryOwnership::claim(lock, request, waits);
    switch (claim.outcome) {
    case LibraryOwnership::Outcome::Owner:
        return work();
    case LibraryOwnership::Outcome::HandedOver:
        // The other program's exit code is reduced to two results: success, or ExitRefused for any
        // other code. Its texts come from another process and get their line end here, so they
        // pass through Console::printable before they are shown.
        if (claim.reply.exitCode != ExitSuccess) {
            Console::err(prefix() + Console::printable(claim.reply.error) + QLatin1Char('\n'));
            return ExitRefused;
        }
        Console::out(Console::printable(claim.reply.output) + QLatin1Char('\n'));
        return ExitSuccess;
    // Neither a success nor a refusal: the change may or may not have been made. The separate exit
    // status lets a script tell this from a refusal, where it knows that the change was turned
    // down.
    case LibraryOwnership::Outcome::HandedOverUnknown:
        Console::err(prefix() + QCoreApplication::translate(
                                    "LibraryCollectionsCommand",
                                    "handed over, result unknown: the program that holds the library took "
                                    "the change but did not answer in time; 'ravlo-prst library "
                                    "collections' shows what the library holds\n"));
        return ExitResultUnknown;
    // The request reached nobody, so the message can say that nothing changed.
    case LibraryOwnership::Outcome::InUse:
        Console::err(prefix() + QCoreApplication::translate(
                                    "LibraryCollectionsCommand",
                                    "the library in %1 is in use by another program that cannot be reached; "
                                    "nothing changed\n")
                                    .arg(directory));
        return ExitRefused;
    case LibraryOwnership::Outcome::Failed:
        break;
    }
    Console::err(prefix() + QCoreApplication::translate("LibraryCollectionsCommand",
                                                        "cannot lock the library in %1: %2\n")
                                .arg(directory, claim.error));
    return ExitRefused;
}

// Reads the document without taking the lock, so the collections can be listed while another
// program holds the library. It writes nothing.
int listCollections(LibraryStorageManager& storage, bool json)
{
    const std::optional<LibraryDocument> document = storage.readDocument();
    if (storage.readError()) {
        Console::err(prefix() + QCoreApplication::translate("LibraryCollectionsCommand",
                                                            "the library document of %1 cannot be read\n")
                                    .arg(storage.libDirectory()));
        return ExitRefused;
    }
    // A library without a document counts as one without collections and lists "0 collections". A
    // document whose collections cannot be read gives no value here and is refused, so damage is
    // not shown as an empty list.
    const std::optional<PatchCollections> collections =
        document ? DocumentCollections::of(document->extra) : PatchCollections();
    if (!collections) {
        Console::err(prefix() + QCoreApplication::translate("LibraryCollectionsCommand",
                                                            "the collections of %1 cannot be read\n")
                                    .arg(storage.libDirectory()));
        return ExitRefused;
    }
    if (json) {
        // The nested braces make an object with the single key "collections", not a bare array.
        Console::out(QString::fromStdString(
                         nlohmann::json{{"collections", CollectionsJson::toJson(*collections)}}.dump()) +
                     QLatin1Char('\n'));
        return ExitSuccess;
    }
    // One line for each collection: its id, the number of its patches and its name. The name
    // stands last because it may hold spaces, and it is filled in last so that a "%1" within a
    // name is not taken for a placeholder.
    for (const PatchCollection& collection : collections->list()) {
        Console::out(QStringLiteral("%1  %2  %3\n")
                         .arg(QString::number(collection.id))
                         .arg(collection.patches.size())
                         .arg(Console::printable(collection.name)));
    }
    Console::out(QStringLiteral("%1 in %2\n")
                     .arg(collections->size() == 1
                              ? QStringLiteral("1 collection")
                              : QStringLiteral("%1 collections").arg(collections->size()),
                          storage.libDirectory()));
    return ExitSuccess;
}

// Handed to asOneWriter as its work, so the library is read, changed and saved under one hold of
// the lock. Reading it before the lock was held could overwrite what another program saved in
// between.
int changeMembers(LibraryStorageManager& storage, const CollectionMembersChange::Request& change)
{
    auto library = storage.decodeLibrary();
    // Unlike the listing, a library that has no document is refused here too, since the change
    // needs a library to be applied to.
    if (storage.readError() || !library) {
        Console::err(prefix() + QCoreApplication::translate(
                                    "LibraryCollectionsCommand",
                                    "the library document of %1 cannot be read; nothing changed\n")
                                    .arg(storage.libDirectory()));
        return ExitRefused;
    }
    // A copy: the change is made on it and reaches the library only through setCollections, once
    // it was accepted.
    PatchCollections collections = library->collections();
    const CollectionMembersChange::Outcome outcome =
        CollectionMembersChange::apply(collections, *library, change, RavloPatch::nowSeconds());
    // Returns before setCollections and save, so a refused change writes nothing.
    if (!outcome.ok()) {
        Console::err(prefix() + Console::printable(outcome.refusal) + QLatin1Char('\n'));
        return ExitRefused;
    }
    library->setCollections(collections);
    storage.save(*library);
    // save gives no result that is used here; its outcome is read from the storage. The line that
    // reports the change is printed only after this check.
    if (storage.writeError()) {
        const QString reason = storage.writeFailureReason();
        Console::err(prefix() + QCoreApplication::translate("LibraryCollectionsCommand",
                                                            "the library could not be saved in %1%2\n")
                                    .arg(storage.libDirectory(),
                                         reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
        return ExitRefused;
    }
    Console::out(Console::printable(CollectionMembersChange::doneLine(collections, change, outcome)) +
                 QLatin1Char('\n'));
    return ExitSuccess;
}

// Reads the library and writes only the output file, which is why run calls it without the lock.
// The bank is put together in memory first, so a wrong collection name or filler is refused before
// anything is written.
int bank(LibraryStorageManager& storage, const QString& name, std::optional<PatchId> filler,
         const QString& output)
{
    auto library = storage.decodeLibrary();
    if (storage.readError() || !library) {
        Console::err(prefix() + QCoreApplication::translate("LibraryCollectionsCommand",
                                                            "the library document of %1 cannot be read\n")
                                    .arg(storage.libDirectory()));
        return ExitRefused;
    }
    const PatchCollection* collection = library->collections().findByName(name);
    if (!collection) {
        Console::err(prefix() +
                     QCoreApplication::translate("LibraryCollectionsCommand", "no collection named %1\n")
                         .arg(Console::printable(name)));
        return ExitRefused;
    }
    RavloContent content;
    // Checked before the bank is filled, so that an id the library does not have gets its own
    // message, apart from a patch that exists but is empty.
    if (filler && !library->indexOf(*filler)) {
        Console::err(prefix() +
                     QCoreApplication::translate("LibraryCollectionsCommand",
                                                 "no patch %1 in the library to fill the other slots\n")
                         .arg(*filler));
        return ExitRefused;
    }
    const CollectionBank::Result filled = CollectionBank::fill(content, *library, *collection, filler);
    // Set for two different causes, told apart by whether --default was given: the named patch is
    // empty, or the library has no default patch. Either way the slots after the collection could
    // not be filled, so no file is written.
    if (filled.noDefaultPatch) {
        Console::err(prefix() +
                     (filler
                          ? QCoreApplication::translate("LibraryCollectionsCommand",
                                                        "patch %1 is empty and cannot fill the other slots\n")
                                .arg(*filler)
                          : QCoreApplication::translate("LibraryCollectionsCommand",
                                                        "the library has no default patch to fill the other "
                                                        "slots; --default ID names one\n")));
        return ExitRefused;
    }
    // The handler asks its dialogs for the target path and this object answers with `output`. It
    // is declared here so that it lives through the call.
    GivenPath dialogs(output);
    FileOutcome outcome;
    if (!PatchFileHandler::save(content, std::nullopt, dialogs, &outcome)) {
        Console::err(prefix() +
                     QCoreApplication::translate("LibraryCollectionsCommand", "cannot write %1: %2\n")
                         .arg(Console::printable(output), outcome.details()));
        return ExitRefused;
    }
    QString line = QStringLiteral("Wrote %1: %2 patches of %3 from slot 1.1")
                       .arg(Console::printable(output))
                       .arg(filled.placed)
                       .arg(Console::printable(collection->name));
    // Patches left out do not make the command fail: the file is written and the status is
    // success. The counts are added to the line so that the loss is seen, for example ", 3 more
    // than the bank holds left out".
    if (filled.beyondLastSlot > 0) {
        line += QStringLiteral(", %1 more than the bank holds left out").arg(filled.beyondLastSlot);
    }
    if (filled.withoutSound > 0) {
        line += QStringLiteral(", %1 whose files cannot be read left out").arg(filled.withoutSound);
    }
    Console::out(line + QLatin1Char('\n'));
    return ExitSuccess;
}

} // namespace

// Tells whether this command handles the given action. The action is looked up past the options
// and their values, so "--library DIR bank" gives "bank" and not DIR.
bool isAction(const CommandArguments& arguments)
{
    const QString action = LibraryActionName::of(arguments);
    return action == QLatin1String("collections") || action == QLatin1String("collection") ||
           action == QLatin1String("bank");
}

// Cuts the document down to the patches of one collection, in the collection's order. `error` must
// not be null, as it is written without a check; on failure the document is left as it was.
bool restrictToCollection(LibraryDocument& document, const QString& name, QString* error)
{
    const std::optional<PatchCollections> collections = DocumentCollections::of(document.extra);
    // Collections that cannot be read and a name that is not among them both end in a null
    // pointer, and so in the same message.
    const PatchCollection* collection = collections ? collections->findByName(name) : nullptr;
    if (!collection) {
        *error = QCoreApplication::translate("LibraryCollectionsCommand", "no collection named %1")
                     .arg(Console::printable(name));
        return false;
    }
    // Maps each patch id to its place in the document, so a member is found without going through
    // all patches again. Should an id occur twice, the later place replaces the earlier one.
    QHash<PatchId, qsizetype> at;
    for (qsizetype i = 0; i < document.patches.size(); ++i) {
        at.insert(document.patches.at(i).id, i);
    }
    QList<RavloPatch> shown;
    // Follows the collection, not the document, and passes over ids the document does not have.
    // With patches 1, 2, 3 and a collection of 3, 9, 1 the result is 3, 1.
    for (PatchId id : collection->patches) {
        if (const auto found = at.constFind(id); found != at.cend()) {
            shown.append(document.patches.at(*found));
        }
    }
    // Replaced only now, because the loop above still reads the old list through the places in
    // `at`.
    document.patches = std::move(shown);
    return true;
}

// Checks the whole command line before it looks at the library directory, so a usage error leaves
// the library untouched. The storage is built after that, and the action chosen last.
int run(CommandArguments& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption libraryOption(
        QStringLiteral("library"), QStringLiteral("The library directory (default: the application's)."),
        QStringLiteral("DIR"));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("collections: print them as one JSON object."));
    const QCommandLineOption collectionOption(QStringLiteral("collection"),
                                              QStringLiteral("bank: the collection to make the bank of."),
                                              QStringLiteral("NAME"));
    parser.addOption(libraryOption);
    parser.addOption(jsonOption);
    const QCommandLineOption defaultOption(
        QStringLiteral("default"),
        QStringLiteral("bank: the patch for the slots after the collection (default: the library's default "
                       "patch)."),
        QStringLiteral("ID"));
    const QCommandLineOption waitOption(
        QStringLiteral("wait"),
        QStringLiteral("collection: how long to wait for a library another program is using, its answer "
                       "included (default: 5 to reach it, 120 for its answer)."),
        QStringLiteral("SECONDS"));
    parser.addOption(collectionOption);
    parser.addOption(defaultOption);
    parser.addOption(waitOption);
    parser.addPositionalArgument(QStringLiteral("ACTION"),
                                 QStringLiteral("collections, collection or bank."));
    parser.addPositionalArgument(QStringLiteral("ARGUMENTS"),
                                 QStringLiteral("collection: add|remove NAME ID...; bank: OUT.prst."),
                                 QStringLiteral("[ARGUMENTS...]"));
    // At least one positional argument is required, which constFirst below relies on. There is no
    // upper limit here, because the number allowed depends on the action and is checked for each
    // one further down.
    if (const auto exit = arguments.parse(parser, 1, std::numeric_limits<qsizetype>::max())) {
        return *exit;
    }
    const QStringList positional = parser.positionalArguments();
    const QString action = positional.constFirst();
    if (action != QLatin1String("collections") && parser.isSet(jsonOption)) {
        return arguments.usageError(
            QCoreApplication::translate("LibraryCollectionsCommand", "--json goes with collections"));
    }
    if (action != QLatin1String("bank") && parser.isSet(collectionOption)) {
        return arguments.usageError(
            QCoreApplication::translate("LibraryCollectionsCommand", "--collection goes with bank or list"));
    }
    if (action == QLatin1String("collections") && positional.size() != 1) {
        return arguments.usageError(
            QCoreApplication::translate("LibraryCollectionsCommand", "collections takes no argument"));
    }
    CollectionMembersChange::Request change;
    if (action == QLatin1String("collection")) {
        // Four is the least: the action, add or remove, the name and one id. The size is tested
        // first, so at(1) is read only when it exists.
        if (positional.size() < 4 ||
            (positional.at(1) != QLatin1String("add") && positional.at(1) != QLatin1String("remove"))) {
            return arguments.usageError(QCoreApplication::translate(
                "LibraryCollectionsCommand", "collection takes add or remove, a name and patch ids"));
        }
        change.add = positional.at(1) == QLatin1String("add");
        change.name = positional.at(2);
        // The ids start at the fourth argument: in "collection add Live 12 40" they are 12 and 40.
        // One text that is no number, such as "12a", or that does not fit 64 bits refuses the
        // whole command, so no part of the list is applied.
        for (const QString& text : positional.mid(3)) {
            bool ok = false;
            const PatchId id = text.toULongLong(&ok);
            if (!ok) {
                return arguments.usageError(
                    QCoreApplication::translate("LibraryCollectionsCommand", "'%1' is no patch id")
                        .arg(Console::printable(text)));
            }
            change.patches.append(id);
        }
    }
    // Keeps its default times unless --wait is given.
    LibraryOwnership::Waits waits;
    if (parser.isSet(waitOption)) {
        const auto given = WaitOption::parse(parser.value(waitOption));
        // The action is judged first in the message too: --wait with another action is told as
        // such, even when its value is no number either.
        if (action != QLatin1String("collection") || !given) {
            return arguments.usageError(
                action != QLatin1String("collection")
                    ? QCoreApplication::translate("LibraryCollectionsCommand", "--wait goes with collection")
                    : QCoreApplication::translate("LibraryCollectionsCommand",
                                                  "--wait takes a number of seconds"));
        }
        waits = *given;
    }
    std::optional<PatchId> filler;
    if (parser.isSet(defaultOption)) {
        bool ok = false;
        // The filler holds a value even when the text is no number, but the check right below
        // returns in that case, so it is not used.
        filler = parser.value(defaultOption).toULongLong(&ok);
        if (action != QLatin1String("bank") || !ok) {
            return arguments.usageError(QCoreApplication::translate(
                "LibraryCollectionsCommand", "--default goes with bank and takes a patch id"));
        }
    }
    // Both parts are required: exactly one output file after the action, and the collection by its
    // option.
    if (action == QLatin1String("bank") && (positional.size() != 2 || !parser.isSet(collectionOption))) {
        return arguments.usageError(QCoreApplication::translate(
            "LibraryCollectionsCommand", "bank takes --collection NAME and one output file"));
    }
    // A directory from the command line is made absolute, so it no longer depends on the current
    // directory. The application's settings are opened only when the option is missing, as the
    // lambda runs only then.
    const QString directory =
        parser.isSet(libraryOption) ? QFileInfo(parser.value(libraryOption)).absoluteFilePath() : [] {
            SettingsPreferencesStore store;
            return LibraryManagerPreferences(store).getLibraryDirectory();
        }();
    // A mistyped path ends here, before a storage is built on it.
    if (!QFileInfo(directory).isDir()) {
        Console::err(prefix() +
                     QCoreApplication::translate("LibraryCollectionsCommand", "no library directory at %1\n")
                         .arg(directory));
        return ExitRefused;
    }
    // A named object, so that it lives until the action has finished and not just for this
    // statement.
    const ToolDiagnostics diagnostics;
    // Each of these objects is built on the one before, so the order matters; they are destroyed
    // in reverse. The store is made from the chosen directory, so an action works on that library
    // and not on the one in the application's settings.
    ScratchPreferencesStore store(directory);
    LibraryManagerPreferences prefs(store);
    LibraryStorageManager storage(prefs, LocalFileSystem::shared());
    // Set before any action runs, so the save of a changed collection does not make an automatic
    // backup.
    storage.setAutomaticBackups(false);
    if (action == QLatin1String("collections")) {
        return listCollections(storage, parser.isSet(jsonOption));
    }
    if (action == QLatin1String("bank")) {
        return bank(storage, parser.value(collectionOption), filler, positional.at(1));
    }
    // The only action here that changes the library, and so the only one that goes through
    // asOneWriter. The same `change` serves both ways, as the request handed over and as the work
    // done here. Capturing by reference is fine because the work is run before asOneWriter
    // returns, if at all.
    return asOneWriter(directory, change, waits, [&] { return changeMembers(storage, change); });
}

} // namespace LibraryCollectionsCommand
