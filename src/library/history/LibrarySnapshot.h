// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/PatchId.h"
#include "library/RavloPatch.h"
#include "library/TripleBool.h"
#include "library/collections/PatchCollections.h"

#include <QList>
#include <optional>

class RavloLibrary;

// What a change can alter in a library, taken just before it runs. Cheap: the lists are shared
// with the library until it changes them.
struct LibrarySnapshot
{
    QList<RavloPatch> patches;
    QList<PatchId> order;
    std::optional<PatchId> defaultPatch;
    TripleBool inverseSort = TripleBool::tripleFalse;
    PatchCollections collections;

    static LibrarySnapshot of(const RavloLibrary& library);
};
