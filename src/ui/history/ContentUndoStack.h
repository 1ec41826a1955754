// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/history/ContentStep.h"
#include "ui/history/BoundedUndoStack.h"

#include <functional>
#include <memory>

class RavloContent;

// The history of one window's content. It lives as a child of the content. Its clean state is the
// content as it was made, last imported or last exported: the window shows "[*]" away from it.
class ContentUndoStack : public BoundedUndoStack
{
    Q_OBJECT
public:
    explicit ContentUndoStack(RavloContent& content);

    // The content's history, made on first use.
    static ContentUndoStack& of(RavloContent& content);

    RavloContent& content() const { return m_content; }

    // Runs `change` and records what it did to the content as one step.
    void record(ContentStep::Kind kind, const std::function<void()>& change);
    // An import: recorded as a step; once a file was read the content counts as saved.
    void recordImport(const std::function<void()>& change);
    // An export: the content counts as saved once a file was written. True then.
    bool recordExport(const std::function<void()>& change);

    // For StepCommand.
    void apply(ContentStep& step, bool forward);
    int mergeId(const ContentStep&) const { return -1; }

private:
    RavloContent& m_content;
};
