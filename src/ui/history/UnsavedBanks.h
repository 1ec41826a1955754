// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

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

inline QString question()
{
    return QCoreApplication::translate("UnsavedBanks", "Save changes to the bank before closing?");
}

// Asks with "Export", "Discard" and "Cancel" (Escape cancels), naming the banks the answer is for
// (their file names, "Untitled bank" for a new one).
Answer ask(QWidget* parent, const QStringList& banks);
// "“bank.prst” has changes that were not exported.", or how many banks and which.
QString banksText(const QStringList& banks);
// The name of a window's bank as its title shows it.
QString bankOf(const ContentView& window);

// The main windows whose content changed since it was made, imported or exported.
QList<ContentView*> changedWindows();

// Before quitting: asks once when any window's bank changed. Export exports each in turn and
// stops at the first that is not written; Discard lets every window close without asking again.
// True when quitting may go on.
bool confirmQuit();

} // namespace UnsavedBanks
