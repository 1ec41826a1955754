// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LibraryTestSupport.h"
#include "storage/backup/LibraryBackups.h"
#include "ui/backup/RestoreBackupDialog.h"

#include <QDeadlineTimer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTreeWidget>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <thread>

namespace {

QList<BackupInfo> twoBackups()
{
    QList<BackupInfo> backups(2);
    backups[0].name = QStringLiteral("2026-12-18T10-22-05Z");
    backups[0].time = QDateTime(QDate(2026, 12, 18), QTime(10, 22, 5), Qt::UTC);
    backups[0].patchCount = 100000;
    backups[1].name = QStringLiteral("2026-12-17T08-00-00Z");
    backups[1].time = QDateTime(QDate(2026, 12, 17), QTime(8, 0), Qt::UTC);
    backups[1].patchCount = 7;
    return backups;
}

// A check that holds on until the test lets it go (or 10 s pass), as the first check of a very
// large backup holds on while it reads every stored file.
struct HeldCheck
{
    std::atomic<bool> released{false};
    std::atomic<int> running{0};
    std::atomic<int> calls{0};
    std::mutex mutex;
    QList<QThread*> threads;

    RestoreBackupDialog::Check check()
    {
        return [this](const QString& name) {
            ++calls;
            ++running;
            {
                std::lock_guard lock(mutex);
                threads << QThread::currentThread();
            }
            const QDeadlineTimer limit(10000);
            while (!released && !limit.hasExpired()) {
                QThread::msleep(2);
            }
            --running;
            return name.startsWith(QStringLiteral("2026-12-17")) ? QStringLiteral("a stored file is missing")
                                                                 : QString();
        };
    }
};

QString stateOf(const RestoreBackupDialog& dialog, int row)
{
    return dialog.list()->topLevelItem(row)->text(RestoreBackupDialog::stateColumn);
}

// Before, the dialog checked each backup on its own thread between events, so a first check of a
// 100,000-patch backup held the window still for a second or more. The check now runs on a worker:
// the dialog goes on answering, the row says "Checking...", and the verdicts come in one by one.
TEST(RestoreDialogCheck, BackupsAreCheckedOnAWorkerWhileTheDialogAnswers)
{
    HeldCheck held;
    RestoreBackupDialog dialog(twoBackups(), [](const QString&) { return RestoreResult{}; });
    dialog.setCheck(held.check());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.running == 1; }, 5000));

    // The event loop runs while the check holds on: a timer fires, the selection moves.
    bool timerFired = false;
    QTimer::singleShot(10, &dialog, [&] { timerFired = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return timerFired; }, 2000));
    EXPECT_EQ(held.running, 1) << "still checking when the timer fired";
    dialog.list()->setCurrentItem(dialog.list()->topLevelItem(1));
    EXPECT_EQ(stateOf(dialog, 0), QStringLiteral("Checking..."));
    EXPECT_EQ(stateOf(dialog, 1), QStringLiteral("Checking..."));
    EXPECT_TRUE(dialog.checking());
    {
        std::lock_guard lock(held.mutex);
        ASSERT_EQ(held.threads.size(), 1);
        EXPECT_NE(held.threads.constFirst(), QThread::currentThread());
    }

    held.released = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.problemOf(1).has_value(); }, 5000));
    EXPECT_EQ(stateOf(dialog, 0), QStringLiteral("Whole"));
    EXPECT_EQ(stateOf(dialog, 1), QStringLiteral("Damaged"));
    EXPECT_EQ(held.calls, 2) << "one check per backup, one at a time";
    EXPECT_FALSE(dialog.checking());
    EXPECT_FALSE(dialog.restoreButton()->isEnabled())
        << "the damaged row, chosen meanwhile, cannot be restored";
}

// Closing the dialog, or starting a restore, while a check runs waits for it and starts no other:
// nothing reads the backups behind a restore that rewrites them, or after the dialog is gone.
TEST(RestoreDialogCheck, ARestoreOrAClosedDialogWaitsForTheRunningCheckAndStartsNoOther)
{
    for (const bool restoring : {false, true}) {
        SCOPED_TRACE(restoring ? "restore" : "close");
        HeldCheck held;
        int checksAtRestore = -1;
        int runningAtRestore = -1;
        auto dialog = std::make_unique<RestoreBackupDialog>(twoBackups(), [&](const QString&) {
            checksAtRestore = held.calls;
            runningAtRestore = held.running;
            return RestoreResult{true, {}, QStringLiteral("2026-12-18T11-00-00Z")};
        });
        dialog->setConfirm([](const BackupInfo&) { return true; });
        dialog->setCheck(held.check());
        ASSERT_TRUE(QTest::qWaitFor([&] { return held.running == 1; }, 5000));
        // Let go from elsewhere while this thread is inside the restore or the destructor.
        std::thread release([&] {
            QThread::msleep(50);
            held.released = true;
        });
        if (restoring) {
            dialog->restoreCurrent();
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
        }
        dialog.reset();
        release.join();
        EXPECT_EQ(held.running, 0);
        QTest::qWait(50);
        EXPECT_EQ(held.calls, 1) << "no check started after";
        if (restoring) {
            EXPECT_EQ(checksAtRestore, 1);
            EXPECT_EQ(runningAtRestore, 0) << "the restore waited for the check";
        }
    }
}

} // namespace
