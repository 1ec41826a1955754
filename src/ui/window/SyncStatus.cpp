// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/SyncStatus.h"

#include "library/sync/LibraryMergeReport.h"
#include "storage/sync/LibrarySync.h"

#include <QMainWindow>
#include <QStatusBar>

SyncStatus::SyncStatus(QMainWindow& window, LibrarySync& sync)
    : QObject(&window), m_window(window), m_sync(sync)
{
    connect(&sync, &LibrarySync::changesTakenIn, this, [this](const LibraryMergeReport& report) {
        const QString message = messageFor(report);
        m_window.statusBar()->showMessage(message, kMessageTimeout);
        m_window.statusBar()->setToolTip(message);
    });
    connect(&sync, &LibrarySync::lockLostChanged, this, [this] {
        if (m_sync.lockLost()) {
            m_window.statusBar()->showMessage(tr("Not saved: %1").arg(m_sync.lockLostReason()));
        } else {
            m_window.statusBar()->clearMessage();
        }
    });
    connect(&sync, &LibrarySync::syncIgnoreWritten, this, [this](const QString& path) {
        m_window.statusBar()->showMessage(tr("This library folder is synced by Syncthing: %1 now keeps the "
                                             "lock file, Backups and temporary files "
                                             "on this machine")
                                              .arg(path),
                                          kMessageTimeout);
    });
}

QString SyncStatus::messageFor(const LibraryMergeReport& report)
{
    QStringList parts;
    if (report.tookIn()) {
        parts.append(report.summary());
    }
    QStringList lost;
    for (const LibraryMergeConflict& conflict : report.conflicts) {
        if (conflict.loser != MergeSide::ours) {
            continue;
        }
        if (conflict.kind == LibraryMergeConflict::Kind::changeDeleted) {
            lost.append(tr("your changes to \"%1\" (deleted elsewhere later)").arg(conflict.patchName));
        } else {
            lost.append(
                tr("%1 of \"%2\" was \"%3\"").arg(conflict.field, conflict.patchName, conflict.losingValue));
        }
    }
    if (!lost.isEmpty()) {
        parts.append(tr("Lost to later changes made elsewhere: %1").arg(lost.join(QStringLiteral("; "))));
    }
    return parts.join(QStringLiteral(". "));
}
