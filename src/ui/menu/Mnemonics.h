// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class QMenuBar;
class QMenu;

// Gives every menu of a menu bar, and every submenu, an Alt+letter of its own. A title that
// already marks a letter keeps it; the others take their first letter no sibling took, so menus
// added later by any part of the program get one too. The titles read exactly as before.
namespace Mnemonics {

void assign(QMenuBar* bar);
void assign(QMenu* menu);
// The letter a title marks with '&', or a null QChar.
QChar marked(const QString& title);
// The title with a letter marked: the first of `title` not in `taken` (letters, then digits).
QString withMnemonic(const QString& title, const QString& taken);

} // namespace Mnemonics
