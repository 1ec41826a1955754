// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/backup/LibraryRestore.h"

#include "library/RavloLibrary.h"
#include "storage/LibraryStorageManager.h"
#include "storage/backup/LibraryBackups.h"
#include "ui/backup/RestoreBackupDialog.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/window/WindowFeedback.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <memory>

// Puts a backup back on disk and brings the library in memory in line with it, as one recorded
// history step. showDialog() lists the backups, hands the dialog restore() and a check as
// callbacks, and reports a success in the status bar. The callbacks refer to the library, the
// storage and locals of showDialog(), so these must outlive the dialog.
RestoreResult LibraryRestore::restore(RavloLibrary& library, LibraryStorageManager& storage,
                                      const QString& name)
{
    RestoreResult result;
    LibraryUndoStack::of(library, storage)
        .record(
            LibraryChangeKind::other,
            [&] {
                // The disk comes first: the library in memory is replaced only after the storage
                // reports success, so a failed restore leaves it untouched. The result is assigned
                // through the reference capture and so reaches the caller.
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
            QCoreApplication::translate("LibraryRestore", "Restore from Backup"));
    return result;
}

void LibraryRestore::showDialog(RavloLibrary& library, LibraryStorageManager& storage, QWidget* parent)
{
    QString error;
    const auto backups = storage.backups().list(&error);
    if (!backups) {
        QMessageBox::warning(
            parent, QCoreApplication::translate("LibraryRestore", "Restore from Backup"),
            QCoreApplication::translate("LibraryRestore", "The backups cannot be listed: %1.").arg(error));
        return;
    }
    QString chosen;
    RestoreBackupDialog dialog(
        *backups,
        [&](const QString& name) {
            chosen = name;
            return restore(library, storage, name);
        },
        parent);
    // One session for the dialog: the backups share most of their files, each is read once.
    auto session = std::make_shared<BackupCheck>(storage.backups().checkSession());
    // The check is copied for each run on the worker, so the session is held by a shared pointer:
    // every copy works on the same one and keeps what earlier checks have read.
    dialog.setCheck([&storage, session](const QString& name) {
        const BackupCheck::Outcome outcome = storage.backups().check(name, *session);
        return outcome.whole() ? QString() : BackupCheck::describe(outcome.problems);
    });
    // Being accepted is not enough on its own; the last restore must also have succeeded.
    if (dialog.exec() != QDialog::Accepted || !dialog.lastResult().ok) {
        // Closed without a restore, or the reason already shown in the dialog.
        return;
    }
    // The details come from the list taken before the restore, the same one the dialog showed.
    for (const BackupInfo& backup : std::as_const(*backups)) {
        if (backup.name == chosen) {
            // Without a parent, or when its window is not a main window, a null window is passed
            // on.
            WindowFeedback::showStatus(parent ? qobject_cast<QMainWindow*>(parent->window()) : nullptr,
                                       restoredText(backup, dialog.lastResult()));
        }
    }
}

QString LibraryRestore::restoredText(const BackupInfo& backup, const RestoreResult& result)
{
    const QString time = RestoreBackupDialog::timeText(backup.time);
    // An unchanged library gets its own sentence, without a patch count, since nothing was
    // replaced.
    if (result.unchanged) {
        return QCoreApplication::translate("LibraryRestore",
                                           "The library already is as it was on %1; nothing to restore")
            .arg(time);
    }
    return QCoreApplication::translate("LibraryRestore", "Restored the library from %1 (%2)")
        .arg(time, WindowFeedback::patchCount(backup.patchCount));
}
