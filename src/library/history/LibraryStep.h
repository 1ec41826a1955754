// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/PatchId.h"
#include "library/history/LibraryChangeKind.h"

#include <QList>
#include <QString>

class LibraryStorage;
class RavloLibrary;

// One change of the library that can be taken back and made again, as plain values: what the
// library held before and after, never a widget. A step is applied to the library it was made
// on, in the state it left that library in (undo) or found it in (redo), through the library's own
// functions and its storage, so the disk follows.
class LibraryStep
{
public:
    virtual ~LibraryStep() = default;

    virtual LibraryChangeKind kind() const = 0;
    // What follows "Undo " and "Redo " in the Edit menu.
    virtual QString text() const = 0;
    virtual void redo(RavloLibrary& library, LibraryStorage& storage) = 0;
    virtual void undo(RavloLibrary& library, LibraryStorage& storage) = 0;
    // The bytes of patch records and blocks this step keeps alive (roughly), for the history's bound.
    virtual qint64 keptBytes() const = 0;
    // Patches whose values changed in place: windows carry them into their contents again.
    virtual QList<PatchId> editedPatches() const { return {}; }
    // Patches the step brings into the list when made again (`forward`) or taken back, in list order.
    virtual QList<PatchId> arrivingPatches(bool forward) const
    {
        Q_UNUSED(forward);
        return {};
    }
    // Takes in the step that follows when both are one run of typing; false otherwise.
    virtual bool absorb(const LibraryStep& next)
    {
        Q_UNUSED(next);
        return false;
    }

protected:
    LibraryStep() = default;
    LibraryStep(const LibraryStep&) = default;
    LibraryStep& operator=(const LibraryStep&) = default;
};
