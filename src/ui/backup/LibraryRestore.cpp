// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/backup/LibraryRestore.h"

#include "library/RavloLibrary.h"
#include "storage/LibraryStorageManager.h"
#include "storage/backup/LibraryBackups.h"
#include "ui/backup/RestoreBackupDialog.h"
#include "ui/history/LibraryUndoStack.h"

#include <QMessageBox>

RestoreResult LibraryRestore::restore(RavloLibrary& library, LibraryStorageManager& storage,
                                      const QString& name)
{
    RestoreResult result;
    LibraryUndoStack::of(library, storage)
        .record(
            LibraryChangeKind::other,
            [&] {
                result = storage.restoreBackup(name);
                if (!result.ok) {
                    return;
                }
                if (std::unique_ptr<RavloLibrary> loaded = storage.decodeLibrary()) {
                    library.replaceWith(std::move(*loaded));
                } else {
                    // A backup of a library without a document: the library is empty now.
                    library.replaceWith(LibraryDocument{});
                }
            },
            QStringLiteral("Restore from Backup"));
    return result;
}

void LibraryRestore::showDialog(RavloLibrary& library, LibraryStorageManager& storage, QWidget* parent)
{
    QString error;
    const auto backups = storage.backups().list(&error);
    if (!backups) {
        QMessageBox::warning(parent, QStringLiteral("Restore from Backup"),
                             QStringLiteral("The backups cannot be listed: %1.").arg(error));
        return;
    }
    RestoreBackupDialog dialog(
        *backups, [&](const QString& name) { return restore(library, storage, name); }, parent);
    dialog.exec();
}
