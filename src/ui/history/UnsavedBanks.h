// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class ContentView;
class QWidget;

// The question a window with a changed bank asks before it goes, and the one question quitting
// asks for all such windows together.
namespace UnsavedBanks {

enum class Answer
{
    exportBank,
    discard,
    cancel,
};

inline const QString kQuestion = QStringLiteral("Save changes to the bank before closing?");

// Asks with "Export", "Discard" and "Cancel" (Escape cancels). `windows` above 1 says how many
// banks the answer is for.
Answer ask(QWidget* parent, int windows = 1);

// The main windows whose content changed since it was made, imported or exported.
QList<ContentView*> changedWindows();

// Before quitting: asks once when any window's bank changed. Export exports each in turn and
// stops at the first that is not written; Discard lets every window close without asking again.
// True when quitting may go on.
bool confirmQuit();

} // namespace UnsavedBanks
