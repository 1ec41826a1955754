// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/PatchId.h"
#include "library/RavloPatch.h"
#include "library/TripleBool.h"

#include <QList>
#include <optional>
#include <utility>

class LibraryStorage;
class RavloLibrary;
struct LibrarySnapshot;

// The difference between two states of a library, keeping only what changed: the patches that
// went (with their positions before), the patches that came (with their positions after), the
// patches changed in place (both values), the changed end of the saved order, the default patch
// and the sort direction. Applied forwards or backwards, it turns one state into the other
// exactly, placeholder included.
class LibraryListEdit
{
public:
    struct Replacement
    {
        qsizetype position = 0; // in the list after the change, where both directions apply it
        RavloPatch before;
        RavloPatch after;
    };

    // What turns `before` into what `after` holds now.
    static LibraryListEdit between(const LibrarySnapshot& before, const RavloLibrary& after);

    bool isEmpty() const;
    // Patches removed, not counting the library's placeholder.
    qsizetype removedCount() const;
    qsizetype insertedCount() const;
    qint64 keptBytes() const;
    QList<PatchId> replacedIds() const;
    // The patches (the placeholder aside) that come into the list going forwards or backwards.
    QList<PatchId> arrivingIds(bool forward) const;
    // True when applying it in either direction removes patch files (a delete, a drop taken
    // back, blocks replaced): the library is then saved at once, not after the usual wait.
    bool dropsFiles() const;

    // `immediate`: save at once even when no file goes.
    void redo(RavloLibrary& library, LibraryStorage& storage, bool immediate) const;
    void undo(RavloLibrary& library, LibraryStorage& storage, bool immediate) const;

    // The same patch record and blocks, id and placeholder mark included.
    static bool identical(const RavloPatch& a, const RavloPatch& b);
    static bool sameBlocks(const RavloPatch& a, const RavloPatch& b);

private:
    struct OrderTail
    {
        qsizetype kept = 0; // common beginning
        QList<PatchId> before;
        QList<PatchId> after;
    };

    void finish(RavloLibrary& library, LibraryStorage& storage, bool forward, bool immediate) const;

    QList<std::pair<qsizetype, RavloPatch>> m_removed;
    QList<std::pair<qsizetype, RavloPatch>> m_inserted;
    QList<Replacement> m_replaced;
    std::optional<OrderTail> m_order;
    std::optional<PatchId> m_defaultBefore;
    std::optional<PatchId> m_defaultAfter;
    TripleBool m_inverseBefore = TripleBool::tripleFalse;
    TripleBool m_inverseAfter = TripleBool::tripleFalse;
};
