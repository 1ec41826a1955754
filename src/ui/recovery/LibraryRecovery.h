// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/adoption/OrphanAdoption.h"

#include <QList>
#include <QString>

class LibraryStorageManager;
class RavloLibrary;

// The ways back to a whole library after its document could not be read, as one step of the
// library's history each.
namespace LibraryRecovery {

// Makes a record of every patch file no record names (see OrphanAdoption) and saves; the number
// adopted.
int adoptPatchFiles(RavloLibrary& library, LibraryStorageManager& storage);
// The same for patch files read earlier (before a restore put the folder back as a backup holds
// it): those whose id no record and no delete of the library holds now.
int adopt(RavloLibrary& library, LibraryStorageManager& storage,
          const QList<OrphanAdoption::Orphan>& candidates);

// Goes on without the unreadable document (its bytes kept beside it) from the patch files in the
// folder. Nothing, or the reason it cannot.
QString startFromPatchFiles(RavloLibrary& library, LibraryStorageManager& storage);

} // namespace LibraryRecovery
