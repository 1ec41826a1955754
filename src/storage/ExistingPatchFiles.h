// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryDocument.h"

#include <QSet>
#include <QString>
#include <optional>

class FileSystem;

// Tells whether a file that already stands at a patch's name may be that patch's file. For a patch
// the document on disk already holds it is (it was written for it). For a patch new to the disk
// (an import, say) it is only when its bytes are the very ones the save would write: a file left
// by a killed import is kept, another program's file is never taken for the patch, nor written
// over.
class ExistingPatchFiles
{
public:
    // `onDisk`: the document last read or written (nothing when none is known).
    ExistingPatchFiles(FileSystem& fileSystem, const std::optional<LibraryDocument>& onDisk);

    enum class Verdict
    {
        itsFile,   // it stands for the patch
        finishIt,  // it holds the start of the patch's bytes: a write that was stopped, to finish
        otherFile, // something else: never taken for the patch, never written over
    };
    Verdict of(const RavloPatch& patch, const QString& path);

private:
    FileSystem& m_fileSystem;
    const std::optional<LibraryDocument>& m_onDisk;
    // Built at the first file that needs it: most saves never do.
    std::optional<QSet<PatchId>> m_idsOnDisk;
};
