// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"

#include <QtGlobal>
#include <optional>

class RavloContent;
class RavloLibrary;
struct PatchCollection;

// A bank made from a collection: a new content of the usual 99 slots, the collection's patches in
// its order from the first slot, every other slot the default patch, as New fills a bank. The
// window's New Bank from Collection and the tool's bank command both make it here, so what the
// tool writes is what the window would export.
class CollectionBank
{
public:
    struct Result
    {
        // No usable default patch (or filler): the content was left as it was and asks for one.
        bool noDefaultPatch = false;
        qsizetype placed = 0;
        // Patches of the collection past the last slot.
        qsizetype beyondLastSlot = 0;
        // Patches whose sound could not be read (their file is missing or damaged).
        qsizetype withoutSound = 0;
    };

    // `filler`: the patch for the other slots instead of the library's default patch.
    static Result fill(RavloContent& content, RavloLibrary& library, const PatchCollection& collection,
                       std::optional<PatchId> filler = std::nullopt);
};
