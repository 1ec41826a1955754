// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/sync/LibraryMergeReport.h"
#include "storage/recovery/KeptLibraryChanges.h"

#include <QString>
#include <optional>

class LibraryStorageManager;
class RavloLibrary;

// Both ends of keeping library changes that could not be saved: writing them out of the library
// folder when the application must quit, and putting them back at a later start.
namespace UnsavedChangesKeeper {

// Tries the unsaved changes once more; when they still cannot be saved, keeps them in `folder`
// and gives what was written. Nothing when all is saved, or when they could not be kept either
// (said on the diagnostics stream with the reason).
std::optional<KeptLibraryChanges> keep(LibraryStorageManager& storage, const QString& folder);

struct PutBack
{
    // The merged library is durably saved, and the file removed.
    bool saved = false;
    // Why not, in the system's words.
    QString error;
    // What the kept changes brought into the library as it was.
    LibraryMergeReport report;
};

// Merges the kept changes into `library` as it is now (what was changed since, here or
// elsewhere, stays: the library the changes were made on is the merge's base), saves it at once,
// and removes the kept file only once that save has worked. A save that fails keeps the file, and
// the merged changes stay unsaved in memory, where the storage goes on trying.
PutBack putBack(const KeptLibraryChanges& kept, RavloLibrary& library, LibraryStorageManager& storage);

} // namespace UnsavedChangesKeeper
