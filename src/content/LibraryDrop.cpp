// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/LibraryDrop.h"

#include "content/RavloContent.h"
#include "format/Diagnostics.h"
#include "library/LibraryStorage.h"
#include "library/RavloLibrary.h"
#include "library/identity/IncomingPatch.h"

LibraryDrop::LibraryDrop(RavloLibrary& library, RavloContent& content, LibraryStorage& storage)
    : m_library(library), m_content(content), m_storage(storage)
{}

void LibraryDrop::drop(const QList<TransferablePatch>& items, qint64 location)
{
    if (items.size() == 1 && items.first().origin == TransferablePatch::kOriginLibrary) {
        const PatchLookup found = m_library.getPatchFromId(items.first().id);
        if (!found.index) {
            return;
        }
        m_library.actionMove({*found.index}, static_cast<qsizetype>(location));
        m_library.saveOrder();
        m_storage.delayedSave(m_library);
        return;
    }

    bool selected = false;
    for (const TransferablePatch& item : items) {
        if (!item.cid) {
            continue;
        }
        const std::optional<RavloContentPatch> slot = m_content.getContentPatchFromId(*item.cid);
        if (!slot) {
            continue;
        }
        RavloPatch copy = slot->patch;
        copy.date = RavloPatch::nowSeconds();
        // The id the patch has in the library: its fingerprint, unless another sound holds that.
        const PatchId id = IncomingPatch::place(m_library, copy).id;
        m_library.append(copy, false, false, -1, std::nullopt);
        m_library.saveOrder();
        m_storage.delayedSave(m_library);
        // The first patch taken over is selected, even when items before it were skipped (a
        // library row or a slot gone since the drag began).
        if (!selected) {
            selected = true;
            Diagnostics::line(QStringLiteral("Select ") + QString::number(id));
            m_library.setSelection(id);
        }
    }
}
