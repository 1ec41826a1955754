// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"

class RavloLibrary;

// What the library needs of the place it is kept. The storage layer implements it; tests record
// the calls.
class LibraryStorage
{
public:
    virtual ~LibraryStorage() = default;

    // Removes every file of that patch from the library directory.
    virtual void remove(PatchId patchID) = 0;
    // Writes the library now, on the calling thread.
    virtual void save(const RavloLibrary& library) = 0;
    // Schedules a save of the library and returns at once.
    virtual void delayedSave(const RavloLibrary& library) = 0;

protected:
    LibraryStorage() = default;
    LibraryStorage(const LibraryStorage&) = default;
    LibraryStorage& operator=(const LibraryStorage&) = default;
};
