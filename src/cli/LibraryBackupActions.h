// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class LibraryStorageManager;
class RavloLibrary;

// The backup actions of `ravlo-prst library` and its import of folders, each returning the exit
// code. They call the same storage functions as the window.
namespace LibraryBackupActions {

// Runs `work` with the library's one-writer lock held; refused while another program (the
// application) holds the library, whose window has the same commands.
int asOneWriter(const QString& directory, const std::function<int()>& work);
// `library backup`: makes one now and prints its name.
int backup(LibraryStorageManager& storage);
// `library backups [--json] [--check]`: name, time, patch count, size and why it was made, newest
// first; with `check` every backup is read whole. Exit 1 when one is damaged.
int list(LibraryStorageManager& storage, bool json, bool check);
// `library restore NAME`; "latest" names the newest backup.
int restore(LibraryStorageManager& storage, const QString& name);
// `library import FOLDER...`: every preset file below the folders, one backup and one save.
int importFolders(LibraryStorageManager& storage, const QStringList& folders, bool noBackup);
// An import backs the library up before it changes anything and stops, changing nothing, when the
// backup cannot be made (unless `noBackup` says to go on without one): the exit status to stop
// with, or nothing to go on. `reason` says why the backup is made ("before importing bank.prst").
std::optional<int> backupBeforeImport(LibraryStorageManager& storage, bool noBackup, const QString& reason);
// The import's save, all or nothing; the exit status to stop with when it failed.
std::optional<int> saveImport(LibraryStorageManager& storage, const RavloLibrary& library);

} // namespace LibraryBackupActions
