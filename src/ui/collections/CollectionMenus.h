// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"

#include <QList>
#include <functional>

class CollectionCommands;
class QMenu;
class RavloLibrary;

// The entries the collections add to menus: the library list's context menu and the menu bar's
// Library and File menus fill them the same way.
namespace CollectionMenus {

// "Add to Collection" entries: each collection, then "New Collection...", for the patches
// `patches()` gives when an entry is chosen (the checked or selected ones).
void fillAddTo(QMenu* menu, RavloLibrary& library, CollectionCommands& commands,
               const std::function<QList<PatchId>()>& patches);
// "New Bank from Collection" entries: each collection, or a disabled line when there is none.
void fillNewBank(QMenu* menu, RavloLibrary& library, const std::function<void(quint64)>& newBank);

} // namespace CollectionMenus
