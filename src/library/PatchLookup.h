// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/RavloPatch.h"

#include <QtGlobal>
#include <optional>

// Where a patch id was found in the library, and a copy of that patch; both absent when not found.
struct PatchLookup
{
    std::optional<qsizetype> index;
    std::optional<RavloPatch> patch;
};
