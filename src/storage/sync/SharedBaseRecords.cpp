// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/sync/SharedBaseRecords.h"

#include "library/RavloPatch.h"

#include <algorithm>

namespace SharedBaseRecords {

// Compares records member by member and lets the base share the library's list when they all
// agree. The comparison goes by position, so the same records in another order count as a change.
bool sameRecord(const RavloPatch& a, const RavloPatch& b)
{
    return a.id == b.id && a.empty == b.empty && a.modified == b.modified && a == b && a.extra == b.extra;
}

bool share(DocumentBase& base, const QList<RavloPatch>& library)
{
    if (!base.document) {
        return false;
    }
    QList<RavloPatch>& records = base.document->patches;
    // Equal sizes must be made sure of first: std::equal with three iterators reads as many
    // library records as the base has.
    if (records.size() != library.size() || records.isSharedWith(library)) {
        return false;
    }
    if (!std::equal(records.cbegin(), records.cend(), library.cbegin(), sameRecord)) {
        return false;
    }
    // QList shares its data until one side is modified, so a later change to the library's list
    // detaches it and the base keeps these records.
    records = library;
    return true;
}

} // namespace SharedBaseRecords
