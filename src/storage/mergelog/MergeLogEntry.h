// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/sync/LibraryMergeReport.h"

#include <QByteArray>
#include <QDateTime>
#include <optional>

// One merge of changes made elsewhere into the open library, as the merge log keeps it: when it
// happened on this machine, what came in and every value that lost (which patch or collection,
// which field, the value kept, the value lost, from which side and when that value was made).
struct MergeLogEntry
{
    QDateTime at;
    LibraryMergeReport report;
    // Values left out to keep the log small (a merge that lost more than the log keeps).
    qsizetype lostLeftOut = 0;

    // One JSON object on one line, without the line break.
    QByteArray toLine() const;
    // Nothing for a line that does not read as an entry (a line cut short, another program's).
    static std::optional<MergeLogEntry> fromLine(const QByteArray& line);
};
