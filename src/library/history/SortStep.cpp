// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/history/SortStep.h"

#include "library/LibraryStorage.h"
#include "library/RavloLibrary.h"

std::unique_ptr<SortStep> SortStep::perform(RavloLibrary& library)
{
    const TripleBool before = library.inverseSort();
    std::vector<qsizetype> positions = library.sort();
    return std::unique_ptr<SortStep>(new SortStep(std::move(positions), before, library.inverseSort()));
}

SortStep::SortStep(std::vector<qsizetype> positions, TripleBool before, TripleBool after)
    : m_positions(std::move(positions)), m_before(before), m_after(after)
{}

void SortStep::redo(RavloLibrary& library, LibraryStorage& storage)
{
    if (!m_positions.empty()) {
        library.reorder(m_positions);
    }
    library.setInverseSort(m_after);
    // Sorting itself leaves the next save to write the new order; a step taken back or made again
    // schedules one, so the disk is never left at an order no step shows.
    storage.delayedSave(library);
}

void SortStep::undo(RavloLibrary& library, LibraryStorage& storage)
{
    if (!m_positions.empty()) {
        std::vector<qsizetype> inverse(m_positions.size());
        for (size_t i = 0; i < m_positions.size(); ++i) {
            inverse[static_cast<size_t>(m_positions[i])] = static_cast<qsizetype>(i);
        }
        library.reorder(inverse);
    }
    library.setInverseSort(m_before);
    storage.delayedSave(library);
}

qint64 SortStep::keptBytes() const
{
    return qint64(m_positions.size() * sizeof(qsizetype));
}
