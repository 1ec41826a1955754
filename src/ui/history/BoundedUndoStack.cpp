// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/BoundedUndoStack.h"

#include <vector>

BoundedUndoStack::BoundedUndoStack(QObject* parent) : QUndoStack(parent)
{
    setUndoLimit(kMaxSteps);
}

void BoundedUndoStack::pushBounded(BoundedCommand* command)
{
    push(command);
    trim();
}

qint64 BoundedUndoStack::keptBytes() const
{
    qint64 bytes = 0;
    for (int i = 0; i < count(); ++i) {
        bytes += static_cast<const BoundedCommand*>(QUndoStack::command(i))->keptBytes();
    }
    return bytes;
}

void BoundedUndoStack::trim()
{
    // Just after a push nothing lies above the current step, so the stack is all undo side.
    if (index() != count() || keptBytes() <= m_maxKeptBytes) {
        return;
    }
    // QUndoStack drops old steps only by count: the newest steps that fit are copied onto the
    // cleared stack instead, already done.
    qint64 bytes = 0;
    int first = count() - 1;
    bytes += static_cast<const BoundedCommand*>(QUndoStack::command(first))->keptBytes();
    while (first > 0) {
        const qint64 next = static_cast<const BoundedCommand*>(QUndoStack::command(first - 1))->keptBytes();
        if (bytes + next > m_maxKeptBytes) {
            break;
        }
        bytes += next;
        --first;
    }
    keepDoneFrom(first);
}

void BoundedUndoStack::keepDoneFrom(int first)
{
    std::vector<std::unique_ptr<BoundedCommand>> kept;
    for (int i = first; i < index(); ++i) {
        kept.push_back(static_cast<const BoundedCommand*>(QUndoStack::command(i))->copyDone());
    }
    // Where the clean state was among the steps kept: there it stays.
    const int clean = cleanIndex() >= first && cleanIndex() <= index() ? cleanIndex() - first : -1;
    m_rebuilding = true;
    clear();
    for (std::unique_ptr<BoundedCommand>& command : kept) {
        push(command.release());
    }
    m_rebuilding = false;
    if (clean == int(kept.size())) {
        setClean();
    }
}
