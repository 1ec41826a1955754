// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/history/CollectionStep.h"

#include "library/LibraryStorage.h"
#include "library/RavloLibrary.h"

// Builds, applies and reverses a step for the collections. perform lets the edit work on a copy,
// and a real difference becomes a step whose own redo makes the first change, so doing and redoing
// share one path. Both directions replace the whole collections value and then schedule a delayed
// save.
std::unique_ptr<CollectionStep> CollectionStep::perform(RavloLibrary& library, LibraryStorage& storage,
                                                        Change change,
                                                        const std::function<bool(PatchCollections&)>& edit)
{
    PatchCollections after = library.collections();
    // An edit that returns false or ends with equal collections gives null: the library is
    // untouched and no save is scheduled.
    if (!edit(after) || after == library.collections()) {
        return nullptr;
    }
    // The old collections must be read here, before redo replaces them, or both sides would be the
    // same.
    std::unique_ptr<CollectionStep> step(new CollectionStep(change, library.collections(), after));
    step->redo(library, storage);
    return step;
}

QString CollectionStep::title(Change change)
{
    switch (change) {
    case Change::create:
        return QStringLiteral("New Collection");
    case Change::rename:
        return QStringLiteral("Rename Collection");
    case Change::remove:
        return QStringLiteral("Delete Collection");
    case Change::addPatches:
        return QStringLiteral("Add to Collection");
    case Change::removePatches:
        return QStringLiteral("Remove from Collection");
    case Change::move:
        return QStringLiteral("Move in Collection");
    }
    // Reached only by a value outside the enum, as each named change returns above.
    return QStringLiteral("Change Collection");
}

CollectionStep::CollectionStep(Change change, PatchCollections before, PatchCollections after)
    : m_change(change), m_before(std::move(before)), m_after(std::move(after))
{}

void CollectionStep::redo(RavloLibrary& library, LibraryStorage& storage)
{
    library.setCollections(m_after);
    storage.delayedSave(library);
}

void CollectionStep::undo(RavloLibrary& library, LibraryStorage& storage)
{
    library.setCollections(m_before);
    storage.delayedSave(library);
}

qint64 CollectionStep::keptBytes() const
{
    qint64 bytes = 0;
    for (const PatchCollections* side : {&m_before, &m_after}) {
        for (const PatchCollection& collection : side->list()) {
            // QString holds UTF-16, two bytes a unit: "Live" with three patches counts 64 + 8
            // bytes plus three ids.
            bytes += 64 + collection.name.size() * 2 + collection.patches.size() * qint64(sizeof(PatchId));
        }
    }
    return bytes;
}
