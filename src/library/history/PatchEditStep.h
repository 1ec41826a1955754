// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/RavloPatch.h"
#include "library/history/LibraryStep.h"

// An edit of one patch in place: its name, its comment or one of its flags. Typing in one field of
// one patch is one step: each further edit of the same kind, patch and typing session is taken in.
class PatchEditStep : public LibraryStep
{
public:
    // `session` tells runs of typing apart (the field counts them); flags never merge.
    PatchEditStep(LibraryChangeKind kind, qsizetype position, RavloPatch before, RavloPatch after,
                  quint64 session = 0, QString text = {});

    LibraryChangeKind kind() const override { return m_kind; }
    QString text() const override { return m_text; }
    void redo(RavloLibrary& library, LibraryStorage& storage) override;
    void undo(RavloLibrary& library, LibraryStorage& storage) override;
    qint64 keptBytes() const override;
    QList<PatchId> editedPatches() const override { return {m_after.id}; }
    bool absorb(const LibraryStep& next) override;

    const RavloPatch& before() const { return m_before; }
    const RavloPatch& after() const { return m_after; }

    static constexpr bool mergesWhileTyping(LibraryChangeKind kind)
    {
        return kind == LibraryChangeKind::rename || kind == LibraryChangeKind::comment;
    }

private:
    void put(RavloLibrary& library, LibraryStorage& storage, const RavloPatch& from, const RavloPatch& to);

    LibraryChangeKind m_kind;
    qsizetype m_position;
    RavloPatch m_before;
    RavloPatch m_after;
    quint64 m_session;
    QString m_text;
};
