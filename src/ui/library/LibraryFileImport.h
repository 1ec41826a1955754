// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"

#include <QStringList>
#include <functional>
#include <optional>

class LibraryStorage;
class RavloLibrary;

// Preset files dropped from a file manager onto the library: every patch of every file is appended
// as a drop from the content would append it (dated now, at the end, a patch already there kept as
// it is), the first becomes the selection, and one save is scheduled.
class LibraryFileImport
{
public:
    struct Result
    {
        int added = 0;
        int alreadyThere = 0;
        QStringList unreadable; // files that are not preset files
        QStringList reasons;    // why each of them could not be read, for the alert
        bool cancelled = false;
        std::optional<PatchId> first;
    };

    // Called after each patch with (patches done, patches in all); returns false to stop.
    using Progress = std::function<bool(int done, int total)>;

    LibraryFileImport(RavloLibrary& library, LibraryStorage& storage);

    Result importFiles(const QStringList& paths, const Progress& progress = {});

    // "Added 3 patches to the library, 1 already there." and the like.
    static QString summary(const Result& result);
    // The unreadable files, one per line with its reason.
    static QString unreadableDetails(const Result& result);

private:
    RavloLibrary& m_library;
    LibraryStorage& m_storage;
};
