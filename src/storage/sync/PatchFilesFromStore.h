// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/loading/PatchFileProblem.h"

#include <QList>

class LibraryStorageManager;
class RavloLibrary;

// A patch deleted on this machine can come back through a merge made outside this program (a git
// pull with the merge driver: the other side changed it after the delete, or put it into a
// collection) while git's own merge of the folder removes its file. Its bytes are still in this
// machine's backup store: once the patch files are read, such a patch gets its file back from
// there, checked, and loads whole.
namespace PatchFilesFromStore {

// Puts back the file of every missing patch the store keeps and loads it into the library; gives
// the problems left. `loaded` grows by the patches that loaded so.
QList<PatchFileProblem> bringBack(LibraryStorageManager& storage, RavloLibrary& library,
                                  QList<PatchFileProblem> problems, int* loaded = nullptr);

} // namespace PatchFilesFromStore
