// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/collections/CollectionBank.h"

#include "content/RavloContent.h"
#include "library/RavloLibrary.h"
#include "library/collections/PatchCollection.h"

// Lays one filler patch into every slot first and then overwrites slots from index 0 up with the
// collection's patches that have sound, so no slot is left without a patch, however short the
// collection is.
CollectionBank::Result CollectionBank::fill(RavloContent& content, RavloLibrary& library,
                                            const PatchCollection& collection, std::optional<PatchId> filler)
{
    Result result;
    // The slotCount take the patches' blocks: any still being read are waited for.
    library.requireBlocks();
    const std::optional<RavloPatch> fill =
        library.getPatchFromId(filler ? filler : library.defaultPatch()).patch;
    // Tested before createNew, which would already replace the slots.
    if (!fill || fill->empty) {
        content.setSelectDefault(true);
        result.noDefaultPatch = true;
        return result;
    }
    content.createNew(*fill);
    const qint64 slotCount = qint64(content.ravloContentPatchList().size());
    for (const PatchId id : collection.patches) {
        if (result.placed >= slotCount) {
            // Goes on counting instead of leaving the loop; these patches are not looked up, so
            // their sound is not judged.
            ++result.beyondLastSlot;
            continue;
        }
        const std::optional<RavloPatch> patch = library.getPatchFromId(id).patch;
        if (!patch || patch->empty || !patch->patchData) {
            // Uses up no slot: A, an unreadable B and C put C at index 1, right after A.
            ++result.withoutSound;
            continue;
        }
        content.setPatch(*patch, result.placed);
        ++result.placed;
    }
    content.checkVersions();
    return result;
}
