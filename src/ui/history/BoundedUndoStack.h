// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUndoCommand>
#include <QUndoStack>
#include <memory>

// A command of a bounded history: it says how many bytes of patches it keeps alive and can be
// copied onto a fresh stack (sharing its values) when the oldest steps are dropped.
class BoundedCommand : public QUndoCommand
{
public:
    using QUndoCommand::QUndoCommand;

    virtual qint64 keptBytes() const = 0;
    // A command over the same values, already done.
    virtual std::unique_ptr<BoundedCommand> copyDone() const = 0;
};

// A QUndoStack that keeps at most kMaxSteps steps and, beyond about kMaxKeptBytes of kept patch
// bytes, drops its oldest steps (never the newest one).
class BoundedUndoStack : public QUndoStack
{
    Q_OBJECT
public:
    static constexpr int kMaxSteps = 1000;
    static constexpr qint64 kMaxKeptBytes = qint64(256) << 20;

    explicit BoundedUndoStack(QObject* parent = nullptr);

    // Takes the command; runs its redo() as QUndoStack::push does.
    void pushBounded(BoundedCommand* command);
    qint64 keptBytes() const;
    void setMaxKeptBytes(qint64 bytes) { m_maxKeptBytes = bytes; }

    // True while the stack is being rebuilt: commands must not merge then.
    bool rebuilding() const { return m_rebuilding; }

protected:
    // Keeps only the done steps from `first` up to the current one, as they are; the older ones and
    // every step taken back go.
    void keepDoneFrom(int first);

private:
    void trim();

    qint64 m_maxKeptBytes = kMaxKeptBytes;
    bool m_rebuilding = false;
};
