// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class LibrarySync;
class QMainWindow;
struct LibraryMergeReport;

// Tells in the window's status bar what came into the library from elsewhere ("Took in changes
// made elsewhere: 15 added, 1 renamed"), which values made here lost to later changes made
// elsewhere, how many undo steps the merge dropped, when writing stopped because another program holds the
// lock, and that a Syncthing folder got its exclusions.
class SyncStatus : public QObject
{
    Q_OBJECT
public:
    // How long a message of what came in stays.
    static constexpr int kMessageTimeout = 15000;

    SyncStatus(QMainWindow& window, LibrarySync& sync);

    // The message for a merge: the summary, then every value that lost.
    static QString messageFor(const LibraryMergeReport& report);
    static QString summaryText(const LibraryMergeReport& report);
    // What the status bar adds when a merge dropped steps of the undo history.
    static QString droppedStepsText(int steps);

private:
    QMainWindow& m_window;
    LibrarySync& m_sync;
};
