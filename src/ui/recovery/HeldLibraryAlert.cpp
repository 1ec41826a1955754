// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/recovery/HeldLibraryAlert.h"

#include "library/RavloLibrary.h"
#include "storage/LibraryStorageManager.h"
#include "storage/backup/LibraryBackups.h"
#include "ui/backup/LibraryRestore.h"
#include "ui/backup/RestoreBackupDialog.h"
#include "ui/platform/FlagAlert.h"
#include "ui/reasons/StorageReasonText.h"
#include "ui/recovery/LibraryRecovery.h"
#include "ui/window/WindowFeedback.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMessageBox>

// Watches whether the storage holds back an unreadable library document, and offers the ways out
// of that state through a FlagAlert. The alert's condition joins the storage's held state with
// m_dismissed, and a change of the held state clears m_dismissed and syncs the alert. Its buttons
// lead to restoreNewest() and usePatchFiles(), which work on the shared library and storage and
// end in a warning box on failure or a status message on success. The newest whole backup is
// looked up afresh for the details, for the Restore button and for the restore itself.
HeldLibraryAlert::HeldLibraryAlert(QWidget* pane, RavloLibrary& library, LibraryStorageManager& storage)
    : QObject(pane), m_pane(pane), m_library(library), m_storage(storage)
{
    m_alert = new FlagAlert(
        pane, QCoreApplication::translate("HeldLibraryAlert", "Could not access to library directory."),
        [this] { return m_storage.documentHeld() && !m_dismissed; },
        [this] {
            m_dismissed = true;
            m_storage.setReadError(false);
        },
        {{restoreText(), QMessageBox::AcceptRole, [this] { restoreNewest(); }},
         {usePatchFilesText(), QMessageBox::DestructiveRole, [this] { usePatchFiles(); }},
         {notNowText(), QMessageBox::RejectRole, {}}});
    // Given as a function, so that the problem and the backup offered are read when the details
    // are wanted, not when the window is built.
    m_alert->setDetails([this] { return m_storage.documentProblem() + QStringLiteral("\n\n") + offer(); });
    connect(&m_storage, &LibraryStorageManager::documentHeldChanged, this, [this] {
        // Cleared before sync(), because the alert's condition reads it: an earlier "Not Now" must
        // not silence a new problem.
        m_dismissed = false;
        m_alert->sync();
    });
    // Restore only shows when there is a backup to restore.
    connect(m_alert, &FlagAlert::shown, this, [this] {
        const bool backup = m_storage.backups().newestWhole().has_value();
        for (QAbstractButton* button : m_alert->box()->buttons()) {
            // The button is known by its label alone, so it has to be made and looked for with the
            // same restoreText(). Visibility is set both ways: a button hidden at one showing can
            // come back at the next.
            if (button->text() == restoreText()) {
                button->setVisible(backup);
            }
        }
    });
}

QString HeldLibraryAlert::offer() const
{
    // The same lookup as in restoreNewest(), so the question names the backup that would be
    // restored unless the backups change in between.
    const auto newest = m_storage.backups().newestWhole();
    if (!newest) {
        return QCoreApplication::translate(
                   "HeldLibraryAlert",
                   "No backup of the library is whole. %1 makes a record again of every patch "
                   "file in the folder (names from the patches; comments and flags are not in "
                   "them).")
            .arg(usePatchFilesText());
    }
    return QCoreApplication::translate("HeldLibraryAlert", "Restore the library from %1 (%2)?")
        .arg(RestoreBackupDialog::timeText(newest->time), WindowFeedback::patchCount(newest->patchCount));
}

// Reads the patch files, restores the backup, then adopts what the backup did not know. The
// reading has to come first, since the restore changes the folder.
void HeldLibraryAlert::restoreNewest()
{
    // Looked up again, as the backups may have changed since the alert was shown.
    const auto newest = m_storage.backups().newestWhole();
    if (!newest) {
        return;
    }
    // Every patch file as it is now, read whole: the restore puts the folder back as the backup
    // holds it, and the patches added since come back from these.
    m_storage.waitForPendingSaves();
    // Compared with an empty document, no file belongs to a record, so patches the library already
    // names are found too. adopt() sorts them out after the restore: with A, B and C in the folder
    // and records of A and B in the backup, only C is added, unless the restored library lists it
    // as deleted.
    const OrphanAdoption::Found present =
        OrphanAdoption::find(m_storage.fileManager(), m_storage.libDirectory(), LibraryDocument{});
    const RestoreResult result = LibraryRestore::restore(m_library, m_storage, newest->name);
    // On failure the patch files read above are dropped and nothing is adopted. The error is one
    // of the storage layer's English reasons, hence the detour through StorageReasonText.
    if (!result.ok) {
        QMessageBox::warning(
            m_pane, QCoreApplication::translate("HeldLibraryAlert", "Restore from Backup"),
            QCoreApplication::translate("HeldLibraryAlert", "The library could not be restored: %1.")
                .arg(StorageReasonText::shown(result.error)));
        return;
    }
    // Patches added since that backup still have their files: they come back too.
    const int adopted = LibraryRecovery::adopt(m_library, m_storage, present.adoptable);
    QString text = LibraryRestore::restoredText(*newest, result);
    if (adopted > 0) {
        text += QCoreApplication::translate("HeldLibraryAlert", "; %1 taken up again from their files")
                    .arg(WindowFeedback::patchCount(adopted));
    }
    WindowFeedback::showStatus(qobject_cast<QMainWindow*>(m_pane->window()), text);
}

void HeldLibraryAlert::usePatchFiles()
{
    const QString problem = LibraryRecovery::startFromPatchFiles(m_library, m_storage);
    // An empty text means success. A problem comes back already in the user's language, so it goes
    // into the message as it is.
    if (!problem.isEmpty()) {
        QMessageBox::warning(
            m_pane, QCoreApplication::translate("HeldLibraryAlert", "Use the Patch Files"),
            QCoreApplication::translate("HeldLibraryAlert",
                                        "The library cannot start again from its patch files: %1.")
                .arg(problem));
        return;
    }
    // The number shown is that of the whole library afterwards, which can be more than the patches
    // just adopted.
    WindowFeedback::showStatus(
        qobject_cast<QMainWindow*>(m_pane->window()),
        QCoreApplication::translate("HeldLibraryAlert", "Library taken up again from its patch files: %1")
            .arg(WindowFeedback::patchCount(m_library.count())));
}
