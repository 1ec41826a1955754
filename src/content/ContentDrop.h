// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"

#include <QtGlobal>

class RavloContent;
class RavloLibrary;

// A drop of library patches onto the content list. Overwrites existing slots, never inserts or
// removes one, then runs the content's version check.
class ContentDrop
{
public:
    ContentDrop(RavloLibrary& library, RavloContent& content);

    // `id` is the patch id of the first dropped item, `location` the row before which it was
    // dropped. In multi-selection mode the checked patches fill the slots from `location` on (as
    // many as there are slots left) and the mode is turned off; otherwise the library patch with
    // this id, unless it is the empty patch, goes into that one slot.
    void dropDest(PatchId id, qint64 location);

private:
    RavloLibrary& m_library;
    RavloContent& m_content;
};
