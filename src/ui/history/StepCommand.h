// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/history/BoundedUndoStack.h"

#include <memory>

// The QUndoCommand of one step of a model's history. `Step` holds the values (undo(), redo(),
// text(), keptBytes(), absorb()); `Host` applies it to its model and storage (apply(step,
// forward)) and tells which steps merge while typing (mergeId(step), -1 for none). The first
// redo() that QUndoStack runs on push is skipped: a step is recorded once its change is made.
template <typename Step, typename Host> class StepCommand : public BoundedCommand
{
public:
    StepCommand(Host& host, std::shared_ptr<Step> step) : m_host(host), m_step(std::move(step))
    {
        setText(m_step->text());
    }

    void redo() override
    {
        if (m_done) {
            m_done = false;
            return;
        }
        m_host.apply(*m_step, true);
    }

    void undo() override
    {
        // Typing after this step was taken back starts a step of its own.
        m_undone = true;
        m_host.apply(*m_step, false);
    }

    int id() const override { return m_host.mergeId(*m_step); }

    bool mergeWith(const QUndoCommand* other) override
    {
        if (m_undone || m_host.rebuilding() || other->id() != id()) {
            return false;
        }
        const auto* next = static_cast<const StepCommand*>(other);
        if (!m_step->absorb(*next->m_step)) {
            return false;
        }
        setText(m_step->text());
        return true;
    }

    qint64 keptBytes() const override { return m_step->keptBytes(); }

    std::unique_ptr<BoundedCommand> copyDone() const override
    {
        auto copy = std::make_unique<StepCommand>(m_host, m_step);
        copy->m_undone = true; // a copied step never takes in more typing
        return copy;
    }

    const Step& step() const { return *m_step; }

private:
    Host& m_host;
    std::shared_ptr<Step> m_step;
    bool m_done = true;
    bool m_undone = false;
};
