// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/ExportHeader.h"

// Builds a fresh header instead of copying the template whole, so the template's own size, patch
// count and length never reach the result.
SHeaderDesc exportHeader(const SHeaderDesc& from, quint16 patchCount)
{
    SHeaderDesc header;
    header.tsrp = from.tsrp;
    header.size = 0;
    header.pm0 = from.pm0;
    header.sep = from.sep;
    header.nbpatches = patchCount;
    header.filler = from.filler;
    header.length = SHeaderDesc::kLength;
    header.tailBit = from.tailBit;
    return header;
}
