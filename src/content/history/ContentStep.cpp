// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/history/ContentStep.h"

#include <QCoreApplication>

// Keeps a change as two whole states, so undo and redo each restore one of them instead of
// replaying the change. The caller takes the first state before changing the content and calls
// make afterwards, which reads the second from the content itself. Equal states give null, so the
// caller must check the result.
std::unique_ptr<ContentStep> ContentStep::make(Kind kind, ContentState before, const RavloContent& after)
{
    ContentState now = ContentState::of(after);
    if (before.sameAs(now)) {
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<ContentStep>(new ContentStep(kind, std::move(before), std::move(now)));
}

ContentStep::ContentStep(Kind kind, ContentState before, ContentState after)
    : m_kind(kind), m_before(std::move(before)), m_after(std::move(after))
{}

QString ContentStep::title(Kind kind)
{
    switch (kind) {
    case Kind::dropOntoSlots:
        return QCoreApplication::translate("ContentStep", "Drop Onto Slots");
    case Kind::moveSlots:
        return QCoreApplication::translate("ContentStep", "Move Slots");
    case Kind::resetSlots:
        return QCoreApplication::translate("ContentStep", "Reset Slots");
    case Kind::newBank:
        return QCoreApplication::translate("ContentStep", "New Bank");
    case Kind::importBank:
        return QCoreApplication::translate("ContentStep", "Import");
    }
    // Reached only by a value that is none of the enumerators, since each case above returns.
    return QCoreApplication::translate("ContentStep", "Change");
}

qint64 ContentStep::keptBytes() const
{
    // Consecutive steps share their lists; counting both states overstates, which errs on the
    // side of memory.
    return m_before.keptBytes() + m_after.keptBytes();
}
