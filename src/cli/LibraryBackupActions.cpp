// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/LibraryBackupActions.h"

#include "cli/CliCommand.h"
#include "cli/Console.h"
#include "content/folder/FolderImport.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryStorageManager.h"
#include "storage/backup/LibraryBackups.h"
#include "storage/owner/LibraryLock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

// Goes before the messages this namespace writes to stderr. What is written to stdout goes without
// it, so a script reading stdout gets bare names, JSON or summary lines.
QString prefix()
{
    return QStringLiteral("ravlo-prst library: ");
}

QString sizeText(qint64 bytes)
{
    if (bytes < 1024) {
        return QStringLiteral("%1 B").arg(bytes);
    }
    if (bytes < 1024 * 1024) {
        return QStringLiteral("%1 KiB").arg(double(bytes) / 1024, 0, 'f', 1);
    }
    return QStringLiteral("%1 MiB").arg(double(bytes) / (1024 * 1024), 0, 'f', 1);
}

// Converted to UTC first, so the same backup shows the same time, ending in Z, whatever the time
// zone of the machine.
QString isoTime(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODate);
}

} // namespace

// The lock is a local object, so it outlives the whole of work(), whose exit code is passed on as
// it is. The lock is tried once: there is no waiting and no handing over to the program that holds
// the library.
int LibraryBackupActions::asOneWriter(const QString& directory, const std::function<int()>& work)
{
    LibraryLock lock(directory);
    switch (lock.tryLock()) {
    case LibraryLock::State::Held:
        return work();
    case LibraryLock::State::Busy:
        Console::err(prefix() + QCoreApplication::translate(
                                    "LibraryBackupActions",
                                    "the library in %1 is in use by another program; back it up or "
                                    "restore it from the application's Library menu\n")
                                    .arg(directory));
        return ExitRefused;
    // Neither state lets the work run, so both leave the switch for the message below, which
    // carries the lock's own error text.
    case LibraryLock::State::Unlocked:
    case LibraryLock::State::Failed:
        break;
    }
    Console::err(prefix() +
                 QCoreApplication::translate("LibraryBackupActions", "cannot lock the library in %1: %2\n")
                     .arg(directory, lock.errorString()));
    return ExitRefused;
}

int LibraryBackupActions::backup(LibraryStorageManager& storage)
{
    const BackupResult result = storage.backupNow(LibraryBackups::kReasonByHand);
    switch (result.status) {
    case BackupResult::Status::made:
        Console::out(result.name + QLatin1Char('\n'));
        return ExitSuccess;
    // The name of the backup that already holds this state still goes to stdout and the status is
    // success, so a script gets a usable name whether or not a new backup was made. The
    // explanation goes to stderr, apart from the name.
    case BackupResult::Status::unchanged:
        Console::out(result.name + QLatin1Char('\n'));
        Console::err(prefix() + QCoreApplication::translate(
                                    "LibraryBackupActions",
                                    "the library has not changed since backup %1; it is not kept twice\n")
                                    .arg(result.name));
        return ExitSuccess;
    case BackupResult::Status::emptyLibrary:
        Console::err(prefix() + QCoreApplication::translate("LibraryBackupActions",
                                                            "the library in %1 is empty; no backup made\n")
                                    .arg(storage.libDirectory()));
        return ExitRefused;
    case BackupResult::Status::failed:
        break;
    }
    Console::err(
        prefix() +
        QCoreApplication::translate("LibraryBackupActions", "no backup made: %1\n").arg(result.error));
    return ExitRefused;
}

