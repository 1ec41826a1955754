// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <optional>

// A user impulse-response block. The first 4 data bytes are its IR number; the rest is opaque.
// A patch without user IR carries the placeholder (size 0); a record is present exactly when its
// size is not 0.
struct SUserIR
{
    QByteArray risu; // 4 bytes, block tag
    quint32 size = 0;
    // Refers to the buffer read from, as SPatch's data does; not followed by a '\0'.
    QByteArray data;
    qint64 length = 0;

    static std::optional<SUserIR> fromData(const QByteArray& data, qint64 dataOffset);
    // The same; a block whose tag equals `sharedTag` shares that buffer.
    static std::optional<SUserIR> fromData(const QByteArray& data, qint64 dataOffset,
                                           const QByteArray& sharedTag);
    static SUserIR placeholder();

    bool isPresent() const { return size != 0; }
    quint32 getFirstUInt32() const;
    // Fingerprint of the impulse response; the IR number and the tag take no part.
    quint64 simpleHash() const;

    bool operator==(const SUserIR&) const = default;
};
