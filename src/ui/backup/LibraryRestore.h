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

// Shows the dialog of the backups over `parent` and restores the one chosen.
void showDialog(RavloLibrary& library, LibraryStorageManager& storage, QWidget* parent);

} // namespace LibraryRestore
