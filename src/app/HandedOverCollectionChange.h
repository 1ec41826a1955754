// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/owner/HandOverMessage.h"

#include <QString>
#include <functional>

class LibraryStorageManager;
class RavloLibrary;

// `library collection add|remove` handed to the application that holds the library: the change is
// made in the open library as one step of its history (Undo takes it back in the window), saved
// at once, and answered with the result of that save; a change that cannot be saved is taken back
// out of the window again, so a failed command leaves nothing behind. `status` hears what the window's status bar
// says of a change that was made.
namespace HandedOverCollectionChange {

HandOverReply apply(RavloLibrary& library, LibraryStorageManager& storage, const HandOverRequest& request,
                    const std::function<void(const QString&)>& status = {});

} // namespace HandedOverCollectionChange
