// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/BankNumber.h"
#include "library/PatchId.h"

#include <QList>

// What a patch detail pane asks of the pane that hosts it. The library pane answers with the
// library, the content and the storage.
class LibraryCallbacks
{
public:
    virtual ~LibraryCallbacks() = default;

    // The patch with this id was edited: carry it into the content and schedule a save.
    virtual void changed(PatchId id) = 0;
    // The content positions that hold this patch, whatever its name, in content order.
    virtual QList<BankNumber> inContentPatch(PatchId pid) = 0;
    virtual void setDefaultPatch(PatchId id) = 0;
    virtual bool isDefaultPatch(PatchId id) = 0;

protected:
    LibraryCallbacks() = default;
    LibraryCallbacks(const LibraryCallbacks&) = default;
    LibraryCallbacks& operator=(const LibraryCallbacks&) = default;
};
