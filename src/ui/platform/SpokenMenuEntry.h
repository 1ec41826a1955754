// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAction;

// A menu entry whose visible title a screen reader would spell out ("Send Mon€y to $upport
// Development" read letter by letter) gets a name in words, while the title stays as it is. A
// QAction has no accessible name of its own, and Qt asks the accessibility factories for an
// action's interface before it makes its own menu item: an action given a spoken name here gets
// a menu item that says it.
namespace SpokenMenuEntry {

void name(QAction* action, const QString& spoken);
// The spoken name given to the action, empty if none.
QString of(const QAction* action);

} // namespace SpokenMenuEntry
