// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/StackActions.h"

#include "ui/history/EditMenu.h"

#include <QAction>
#include <QUndoStack>

namespace StackActions {

namespace {

// Builds an action bound to a single history for its whole life, unlike the Edit menu's pair,
// which moves with the focus. Member pointers choose the undo or the redo side, so both public
// functions share the same wiring. Signals from the stack refresh the title and enabled state, and
// triggering the action calls the stack.
template <typename Can, typename Text, typename Title, typename Act>
QAction* follow(QUndoStack& stack, QObject* parent, Can can, Text text, Title title, Act act)
{
    auto* action = new QAction(parent);
    // For "R&B" the title becomes "Undo R&&B", which a button shows as "Undo R&B".
    auto update = [action, &stack, can, text, title] {
        const bool possible = (stack.*can)();
        action->setEnabled(possible);
        // A step named after a patch such as "R&B" must not give the button a shortcut letter.
        action->setText(
            title(possible ? (stack.*text)() : QString()).replace(QLatin1Char('&'), QStringLiteral("&&")));
    };
    // The stack signals only later changes, so the first title and state are set here.
    update();
    QObject::connect(&stack, &QUndoStack::indexChanged, action, update);
    QObject::connect(&stack, &QUndoStack::canUndoChanged, action, update);
    QObject::connect(&stack, &QUndoStack::canRedoChanged, action, update);
    QObject::connect(&stack, &QUndoStack::undoTextChanged, action, update);
    QObject::connect(&stack, &QUndoStack::redoTextChanged, action, update);
    // The stack is the context object, so the connection ends when it is destroyed.
    QObject::connect(action, &QAction::triggered, &stack, [&stack, act] { (stack.*act)(); });
    return action;
}

} // namespace

QAction* undo(QUndoStack& stack, QObject* parent)
{
    return follow(stack, parent, &QUndoStack::canUndo, &QUndoStack::undoText, &EditMenu::undoTitle,
                  &QUndoStack::undo);
}

QAction* redo(QUndoStack& stack, QObject* parent)
{
    return follow(stack, parent, &QUndoStack::canRedo, &QUndoStack::redoText, &EditMenu::redoTitle,
                  &QUndoStack::redo);
}

} // namespace StackActions
