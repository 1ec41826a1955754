// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/LibraryUndoStack.h"

#include "library/RavloLibrary.h"
#include "library/history/LibrarySnapshot.h"
#include "library/history/PatchEditStep.h"
#include "library/history/RecordedLibraryStep.h"
#include "library/history/SortStep.h"
#include "ui/history/StepCommand.h"

using LibraryCommand = StepCommand<LibraryStep, LibraryUndoStack>;

LibraryUndoStack::LibraryUndoStack(RavloLibrary& library, LibraryStorage& storage)
    : BoundedUndoStack(&library), m_library(library), m_storage(storage)
{
    setObjectName(QStringLiteral("libraryHistory"));
    // A library read again from disk keeps its history where the steps still apply: all of it when
    // the directory held just what the library held (a new window reads it again), the steps over
    // other records when only some records' values changed (a merge of changes made elsewhere).
    connect(&library, &RavloLibrary::libraryReset, this, [this] {
        if (m_busy != 0 || m_library.lastReplaceKeptRecords()) {
            return;
        }
        const int before = count();
        if (const std::optional<QSet<PatchId>>& changed = m_library.lastReplaceChangedInPlace()) {
            keepStepsClearOf(*changed);
        } else {
            // Patches came or went or moved: the steps' positions no longer hold.
            clear();
        }
        m_droppedSteps += before - count();
    });
}

void LibraryUndoStack::keepStepsClearOf(const QSet<PatchId>& changed)
{
    const auto touches = [&](int i) {
        const LibraryStep& step = static_cast<const LibraryCommand*>(command(i))->step();
        QList<PatchId> ids = step.editedPatches();
        ids += step.arrivingPatches(true);
        ids += step.arrivingPatches(false);
        return std::any_of(ids.cbegin(), ids.cend(), [&](PatchId id) { return changed.contains(id); });
    };
    // Taking back a step over a record changed elsewhere would silently undo that change, and so
    // would every older step (they are taken back after it); making one again alike.
    int newestTouching = -1;
    for (int i = 0; i < index(); ++i) {
        if (touches(i)) {
            newestTouching = i;
        }
    }
    bool redoTouches = false;
    for (int i = index(); i < count() && !redoTouches; ++i) {
        redoTouches = touches(i);
    }
    if (newestTouching >= 0 || redoTouches) {
        keepDoneFrom(newestTouching + 1);
    }
}

int LibraryUndoStack::takeDroppedSteps()
{
    return std::exchange(m_droppedSteps, 0);
}

LibraryUndoStack& LibraryUndoStack::of(RavloLibrary& library, LibraryStorage& storage)
{
    if (LibraryUndoStack* found = find(library)) {
        return *found;
    }
    return *new LibraryUndoStack(library, storage);
}

LibraryUndoStack* LibraryUndoStack::find(const RavloLibrary& library)
{
    return library.findChild<LibraryUndoStack*>(QString(), Qt::FindDirectChildrenOnly);
}

void LibraryUndoStack::record(LibraryChangeKind kind, const std::function<void()>& change,
                              const QString& text)
{
    // Patch files still being read would arrive in the middle of the change and look like an edit
    // of every patch: they are read first.
    m_library.requireBlocks();
    const LibrarySnapshot before = LibrarySnapshot::of(m_library);
    ++m_busy;
    change();
    --m_busy;
    if (std::unique_ptr<RecordedLibraryStep> step =
            RecordedLibraryStep::make(kind, before, m_library, text)) {
        push(std::move(step));
    }
}

void LibraryUndoStack::push(std::unique_ptr<LibraryStep> step)
{
    if (step) {
        pushBounded(new LibraryCommand(*this, std::shared_ptr<LibraryStep>(std::move(step))));
    }
}

void LibraryUndoStack::sort()
{
    push(SortStep::perform(m_library));
}

void LibraryUndoStack::apply(LibraryStep& step, bool forward)
{
    m_library.requireBlocks();
    ++m_busy;
    if (forward) {
        step.redo(m_library, m_storage);
    } else {
        step.undo(m_library, m_storage);
    }
    --m_busy;
    emit stepApplied(step.editedPatches(), step.arrivingPatches(forward));
}

int LibraryUndoStack::mergeId(const LibraryStep& step) const
{
    return PatchEditStep::mergesWhileTyping(step.kind()) ? int(step.kind()) + 1 : -1;
}
