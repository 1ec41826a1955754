// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/ContentDrop.h"

#include "content/RavloContent.h"
#include "library/RavloLibrary.h"

ContentDrop::ContentDrop(RavloLibrary& library, RavloContent& content)
    : m_library(library), m_content(content)
{}

void ContentDrop::dropDest(PatchId id, qint64 location)
{
    if (m_library.isMultiSel()) {
        // The dropped item plays no part: the checked patches fill the slots from the drop on.
        qint64 position = location;
        const qint64 contentSlots = static_cast<qint64>(m_content.ravloContentPatchList().size());
        for (const RavloPatch& patch : m_library.getMultiSelection()) {
            // A patch whose file could not be loaded has no sound to put in a slot.
            if (position < contentSlots && patch.patchData) {
                m_content.setPatch(patch, position); // ignores a position before the first slot
                ++position;
            }
        }
        m_library.setIsMultiSel(false);
    } else {
        // The slot takes the patch's blocks: any still being read are waited for.
        m_library.requireBlocks();
        const PatchLookup found = m_library.getPatchFromId(id);
        if (found.patch && !found.patch->empty && found.patch->patchData) {
            m_content.setPatch(*found.patch, location);
        }
    }
    m_content.checkVersions();
}
