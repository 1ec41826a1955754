// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <optional>

// The 32-byte header of a preset file. Tags, separators and filler are carried as read.
struct SHeaderDesc
{
    QByteArray tsrp;  // 4 bytes, file tag
    quint32 size = 0; // bytes from offset 8 up to the tail byte
    QByteArray pm0;   // 5 bytes, firmware version text
    quint8 sep = 0;
    quint16 nbpatches = 0;
    QByteArray filler; // 16 bytes
    qint64 length = 32;
    quint8 tailBit = 0xFF; // tail byte to write with this header; the reader always gives 0xFF

    static constexpr qint64 kLength = 32;

    static std::optional<SHeaderDesc> fromData(const QByteArray& data, qint64 dataOffset);

    bool operator==(const SHeaderDesc&) const = default;
};
