// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/sync/LibraryMergeReport.h"

#include <QString>

class LibraryStorageManager;
class QMenu;
class QWidget;
class RavloLibrary;

// Library ▸ Changes Made Elsewhere...: the merge log of this machine shown in a dialog, and a value
// that lost in a merge put back as one step of the library's history (Undo takes it back again).
namespace ChangesElsewhere {

// The menu entry's title, as the status bar names it.
QString menuTitle();
// Adds the entry to the Library menu.
void addToLibraryMenu(QMenu* menu, RavloLibrary& library, LibraryStorageManager& storage);
void showDialog(RavloLibrary& library, LibraryStorageManager& storage, QWidget* parent);
// Puts the value back; gives what was done ("Took back the name “Lead” of “Clean”"), or nothing
// when the patch or collection is gone or holds the value already.
QString takeBack(RavloLibrary& library, LibraryStorageManager& storage, const LibraryMergeConflict& lost);

} // namespace ChangesElsewhere