// Works in two passes: the first settles for each backup what is wrong with it, the second prints
// the result as JSON or as text. The exit status comes from the count of the first pass, so it is
// the same for both forms.
int LibraryBackupActions::list(LibraryStorageManager& storage, bool json, bool check)
{
    QString error;
    const auto backups = storage.backups().list(&error);
    // No value means the listing itself failed. An empty list is no error: it prints "0 backups in
    // ..." or an empty array and succeeds.
    if (!backups) {
        Console::err(
            prefix() +
            QCoreApplication::translate("LibraryBackupActions", "cannot list the backups: %1\n").arg(error));
        return ExitRefused;
    }
    // With --check every backup is read whole; without, a backup whose summary cannot be read is
    // still told as damaged.
    QStringList problems;
    int damaged = 0;
    BackupCheck session = storage.backups().checkSession();
    for (const BackupInfo& b : *backups) {
        QString problem = b.problem;
        // A backup the listing already found damaged is not read again; the problem from the
        // listing is the one told.
        if (check && problem.isEmpty()) {
            const BackupCheck::Outcome outcome = storage.backups().check(b.name, session);
            problem = outcome.whole() ? QString() : BackupCheck::describe(outcome.problems);
        }
        damaged += problem.isEmpty() ? 0 : 1;
        // Appended for whole backups too, as an empty text, because the loops below pair
        // problems[i] with backups->at(i). Leaving one out would put later problems on the wrong
        // backups.
        problems.append(problem);
    }
    if (json) {
        nlohmann::json array = nlohmann::json::array();
        for (qsizetype i = 0; i < backups->size(); ++i) {
            const BackupInfo& b = backups->at(i);
            nlohmann::json entry{{"name", b.name.toStdString()},     {"time", isoTime(b.time).toStdString()},
                                 {"reason", b.reason.toStdString()}, {"patches", b.patchCount},
                                 {"missing", b.missingCount},        {"bytes", b.bytes}};
            // Without `check` a readable summary does not prove that the rest of the backup is
            // whole, so the key is left out instead of claiming true. A known problem gives false
            // in either mode.
            if (check || !problems[i].isEmpty()) {
                entry["whole"] = problems[i].isEmpty();
            }
            if (!problems[i].isEmpty()) {
                entry["problem"] = problems[i].toStdString();
            }
            array.push_back(entry);
        }
        Console::out(QString::fromStdString(array.dump()) + QLatin1Char('\n'));
        return damaged == 0 ? ExitSuccess : ExitRefused;
    }
    for (qsizetype i = 0; i < backups->size(); ++i) {
        const BackupInfo& b = backups->at(i);
        QString line = QStringLiteral("%1  %2  %3 patches  %4")
                           .arg(b.name, isoTime(b.time))
                           .arg(b.patchCount)
                           .arg(sizeText(b.bytes));
        if (!b.reason.isEmpty()) {
            line += QStringLiteral("  ") + Console::printable(b.reason);
        }
        // Three cases: a known problem is shown as damaged, a backup that was read and found in
        // order as whole, and one that was not read gets no word at all.
        if (!problems[i].isEmpty()) {
            line += QStringLiteral("  DAMAGED: ") + Console::printable(problems[i]);
        } else if (check) {
            line += QStringLiteral("  whole");
        }
        Console::out(line + QLatin1Char('\n'));
    }
    Console::out(QStringLiteral("%1 in %2\n")
                     .arg(backups->size() == 1 ? QStringLiteral("1 backup")
                                               : QStringLiteral("%1 backups").arg(backups->size()),
                          storage.backups().folder()));
    // Written after the list and to stderr, for example "1 of 3 backups damaged". The JSON form
    // does without it, since its entries carry the problem themselves.
    if (damaged > 0) {
        Console::err(prefix() +
                     QCoreApplication::translate("LibraryBackupActions", "%1 of %2 backups damaged\n")
                         .arg(damaged)
                         .arg(backups->size()));
    }
    return damaged == 0 ? ExitSuccess : ExitRefused;
}

// Only the word "latest" is resolved here; any other name goes to restoreBackup as given, and a
// name it cannot restore comes back as a result that is not ok.
int LibraryBackupActions::restore(LibraryStorageManager& storage, const QString& given)
{
    QString name = given;
    if (given == QLatin1String("latest")) {
        // The newest backup: after an import, the library as it was before it.
        const auto backups = storage.backups().list();
        // A listing that failed and one that is empty end the same way. The check must come before
        // constFirst, which needs a non-empty list; the list has the newest backup first.
        if (!backups || backups->isEmpty()) {
            Console::err(prefix() + QCoreApplication::translate(
                                        "LibraryBackupActions",
                                        "not restored: there is no backup in %1; the library is as it was\n")
                                        .arg(storage.backups().folder()));
            return ExitRefused;
        }
        name = backups->constFirst().name;
    }
    const RestoreResult result = storage.restoreBackup(name);
    if (!result.ok) {
        Console::err(prefix() + QCoreApplication::translate("LibraryBackupActions",
                                                            "not restored: %1; the library is as it was\n")
                                    .arg(result.error));
        return ExitRefused;
    }
    // Asked before previousState, because below an empty previousState is taken to mean that the
    // library was empty.
    if (result.unchanged) {
        // The state it would replace is that very backup: there is nothing to take back.
        Console::out(QStringLiteral("Nothing to restore: the library already is as backup %1 holds it\n")
                         .arg(Console::printable(name)));
    } else if (result.previousState.isEmpty()) {
        // The library was empty: there was nothing to keep.
        Console::out(QStringLiteral("Restored %1\n").arg(Console::printable(name)));
    } else {
        Console::out(QStringLiteral("Restored %1; the library as it was before is backup %2\n")
                         .arg(Console::printable(name), result.previousState));
    }
    return ExitSuccess;
}

