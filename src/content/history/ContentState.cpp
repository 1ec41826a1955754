// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/history/ContentState.h"

#include "content/RavloContent.h"
#include "library/history/LibraryListEdit.h"

// Takes a snapshot of a content's slots, limit and version tally, writes it back through
// restoreSlots, and compares two snapshots. The comparison goes from cheap to costly: limit and
// tally first, then whether both lists share storage, then slot by slot down to the patch. A
// history step pairs two such snapshots, and keptBytes estimates what each one holds.
ContentState ContentState::of(const RavloContent& content)
{
    return ContentState{content.ravloContentPatchList(), content.limit(), content.versions(),
                        content.mixVersions()};
}

void ContentState::restoreInto(RavloContent& content) const
{
    content.restoreSlots(slotList, limit, versions, mixVersions);
}

bool ContentState::sameAs(const ContentState& other) const
{
    if (limit != other.limit || mixVersions != other.mixVersions || versions != other.versions) {
        return false;
    }
    if (slotList.isSharedWith(other.slotList)) {
        return true;
    }
    if (slotList.size() != other.slotList.size()) {
        return false;
    }
    for (qsizetype i = 0; i < slotList.size(); ++i) {
        const RavloContentPatch& a = slotList.at(i);
        const RavloContentPatch& b = other.slotList.at(i);
        if (a.id != b.id || a.bank != b.bank || a.number != b.number ||
            !LibraryListEdit::identical(a.patch, b.patch)) {
            return false;
        }
    }
    return true;
}

qint64 ContentState::keptBytes() const
{
    // Each slot counts its record size even when both data pointers are null. A payload reached
    // from two slots is counted twice.
    qint64 bytes = qint64(slotList.size() * sizeof(RavloContentPatch));
    for (const RavloContentPatch& slot : slotList) {
        if (slot.patch.patchData) {
            bytes += slot.patch.patchData->data.size();
        }
        if (slot.patch.userIRData) {
            bytes += slot.patch.userIRData->data.size();
        }
    }
    return bytes;
}
