// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "format/SUserIR.h"

#include "format/Bytes.h"
#include "format/Diagnostics.h"
#include "format/SimpleHasher.h"

std::optional<SUserIR> SUserIR::fromData(const QByteArray& data, qint64 dataOffset)
{
    return fromData(data, dataOffset, QByteArray());
}

std::optional<SUserIR> SUserIR::fromData(const QByteArray& data, qint64 dataOffset,
                                         const QByteArray& sharedTag)
{
    const qint64 remaining = Bytes::remaining(data, dataOffset);
    if (dataOffset < 0 || remaining < 8) {
        Diagnostics::line("Wrong data size in UserIR");
        return std::nullopt;
    }
    SUserIR ir;
    ir.risu = Bytes::tag(data, dataOffset, sharedTag);
    ir.size = Bytes::u32(data, dataOffset + 4);
    if (remaining - 8 < static_cast<qint64>(ir.size)) {
        Diagnostics::line("Wrong data size or userIrSize in UserIR");
        return std::nullopt;
    }
    ir.data = Bytes::share(data, dataOffset + 8, ir.size);
    ir.length = static_cast<qint64>(ir.size) + 8;
    return ir;
}

SUserIR SUserIR::placeholder()
{
    SUserIR ir;
    ir.risu = QByteArrayLiteral("RISU");
    ir.size = 0;
    // Zero, not 8: unlike a block that was read, the placeholder has no head in the file.
    ir.length = 0;
    return ir;
}

quint32 SUserIR::getFirstUInt32() const
{
    if (data.size() < 4) {
        return 0;
    }
    return Bytes::u32(data, 0);
}

quint64 SUserIR::simpleHash() const
{
    // Seeding with size makes it part of the fingerprint. With 5 data bytes, one byte is passed on
    // and combine() leaves it out, so the result is just 5.
    SimpleHasher hasher{size};
    if (data.size() >= 5) {
        hasher.combine(data.constData() + 4, data.size() - 4);
    }
    return hasher.state;
}