// No value tells the caller to go on, a value is the exit status to return at once. It has to run
// before the caller saves, or the backup would hold the library with the import already in it.
std::optional<int> LibraryBackupActions::backupBeforeImport(LibraryStorageManager& storage, bool noBackup,
                                                            const QString& reason)
{
    // Returns before backupNow, so no backup is tried at all, not one whose failure is then
    // ignored.
    if (noBackup) {
        return std::nullopt;
    }
    const BackupResult result = storage.backupNow(reason);
    if (result.ok()) {
        return std::nullopt;
    }
    Console::err(prefix() + QCoreApplication::translate(
                                "LibraryBackupActions",
                                "the library could not be backed up before the import: %1; nothing "
                                "imported (--no-backup imports without a backup)\n")
                                .arg(result.error));
    return ExitRefused;
}

std::optional<int> LibraryBackupActions::saveImport(LibraryStorageManager& storage,
                                                    const RavloLibrary& library)
{
    // Has to be set before the save, since the message below promises that nothing was imported
    // when the save fails. The setting stays on in `storage` afterwards.
    storage.setWholeSaves(true);
    storage.save(library);
    // The outcome of the save is read from the storage's error state, so this must directly follow
    // it.
    if (!storage.writeError()) {
        return std::nullopt;
    }
    const QString reason = storage.writeFailureReason();
    Console::err(
        prefix() +
        QCoreApplication::translate("LibraryBackupActions",
                                    "the library could not be saved completely in %1%2; nothing imported\n")
            .arg(storage.libDirectory(), reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
    return ExitRefused;
}

// Everything up to saveImport changes only the library in memory. Each early return therefore
// leaves the stored library without the import, as its message says.
int LibraryBackupActions::importFolders(LibraryStorageManager& storage, const QStringList& folders,
                                        bool noBackup)
{
    // An error the storage already has ends the import before a backup is made or a preset file is
    // read.
    if (storage.writeError()) {
        Console::err(prefix() +
                     QCoreApplication::translate("LibraryBackupActions",
                                                 "cannot use the library directory %1; nothing imported\n")
                         .arg(storage.libDirectory()));
        return ExitRefused;
    }
    // Only the document: the import reads the files of the patches whose ids come in, no others.
    auto library = storage.decodeRecords();
    if (storage.readError()) {
        Console::err(prefix() + QCoreApplication::translate(
                                    "LibraryBackupActions",
                                    "the library document of %1 cannot be read; nothing imported\n")
                                    .arg(storage.libDirectory()));
        return ExitRefused;
    }
    // Comes after the document was read, so an import that cannot go on makes no backup, and
    // before the files are looked for and read.
    if (const auto stop =
            backupBeforeImport(storage, noBackup, LibraryBackups::reasonBeforeImporting(folders))) {
        return *stop;
    }
    // No library without a read error is not a failure: the import starts from an empty one. It
    // must exist before FolderImport is given a reference to it.
    if (!library) {
        library = std::make_unique<RavloLibrary>();
    }
    const PresetFolderWalk::Result found = FolderImport::find(folders, storage.libDirectory());
    // Progress is shown only on a terminal, so output sent to a file or a pipe holds no control
    // characters from it.
    const bool terminal = ::isatty(STDOUT_FILENO) == 1;
    FolderImport import(*library);
    const FolderImport::Summary summary =
        import.importFiles(found, [terminal](int done, int total, const QString&) {
            // With three files this shows "1 of 3" and "2 of 3"; at 3 the carriage return and the
            // erase sequence clear the line, so the summary starts on an empty one.
            if (terminal) {
                // One line rewritten in place; cleared at the end.
                Console::out(done < total ? QStringLiteral("\rReading files: %1 of %2").arg(done).arg(total)
                                          : QStringLiteral("\r\033[K"));
            }
            return true;
        });
    // When nothing was added the document is not written again.
    if (summary.added > 0) {
        // One backup and one save for the whole import.
        if (const auto stop = saveImport(storage, *library)) {
            return *stop;
        }
    }
    // Told only after the save succeeded. A refused file does not undo the others: with 10 patches
    // added and 1 file refused, the 10 are saved and the status is still ExitRefused.
    for (const PresetFolderWalk::Problem& problem : summary.refused) {
        Console::err(prefix() +
                     QStringLiteral("%1 %2\n").arg(Console::printable(problem.path), problem.reason));
    }
    Console::out(FolderImport::summaryLine(summary) + QLatin1Char('\n'));
    return summary.refused.isEmpty() ? ExitSuccess : ExitRefused;
}
