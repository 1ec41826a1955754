// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QMenu;
class RavloContent;
class RavloLibrary;
class RavloLibraryView;

// The menu bar's collection entries, acting on the focused window's library pane and bank: File ▸
// New Bank from Collection and Save Bank as Collection..., Library ▸ Add to Collection and
// Remove from Collection. Each submenu is filled as it opens, so it lists the collections of now.
namespace CollectionMenuEntries {

using Pane = std::function<RavloLibraryView*()>;
using Bank = std::function<RavloContent*()>;

void addToFileMenu(QMenu* file, RavloLibrary& library, const Pane& pane, const Bank& bank);
void addToLibraryMenu(QMenu* menu, const Pane& pane);

} // namespace CollectionMenuEntries
