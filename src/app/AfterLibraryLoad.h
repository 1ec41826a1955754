// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class ContentView;
class LibraryStorageManager;

// Runs `then` once the window has read the library and the storage has every patch file in,
// queued behind the load's own signals (so a "Library loaded" status line does not replace what
// it shows, and a question it asks is not asked in the middle of the load); at once, queued, when
// all that is done already. Not at all when the window goes first.
void afterLibraryLoad(ContentView& window, LibraryStorageManager& storage, std::function<void()> then);
