// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Passes over the library read each patch's bytes from a buffer of its own, scattered over the
// heap: the hardware only streams within a buffer, so every patch would start with a wait for
// memory. Asking for the first lines of a buffer a few patches ahead overlaps those waits.
namespace MemoryAhead {

// How many patches ahead a pass asks for: far enough to hide a trip to memory behind the work on
// the patches between, near enough that the lines are still in the cache when their turn comes.
inline constexpr qsizetype kPatches = 8;

// Asks for the first `lines` cache lines of the bytes at `p` (nothing for null).
inline void fetch(const void* p, int lines = 1)
{
    if (p == nullptr) {
        return;
    }
    const char* bytes = static_cast<const char*>(p);
    for (int line = 0; line < lines; ++line) {
        __builtin_prefetch(bytes + line * 64);
    }
}

} // namespace MemoryAhead
