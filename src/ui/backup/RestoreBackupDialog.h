// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/backup/BackupInfo.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QDialogButtonBox;
class SerialWorker;
class QLabel;
class QPushButton;
class QTreeWidget;

// "Library ▸ Restore from Backup...": the backups, newest first, with their time, why they were
// made, patch count and size; each is checked whole once the dialog shows (one at a time, on a
// worker thread, so the dialog answers while a large backup is read; its row says "Checking..."
// until then) and a damaged one is marked with what is wrong and cannot be chosen. The chosen one is
// restored after a confirmation. The restore and the check are the caller's, so the dialog knows
// nothing of the library.
class RestoreBackupDialog : public QDialog
{
    Q_OBJECT
public:
    using Restore = std::function<RestoreResult(const QString& name)>;
    // Asks the user; true to go on. Tests answer without a message box.
    using Confirm = std::function<bool(const BackupInfo& backup)>;
    // What is wrong with a backup; empty when it is whole. Called on a worker thread, for one
    // backup at a time; never once the dialog is gone or a restore has started.
    using Check = std::function<QString(const QString& name)>;

    enum Column
    {
        timeColumn,
        reasonColumn,
        patchesColumn,
        sizeColumn,
        stateColumn,
    };

    RestoreBackupDialog(const QList<BackupInfo>& backups, Restore restore, QWidget* parent = nullptr);
    // Waits for the check still running.
    ~RestoreBackupDialog() override;

    void setConfirm(Confirm confirm) { m_confirm = std::move(confirm); }
    // Starts checking every backup; without a check every backup counts as whole.
    void setCheck(Check check);
    // Checks the backups not checked yet now, on this thread (tests; the dialog does it on a
    // worker).
    void checkAll();
    // Whether a check is running on the worker.
    bool checking() const;
    // What is wrong with the backup of a row, once checked ("" when whole, nothing when not yet).
    std::optional<QString> problemOf(int row) const;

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
    void checkNext();
    void onChecked();
    // Lets the running check end, and starts no other.
    void stopChecking();
    void showRow(int row);

    QList<BackupInfo> m_backups;
    Restore m_restore;
    Confirm m_confirm;
    Check m_check;
    QList<std::optional<QString>> m_problems;
    // The thread that checks; made with the first check.
    std::unique_ptr<SerialWorker> m_checker;
    std::mutex m_checkedMutex;
    std::optional<QString> m_checked; // the running check's verdict, guarded by m_checkedMutex
    int m_checkingRow = -1;
    bool m_checksStopped = false;
    RestoreResult m_lastResult;
    QTreeWidget* m_list = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_restoreButton = nullptr;
};
