// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class ContentView;
class LibraryStorageManager;
class RavloLibrary;

// At a start, the library changes an earlier session had to keep out of the library folder are
// offered back, once the window has read the library as it is now: one question per kept set,
// oldest first. Put Back merges them into the library and saves; Not Now leaves them for the next
// start; Discard removes them after asking.
namespace KeptChangesOffer {

// Offers them as soon as `window` has the library (now, if it has); nothing happens when none
// are kept for the library's folder in `folder`.
void whenLoaded(ContentView& window, RavloLibrary& library, LibraryStorageManager& storage,
                const QString& folder);
// Asks now about every set kept for the library.
void offer(ContentView& window, RavloLibrary& library, LibraryStorageManager& storage, const QString& folder);

// Removes the kept file once the storage has nothing unsaved any more: its changes are then on
// disk.
void removeOnceSaved(LibraryStorageManager& storage, const QString& path);

// The status line after the changes were put back.
QString putBackText();

} // namespace KeptChangesOffer
