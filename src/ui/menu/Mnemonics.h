// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class QMenuBar;
class QAction;
class QMenu;

// Gives every menu of a menu bar, every submenu and every entry a letter of its own among its
// siblings (Alt+letter on the bar, the letter alone in an open menu). A title that
// already marks a letter keeps it; the others take their first letter no sibling took, so menus
// added later by any part of the program get one too. The titles read exactly as before.
namespace Mnemonics {

void assign(QMenuBar* bar);
void assign(QMenu* menu);
// A new title for an entry that got a letter: the same letter marked where the title has it.
void retitle(QAction* action, const QString& title);
// The letter a title marks with '&', or a null QChar.
QChar marked(const QString& title);
// The title with a letter marked: the first of `title` not in `taken` (letters, then digits).
QString withMnemonic(const QString& title, const QString& taken);

} // namespace Mnemonics
