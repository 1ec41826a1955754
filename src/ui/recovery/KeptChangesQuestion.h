// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct KeptLibraryChanges;
class QWidget;

// The question a start asks about library changes the last session could not save and kept out
// of the library folder: what they are (how many patches added, changed, removed, and when), and
// whether to put them back now, later, or never (asked again before they go).
namespace KeptChangesQuestion {

enum class Answer
{
    putBack,
    notNow,
    discard,
};

QString question();
QString putBackButton();
QString notNowButton();
QString discardButton();
QString discardQuestion();
QString keepButton();

// "When the application ended on 3 Jan 2027 10:04:11, ..." with the counts, the folder and the
// reason.
QString details(const KeptLibraryChanges& kept);

// Put Back is the default; Escape is Not Now; Discard asks once more.
Answer ask(const KeptLibraryChanges& kept, QWidget* parent);

} // namespace KeptChangesQuestion
