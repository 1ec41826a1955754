// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/TripleBool.h"
#include "library/history/LibraryStep.h"

#include <memory>
#include <vector>

// One press of Sort: where every patch came from, and the sort direction before and after.
class SortStep : public LibraryStep
{
public:
    // Sorts the library as Sort does and gives the step that takes it back.
    static std::unique_ptr<SortStep> perform(RavloLibrary& library);

    LibraryChangeKind kind() const override { return LibraryChangeKind::sort; }
    QString text() const override { return LibraryChangeTitle::of(LibraryChangeKind::sort); }
    void redo(RavloLibrary& library, LibraryStorage& storage) override;
    void undo(RavloLibrary& library, LibraryStorage& storage) override;
    qint64 keptBytes() const override;

private:
    SortStep(std::vector<qsizetype> positions, TripleBool before, TripleBool after);

    std::vector<qsizetype> m_positions; // empty when no patch moved
    TripleBool m_before;
    TripleBool m_after;
};
