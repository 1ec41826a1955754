// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>

// One backup as listed: its name, its time, why it was made, the patch files it holds and their
// bytes together with the document's.
struct BackupInfo
{
    QString name;
    QDateTime time;
    qint64 patchCount = 0;
    qint64 bytes = 0;
    // "before importing bank.prst", "made by hand"...; empty for the backups of the older kind,
    // which did not say.
    QString reason;
    // Patches whose file was already missing when the backup was made.
    qint64 missingCount = 0;
    // A folder of the older kind (hard links), not a record of the store.
    bool olderKind = false;
    // What is wrong, when even its summary cannot be read (the backup is damaged).
    QString problem;
};

// What making a backup gave.
struct BackupResult
{
    enum class Status
    {
        made,         // a new backup folder
        unchanged,    // the library equals the newest backup, which stands for it
        emptyLibrary, // nothing to keep: no document and no patch file
        failed,
    };
    Status status = Status::failed;
    QString name;  // the backup holding the library's state (made or unchanged)
    QString error; // why it failed
    // Files the store did not hold yet and now does: what the backup cost beyond its record.
    qsizetype filesStored = 0;
    bool ok() const { return status != Status::failed; }
};

// What a restore gave.
struct RestoreResult
{
    bool ok = false;
    QString error;
    // The backup of the state before the restore, which takes it back.
    QString previousState;
    // The library already held what the backup holds: nothing was changed, and previousState
    // names the backup itself.
    bool unchanged = false;
};
