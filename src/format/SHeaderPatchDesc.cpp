// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "format/SHeaderPatchDesc.h"

#include "format/Bytes.h"
#include "format/Diagnostics.h"

// Reads one directory entry as two little-endian 32-bit values once its 8 bytes are known to fit;
// whether they describe a place inside the file is not checked here.
std::optional<SHeaderPatchDesc> SHeaderPatchDesc::fromData(const QByteArray& data, qint64 dataOffset)
{
    if (dataOffset < 0 || Bytes::remaining(data, dataOffset) < kLength) {
        Diagnostics::line("Wrong data size in HeaderPatchDesc");
        return std::nullopt;
    }
    SHeaderPatchDesc d;
    d.offset = Bytes::u32(data, dataOffset);
    d.size = Bytes::u32(data, dataOffset + 4);
    d.length = kLength;
    return d;
}
