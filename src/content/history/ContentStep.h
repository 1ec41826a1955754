// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/history/ContentState.h"

#include <QString>
#include <memory>

// One change of a window's content that can be taken back (a drop onto slots, a move, a reset,
// New, an import): the content before and after it.
class ContentStep
{
public:
    enum class Kind
    {
        dropOntoSlots,
        moveSlots,
        resetSlots,
        newBank,
        importBank,
    };

    // Nothing when the content did not change.
    static std::unique_ptr<ContentStep> make(Kind kind, ContentState before, const RavloContent& after);
    static QString title(Kind kind);

    Kind kind() const { return m_kind; }
    QString text() const { return title(m_kind); }
    void redo(RavloContent& content) const { m_after.restoreInto(content); }
    void undo(RavloContent& content) const { m_before.restoreInto(content); }
    qint64 keptBytes() const;
    bool absorb(const ContentStep&) { return false; }

private:
    ContentStep(Kind kind, ContentState before, ContentState after);

    Kind m_kind;
    ContentState m_before;
    ContentState m_after;
};
