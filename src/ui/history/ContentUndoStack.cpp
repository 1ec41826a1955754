// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/ContentUndoStack.h"

#include "content/RavloContent.h"
#include "ui/history/StepCommand.h"

using ContentCommand = StepCommand<ContentStep, ContentUndoStack>;

// Each change to the content runs as a callback between a captured earlier state and
// ContentStep::make, and the step that comes out, if there is one, is pushed. Imports and exports
// also listen for the content's own signal to learn whether a file was handled, and only then move
// the clean mark. Undo and redo come back through apply.
ContentUndoStack::ContentUndoStack(RavloContent& content) : BoundedUndoStack(&content), m_content(content)
{
    setObjectName(QStringLiteral("contentHistory"));
}

ContentUndoStack& ContentUndoStack::of(RavloContent& content)
{
    if (auto* found = content.findChild<ContentUndoStack*>(QString(), Qt::FindDirectChildrenOnly)) {
        return *found;
    }
    // The constructor makes the content the parent, which owns the new stack and lets the next
    // call find it.
    return *new ContentUndoStack(content);
}

void ContentUndoStack::record(ContentStep::Kind kind, const std::function<void()>& change)
{
    ContentState before = ContentState::of(m_content);
    change();
    if (std::unique_ptr<ContentStep> step = ContentStep::make(kind, std::move(before), m_content)) {
        pushBounded(new ContentCommand(*this, std::shared_ptr<ContentStep>(std::move(step))));
        // A bank just made of the default patch holds nothing the user would lose.
        if (kind == ContentStep::Kind::newBank) {
            setClean();
        }
    }
}

void ContentUndoStack::recordImport(const std::function<void()>& change)
{
    // Only a file read counts: a cancelled dialog or a failed read leaves the state as it was.
    bool done = false;
    const QMetaObject::Connection c = connect(&m_content, &RavloContent::imported, this,
                                              [&done](const QString&, qsizetype) { done = true; });
    // The step is pushed before setClean() below, so the clean mark lands after the import and
    // undoing it shows the content as changed.
    record(ContentStep::Kind::importBank, change);
    disconnect(c);
    if (done) {
        setClean();
    }
}

bool ContentUndoStack::recordExport(const std::function<void()>& change)
{
    bool done = false;
    const QMetaObject::Connection c = connect(&m_content, &RavloContent::exported, this,
                                              [&done](const QString&, qsizetype) { done = true; });
    change();
    // The slot writes to a local variable, so the connection must end before this call returns.
    disconnect(c);
    if (done) {
        setClean();
    }
    return done;
}

void ContentUndoStack::apply(ContentStep& step, bool forward)
{
    if (forward) {
        step.redo(m_content);
    } else {
        step.undo(m_content);
    }
}
