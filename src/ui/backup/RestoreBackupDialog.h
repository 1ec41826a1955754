// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/backup/BackupInfo.h"

#include <QDialog>
#include <QList>
#include <functional>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// "Library ▸ Restore from Backup...": the backups, newest first, with their time, patch count and
// size; the chosen one is restored after a confirmation. The restore itself is the caller's
// (restore()), so the dialog knows nothing of the library.
class RestoreBackupDialog : public QDialog
{
    Q_OBJECT
public:
    using Restore = std::function<RestoreResult(const QString& name)>;
    // Asks the user; true to go on. Tests answer without a message box.
    using Confirm = std::function<bool(const BackupInfo& backup)>;

    RestoreBackupDialog(const QList<BackupInfo>& backups, Restore restore, QWidget* parent = nullptr);

    void setConfirm(Confirm confirm) { m_confirm = std::move(confirm); }

    QTreeWidget* list() const { return m_list; }
    QPushButton* restoreButton() const { return m_restoreButton; }
    // The outcome of the last restore tried, for the caller and tests.
    const RestoreResult& lastResult() const { return m_lastResult; }

    // "18 Dec 2026 11:22:05", in local time.
    static QString timeText(const QDateTime& time);
    // "1.2 MiB" and the like, as the tool prints sizes.
    static QString sizeText(qint64 bytes);

    // Restores the backup of the current row (after the confirmation); the dialog closes when
    // it worked and shows the reason when it did not.
    void restoreCurrent();

private:
    bool askUser(const BackupInfo& backup);

    QList<BackupInfo> m_backups;
    Restore m_restore;
    Confirm m_confirm;
    RestoreResult m_lastResult;
    QTreeWidget* m_list = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_restoreButton = nullptr;
};
