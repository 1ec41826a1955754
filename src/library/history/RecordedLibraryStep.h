// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/collections/PatchCollections.h"
#include "library/history/LibraryListEdit.h"
#include "library/history/LibraryStep.h"

#include <memory>
#include <optional>
#include <utility>

struct LibrarySnapshot;

// A change already made by the library's own functions (a drop, an import, a delete, a
// duplicate, a merge...), kept as the difference between the library before and after it.
class RecordedLibraryStep : public LibraryStep
{
public:
    // Nothing when the library did not change. `text` empty: the kind's own title, counting the
    // patches removed for a delete.
    static std::unique_ptr<RecordedLibraryStep> make(LibraryChangeKind kind, const LibrarySnapshot& before,
                                                     const RavloLibrary& after, const QString& text = {});

    LibraryChangeKind kind() const override { return m_kind; }
    QString text() const override { return m_text; }
    void redo(RavloLibrary& library, LibraryStorage& storage) override;
    void undo(RavloLibrary& library, LibraryStorage& storage) override;
    qint64 keptBytes() const override { return m_keptBytes; }
    QList<PatchId> editedPatches() const override { return m_edit.replacedIds(); }
    QList<PatchId> arrivingPatches(bool forward) const override { return m_edit.arrivingIds(forward); }

    const LibraryListEdit& edit() const { return m_edit; }

private:
    RecordedLibraryStep(LibraryChangeKind kind, QString text, LibraryListEdit edit);
    // Sets the collections of one side before the list edit saves, so one save holds both.
    void applyCollections(RavloLibrary& library, bool forward) const;

    LibraryChangeKind m_kind;
    QString m_text;
    LibraryListEdit m_edit;
    qint64 m_keptBytes = 0;
    // A delete is saved at once, whichever way it goes.
    bool m_immediate = false;
    // The collections before and after, when the change took patches out of them or put merged
    // ones in their place.
    std::optional<std::pair<PatchCollections, PatchCollections>> m_collections;
};
