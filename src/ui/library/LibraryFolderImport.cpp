// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/library/LibraryFolderImport.h"

#include "library/RavloLibrary.h"
#include "storage/LibraryStorageManager.h"
#include "storage/backup/LibraryBackups.h"
#include "ui/history/LibraryUndoStack.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QProgressDialog>

// Imports the preset files below a folder in two layers: run() puts a progress dialog and a result
// box around importFolder(), which does the work without any window. importFolder() searches
// first, backs up if there is something to import, then imports and saves inside one undo record,
// and sets the selection last. The progress callback is also the way back: its false return
// carries the Stop button into the import loop. The library and the storage are held by reference
// and must outlive the object.
LibraryFolderImport::LibraryFolderImport(RavloLibrary& library, LibraryStorageManager& storage)
    : m_library(library), m_storage(storage)
{}

FolderImport::Summary LibraryFolderImport::importFolder(const QString& folder, const Progress& progress)
{
    // Searching comes before the backup, so a folder without preset files costs none.
    const PresetFolderWalk::Result found = FolderImport::find({folder}, m_storage.libDirectory());
    FolderImport::Summary summary;
    if (m_storage.automaticBackups() && !found.files.isEmpty()) {
        // One backup for the whole import; a backup that cannot be made does not stop it.
        const BackupResult backup = m_storage.backupNow(LibraryBackups::reasonBeforeImporting({folder}));
        if (!backup.ok()) {
            m_storage.reportBackupFailure(backup.error);
        }
    }
    // The lambda fills summary by reference and the lines below read it, so this relies on
    // record() running it before returning.
    LibraryUndoStack::of(m_library, m_storage)
        .record(
            LibraryChangeKind::other,
            [&] {
                summary = FolderImport(m_library).importFiles(found, progress);
                if (summary.added > 0) {
                    m_storage.save(m_library);
                }
            },
            QCoreApplication::translate("LibraryFolderImport", "Import Folder"));
    // Runs after the record is closed. Without a first patch the selection stays as it was.
    if (summary.first) {
        m_library.setSelection(summary.first);
    }
    return summary;
}

QString LibraryFolderImport::summaryText(const FolderImport::Summary& summary)
{
    return FolderImport::summaryLine(summary) + QLatin1Char('.');
}

QString LibraryFolderImport::detailsText(const FolderImport::Summary& summary)
{
    QStringList lines;
    for (const PresetFolderWalk::Problem& problem : summary.refused) {
        // Both values go in with one arg() call: with two chained calls, a path containing "%2"
        // would be taken for a placeholder.
        lines.append(QStringLiteral("%1 %2").arg(QDir::toNativeSeparators(problem.path), problem.reason));
    }
    return lines.join(QLatin1Char('\n'));
}

void LibraryFolderImport::run(const QString& folder, QWidget* parent)
{
    // The range 0 to 0 shows a busy bar until the first callback brings the total.
    QProgressDialog dialog(QCoreApplication::translate("LibraryFolderImport", "Importing %1...")
                               .arg(QDir::toNativeSeparators(folder)),
                           QCoreApplication::translate("LibraryFolderImport", "Stop"), 0, 0, parent);
    dialog.setWindowTitle(QCoreApplication::translate("LibraryFolderImport", "Import Folder"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(300);
    const FolderImport::Summary summary = importFolder(folder, [&dialog](int done, int total,
                                                                         const QString& file) {
        dialog.setMaximum(total);
        dialog.setValue(done);
        if (!file.isEmpty()) {
            // done counts the files already finished, so the file being read is done + 1: with
            // done 2 and total 10 the label says "3 of 10".
            dialog.setLabelText(QCoreApplication::translate("LibraryFolderImport", "Reading %1 (%2 of %3)")
                                    .arg(QFileInfo(file).fileName())
                                    .arg(done + 1)
                                    .arg(total));
        }
        // The files are read on this thread, one at a time: the dialog and its Stop button
        // answer between two files.
        QApplication::processEvents();
        return !dialog.wasCanceled();
    });
    // Takes the dialog down before the result box opens, also when the callback never ran.
    dialog.reset();

    QMessageBox box(summary.refused.isEmpty() ? QMessageBox::Information : QMessageBox::Warning,
                    QCoreApplication::translate("LibraryFolderImport", "Import Folder"), summaryText(summary),
                    QMessageBox::Ok, parent);
    // True only when the search came back with nothing at all; an import that was stopped or met
    // only known patches still has filesFound above 0.
    if (summary.filesFound == 0 && summary.refused.isEmpty()) {
        box.setInformativeText(QCoreApplication::translate(
            "LibraryFolderImport", "There is no preset file (.prst) in this folder or below it."));
    }
    const QString details = detailsText(summary);
    if (!details.isEmpty()) {
        box.setDetailedText(details);
    }
    box.exec();
}
