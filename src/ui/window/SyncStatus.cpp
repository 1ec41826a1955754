// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/SyncStatus.h"

#include "library/sync/LibraryMergeReport.h"
#include "storage/sync/LibrarySync.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/reasons/StorageReasonText.h"
#include "ui/sync/ChangesElsewhere.h"

#include <QMainWindow>
#include <QStatusBar>
#include <climits>

// Tells in the window's status bar what the library sync did, by listening to three of its
// signals. A merge report goes through messageFor(), which puts the summary of what came in before
// the values this machine lost; undo steps dropped by the merge are added after that. A lost lock
// and a written ignore file have messages of their own. The object is a child of the window and
// the context of its connections, so they end together.
SyncStatus::SyncStatus(QMainWindow& window, LibrarySync& sync)
    : QObject(&window), m_window(window), m_sync(sync)
{
    connect(&sync, &LibrarySync::changesTakenIn, this, [this](const LibraryMergeReport& report) {
        QString message = messageFor(report);
        // There may be no library, or no history for it yet; either way no dropped steps are told.
        LibraryUndoStack* history = m_sync.library() ? LibraryUndoStack::find(*m_sync.library()) : nullptr;
        if (const int dropped = history ? history->takeDroppedSteps() : 0) {
            message += QStringLiteral(". ") + droppedStepsText(dropped);
        }
        m_window.statusBar()->showMessage(message, kMessageTimeout);
        // The message leaves the bar after its timeout; the tooltip keeps the full text until the
        // next merge replaces it.
        m_window.statusBar()->setToolTip(message);
    });
    connect(&sync, &LibrarySync::lockLostChanged, this, [this] {
        if (m_sync.lockLost()) {
            // Given no timeout, so the warning does not run out by itself; the branch below clears
            // it once the lock is no longer lost.
            m_window.statusBar()->showMessage(
                tr("Not saved: %1").arg(StorageReasonText::shown(m_sync.lockLostReason())));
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

QString SyncStatus::droppedStepsText(int steps)
{
    return tr("%n undo steps dropped: they would have undone changes made elsewhere", nullptr, steps);
}

QString SyncStatus::summaryText(const LibraryMergeReport& report)
{
    // As LibraryMergeReport::summary() words it (that one stays English for the logs and the
    // tool's output), in the window's language.
    QStringList parts;
    // English has one form for every count here, so Qt's own %n rule writes it as summary() does.
    const auto count = [&parts](qsizetype n, const char* text) {
        if (n > 0) {
            // The plural form of tr() takes an int, so a larger count is capped at INT_MAX instead
            // of wrapping.
            parts << tr(text, nullptr, n > INT_MAX ? INT_MAX : int(n));
        }
    };
    // The macro marks each text for the translation tools, which could not find it through the
    // variable that the lambda hands to tr().
    count(report.added, QT_TR_N_NOOP("%n added"));
    count(report.deleted, QT_TR_N_NOOP("%n deleted"));
    count(report.renamed, QT_TR_N_NOOP("%n renamed"));
    count(report.commented, QT_TR_N_NOOP("%n commented"));
    count(report.changed, QT_TR_N_NOOP("%n changed"));
    if (report.defaultPatchChanged) {
        parts << tr("new default patch");
    }
    // With nothing counted, the order is taken to be what changed. That holds only for a report
    // that brought something in, so messageFor() asks tookIn() before calling this.
    if (parts.isEmpty()) {
        parts << tr("new order");
    }
    return tr("Took in changes made elsewhere: %1").arg(parts.join(QStringLiteral(", ")));
}

// Gives up to three sentences, or an empty text when nothing came in and this machine lost
// nothing.
QString SyncStatus::messageFor(const LibraryMergeReport& report)
{
    QStringList parts;
    if (report.tookIn()) {
        parts.append(summaryText(report));
    }
    QStringList lost;
    for (const LibraryMergeConflict& conflict : report.conflicts) {
        // Only losses of this machine are told here; the dialog lists those of both sides.
        if (conflict.loser != MergeSide::ours) {
            continue;
        }
        // The two special collection fields are tested before the general collection case, which
        // would otherwise take them and word them as a plain value.
        if (conflict.kind == LibraryMergeConflict::Kind::collection &&
            conflict.field == QLatin1String("deleted")) {
            lost.append(tr("your changes to the collection \"%1\" (deleted elsewhere later)")
                            .arg(conflict.losingValue));
        } else if (conflict.kind == LibraryMergeConflict::Kind::collection &&
                   conflict.field == QLatin1String("renamed")) {
            // Here the losing value is the name the collection was given on this machine, and the
            // winning value the name it has now.
            lost.append(tr("your new collection \"%1\" is now \"%2\" (the name was taken elsewhere)")
                            .arg(conflict.losingValue, conflict.winningValue));
        } else if (conflict.kind == LibraryMergeConflict::Kind::collection) {
            lost.append(tr("%1 of the collection \"%2\" was \"%3\"")
                            .arg(conflict.field, conflict.patchName, conflict.losingValue));
        } else if (conflict.kind == LibraryMergeConflict::Kind::changeDeleted) {
            lost.append(tr("your changes to \"%1\" (deleted elsewhere later)").arg(conflict.patchName));
        } else {
            // A lost name "Lead" of the patch "Clean" reads: name of "Clean" was "Lead".
            lost.append(
                tr("%1 of \"%2\" was \"%3\"").arg(conflict.field, conflict.patchName, conflict.losingValue));
        }
    }
    if (!lost.isEmpty()) {
        parts.append(tr("Lost to later changes made elsewhere: %1").arg(lost.join(QStringLiteral("; "))));
        // Added only when something was lost, so a plain merge does not send the reader to the
        // dialog.
        parts.append(
            tr("Library \u25b8 %1 lists them and takes them back").arg(ChangesElsewhere::menuTitle()));
    }
    return parts.join(QStringLiteral(". "));
}
