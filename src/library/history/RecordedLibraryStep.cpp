// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/history/RecordedLibraryStep.h"

#include "library/RavloLibrary.h"
#include "library/history/LibrarySnapshot.h"

// Records a change the library has already made, so make compares the two states and applies
// nothing. The list difference and the collections are kept apart, and the collections are stored
// only if they differ. Undo and redo put back the collections of one side, then let the list edit
// do the rest.
std::unique_ptr<RecordedLibraryStep> RecordedLibraryStep::make(LibraryChangeKind kind,
                                                               const LibrarySnapshot& before,
                                                               const RavloLibrary& after, const QString& text)
{
    LibraryListEdit edit = LibraryListEdit::between(before, after);
    const bool collectionsChanged = before.collections != after.collections();
    // A change of the collections alone still makes a step, with an empty list edit.
    if (edit.isEmpty() && !collectionsChanged) {
        return nullptr;
    }
    QString title = text;
    if (title.isEmpty()) {
        // Counted before the edit is moved into the step below: three removed patches give "Delete
        // 3 Patches".
        title =
            LibraryChangeTitle::of(kind, kind == LibraryChangeKind::deletePatches ? edit.removedCount() : 1);
    }
    std::unique_ptr<RecordedLibraryStep> step(new RecordedLibraryStep(kind, title, std::move(edit)));
    if (collectionsChanged) {
        step->m_collections.emplace(before.collections, after.collections());
        // Adds to the list edit's size set by the constructor: two collections before and three
        // after add 320.
        step->m_keptBytes += 64 * (before.collections.size() + after.collections().size());
    }
    return step;
}

void RecordedLibraryStep::applyCollections(RavloLibrary& library, bool forward) const
{
    if (m_collections) {
        library.setCollections(forward ? m_collections->second : m_collections->first);
    }
}

// m_keptBytes reads m_edit, not the moved-from parameter, which works because m_edit is declared
// before it.
RecordedLibraryStep::RecordedLibraryStep(LibraryChangeKind kind, QString text, LibraryListEdit edit)
    : m_kind(kind), m_text(std::move(text)), m_edit(std::move(edit)), m_keptBytes(m_edit.keptBytes()),
      m_immediate(kind == LibraryChangeKind::deletePatches)
{}

void RecordedLibraryStep::redo(RavloLibrary& library, LibraryStorage& storage)
{
    applyCollections(library, true);
    m_edit.redo(library, storage, m_immediate);
}

void RecordedLibraryStep::undo(RavloLibrary& library, LibraryStorage& storage)
{
    applyCollections(library, false);
    m_edit.undo(library, storage, m_immediate);
}
