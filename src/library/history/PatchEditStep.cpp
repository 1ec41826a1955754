// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/history/PatchEditStep.h"

#include "library/LibraryStorage.h"
#include "library/RavloLibrary.h"

PatchEditStep::PatchEditStep(LibraryChangeKind kind, qsizetype position, RavloPatch before, RavloPatch after,
                             quint64 session, QString text)
    : m_kind(kind), m_position(position), m_before(std::move(before)), m_after(std::move(after)),
      m_session(session), m_text(text.isEmpty() ? LibraryChangeTitle::of(kind) : std::move(text))
{}

void PatchEditStep::put(RavloLibrary& library, LibraryStorage& storage, const RavloPatch& from,
                        const RavloPatch& to)
{
    // The history is linear, so the patch is where the edit left it; the id is checked all the same.
    qsizetype at = m_position;
    if (at < 0 || at >= library.patches().size() || library.patches().at(at).id != from.id) {
        const std::optional<qsizetype> found = library.indexOf(from.id);
        if (!found) {
            return;
        }
        at = *found;
    }
    // Only what the player edits goes back: the blocks stay those the patch holds now (they may
    // have been read from its file since), with the block's name following the patch's.
    const RavloPatch& current = library.patches().at(at);
    RavloPatch value = to;
    value.patchData = current.patchData;
    value.userIRData = current.userIRData;
    value.headerData = current.headerData;
    if (value.patchData) {
        value.patchData->name = value.name;
    }
    library.setPatch(at, value);
    library.saveOrder();
    storage.delayedSave(library);
}

void PatchEditStep::redo(RavloLibrary& library, LibraryStorage& storage)
{
    put(library, storage, m_before, m_after);
}

void PatchEditStep::undo(RavloLibrary& library, LibraryStorage& storage)
{
    put(library, storage, m_after, m_before);
}

qint64 PatchEditStep::keptBytes() const
{
    // The blocks are shared with the patch in the library; the texts are this step's own.
    return qint64(2 * sizeof(RavloPatch)) + 2 * (m_before.name.size() + m_before.comment.size() +
                                                 m_after.name.size() + m_after.comment.size());
}

bool PatchEditStep::absorb(const LibraryStep& next)
{
    if (!mergesWhileTyping(m_kind) || next.kind() != m_kind) {
        return false;
    }
    const auto* edit = dynamic_cast<const PatchEditStep*>(&next);
    if (!edit || edit->m_session != m_session || edit->m_before.id != m_after.id ||
        edit->m_position != m_position) {
        return false;
    }
    m_after = edit->m_after;
    return true;
}
