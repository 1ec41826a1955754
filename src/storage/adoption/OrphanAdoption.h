// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryDocument.h"
#include "library/RavloPatch.h"

#include <QList>
#include <QString>

class FileSystem;

// Patch files that no record names: a sync tool that brought a file without its record, a document
// lost or restored from an older backup, another program's write. Each such "lib-….<id>.prst"
// directly in the library folder whose id no record and no remembered delete holds, and that reads
// as one whole patch, becomes a record again: its name from the patch block, its date the file's,
// and its time of change the oldest there is, so that a real record arriving later wins any merge.
//
// Run it only as the library's one writer, with no save of its own in flight: this program's own
// saves never leave a new file unnamed (a save that cannot name them removes them again), so what
// is found then belongs to no unfinished import of this program.
namespace OrphanAdoption {

struct Orphan
{
    RavloPatch patch; // with its blocks
    QString fileName;
};

struct Found
{
    QList<Orphan> adoptable;
    // Files of unknown ids that do not read as one patch, and why: left alone.
    QStringList leftAlone;
};

Found find(FileSystem& fileSystem, const QString& directory, const LibraryDocument& document);

// The document with the orphans' records appended, in the order found.
void adoptInto(LibraryDocument& document, const QList<Orphan>& orphans);

// "lib-Lead.123.prst as patch 123 "Lead"", as the tool and the window name what they adopted.
QString describe(const Orphan& orphan);

} // namespace OrphanAdoption
