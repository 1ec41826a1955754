// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/backup/BackupInfo.h"

class LibraryStorageManager;
class QWidget;
class RavloLibrary;

// Restoring the library from a backup in the window: the directory is put back, the library read
// again, and the whole restore is one step of the library's history (Undo brings back the state
// it replaced; the backup of that state is there too).
namespace LibraryRestore {

RestoreResult restore(RavloLibrary& library, LibraryStorageManager& storage, const QString& name);

// Shows the dialog of the backups over `parent` and restores the one chosen; a restore done is
// confirmed in the status bar of `parent`'s window, as an export is.
void showDialog(RavloLibrary& library, LibraryStorageManager& storage, QWidget* parent);

// "Restored the library from 18 Dec 2026 10:22:05 (99 patches)", the time as the dialog lists it;
// or, when the library already was that backup, that nothing changed.
QString restoredText(const BackupInfo& backup, const RestoreResult& result);

} // namespace LibraryRestore
