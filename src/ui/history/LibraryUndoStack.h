// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/PatchId.h"
#include "library/history/LibraryChangeKind.h"
#include "library/history/LibraryStep.h"
#include "ui/history/BoundedUndoStack.h"

#include <QList>
#include <QSet>
#include <functional>
#include <memory>

class LibraryStorage;
class RavloLibrary;

// The history of the library, shared by every window (the library is shared). It lives as a child
// of the library, so it goes with it. A library replaced from outside (read again from disk, a
// merge of changes made elsewhere) keeps the steps that still apply and no step that would undo or
// redo over a record changed from outside; a replacement that is itself being recorded keeps all.
class LibraryUndoStack : public BoundedUndoStack
{
    Q_OBJECT
public:
    LibraryUndoStack(RavloLibrary& library, LibraryStorage& storage);

    // The library's history, made on first use.
    static LibraryUndoStack& of(RavloLibrary& library, LibraryStorage& storage);
    // The library's history if one was made, else nullptr.
    static LibraryUndoStack* find(const RavloLibrary& library);

    RavloLibrary& library() const { return m_library; }
    LibraryStorage& storage() const { return m_storage; }

    // Runs `change` (the library's and the storage's usual calls) and records what it did to the
    // library as one step; nothing is recorded when the library did not change. `text` empty:
    // the kind's title.
    void record(LibraryChangeKind kind, const std::function<void()>& change, const QString& text = {});
    // Records a step whose change has already been made.
    void push(std::unique_ptr<LibraryStep> step);
    // Sorts the library as the Sort command does, as one step.
    void sort();

    // How many steps replacements from outside dropped since the last call.
    int takeDroppedSteps();

    // For StepCommand.
    void apply(LibraryStep& step, bool forward);
    int mergeId(const LibraryStep& step) const;

signals:
    // A step was taken back or made again; these patches changed in place, those came back.
    void stepApplied(const QList<PatchId>& editedPatches, const QList<PatchId>& arrivedPatches);

private:
    void keepStepsClearOf(const QSet<PatchId>& changed);

    RavloLibrary& m_library;
    LibraryStorage& m_storage;
    int m_busy = 0;
    int m_droppedSteps = 0;
};
