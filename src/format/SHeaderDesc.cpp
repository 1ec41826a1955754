// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "format/SHeaderDesc.h"

#include "format/Bytes.h"
#include "format/Diagnostics.h"

// Reads the fixed header at dataOffset into a record, or prints a line and returns nothing when
// fewer than kLength bytes remain; that one check covers all the reads, as the last field ends at
// 16 + 16 = 32.
std::optional<SHeaderDesc> SHeaderDesc::fromData(const QByteArray& data, qint64 dataOffset)
{
    if (dataOffset < 0 || Bytes::remaining(data, dataOffset) < kLength) {
        Diagnostics::line("Wrong data size in HeaderDesc");
        return std::nullopt;
    }
    const qint64 p = dataOffset;
    SHeaderDesc h;
    h.tsrp = Bytes::slice(data, p, 4);
    h.size = Bytes::u32(data, p + 4);
    h.pm0 = Bytes::slice(data, p + 8, 5);
    h.sep = Bytes::u8(data, p + 13);
    h.nbpatches = Bytes::u16(data, p + 14);
    h.filler = Bytes::slice(data, p + 16, 16);
    h.length = kLength;
    h.tailBit = 0xFF;
    return h;
}
