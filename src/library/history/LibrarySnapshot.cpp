// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/history/LibrarySnapshot.h"

#include "library/RavloLibrary.h"

// The braces fill the members by position, so these values must keep the order in which the struct
// declares them.
LibrarySnapshot LibrarySnapshot::of(const RavloLibrary& library)
{
    return LibrarySnapshot{library.patches(), library.order(), library.defaultPatch(), library.inverseSort(),
                           library.collections()};
}
