// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What says that a stored file is one a delete took out of the library, for which patch and
// when: it finds the file again and keeps it through pruning. Two kinds sit in the same folder:
// a file per stored file named "<id>.<hash>" (its text, or its time of change when it is empty,
// is the time), and a log per delete of many patches, "<time>-<process>-<n>.deleted", with one
// line "<id> <hash>" for each file, written before the file leaves the library.
namespace DeletedFileMarkers {

struct Marker
{
    QString path; // the file that holds it
    PatchId id = 0;
    QByteArray hash;
    qint64 time = 0; // seconds since the epoch; 0 when it does not say (long ago)
};

inline constexpr char kLogSuffix[] = ".deleted";

// Every marker in the folder, in no particular order; a line cut short by a crash is skipped.
QList<Marker> read(const QString& folder);
// A new log's name for a delete at `time`, unique within this process and between processes.
QByteArray logName(qint64 time);
QByteArray logLine(PatchId id, const QByteArray& hash);

} // namespace DeletedFileMarkers
