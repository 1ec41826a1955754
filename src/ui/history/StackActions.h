// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;
class QObject;
class QUndoStack;

// Undo and Redo actions that follow one history, titled as the Edit menu titles them ("Undo
// <what>"). QUndoStack's own createUndoAction() titles them through Qt's translations, which know
// only the languages Qt ships: these speak every language the program does.
namespace StackActions {

QAction* undo(QUndoStack& stack, QObject* parent);
QAction* redo(QUndoStack& stack, QObject* parent);

} // namespace StackActions
