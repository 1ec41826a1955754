// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/RavloPatch.h"

#include <QUuid>

// One slot of a content: where the device finds the patch (bank from 1, number 1 to 3) and the
// patch itself. The id is fixed when the slot is made; lists and drags refer to slots by it.
struct RavloContentPatch
{
    QUuid id;
    qint64 bank = 0;
    qint64 number = 0;
    RavloPatch patch;
};
