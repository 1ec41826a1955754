// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/collections/PatchCollections.h"
#include "library/history/LibraryStep.h"

#include <functional>
#include <memory>

// A change of the player's collections alone (made, renamed, deleted, patches added, removed or
// moved within one): the collections before and after, a few ids each.
class CollectionStep : public LibraryStep
{
public:
    enum class Change
    {
        create,
        rename,
        remove,
        addPatches,
        removePatches,
        move,
    };

    // Applies `change` to a copy of the library's collections and, when it changed something,
    // hands the result to the library, schedules a save and gives the step that takes it back.
    static std::unique_ptr<CollectionStep> perform(RavloLibrary& library, LibraryStorage& storage,
                                                   Change change,
                                                   const std::function<bool(PatchCollections&)>& edit);

    static QString title(Change change);

    LibraryChangeKind kind() const override { return LibraryChangeKind::collection; }
    QString text() const override { return title(m_change); }
    void redo(RavloLibrary& library, LibraryStorage& storage) override;
    void undo(RavloLibrary& library, LibraryStorage& storage) override;
    qint64 keptBytes() const override;

private:
    CollectionStep(Change change, PatchCollections before, PatchCollections after);

    Change m_change;
    PatchCollections m_before;
    PatchCollections m_after;
};
