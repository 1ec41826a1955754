// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class NameBuffer;

// A patch block: tag, size, separators, position, 16-byte name field and the opaque parameters.
struct SPatch
{
    QByteArray mrap;  // 4 bytes, block tag
    quint32 size = 0; // bytes after this field: 20 + data length
    quint8 sep = 0;
    quint16 pos = 0;
    quint8 sep2 = 0;
    QString name;
    // Read from a buffer of up to 1 MiB, the tag and the parameters refer to that buffer's storage
    // (no copy; a kept record keeps the buffer alive) and are not followed by a '\0'.
    QByteArray data;
    qint64 length = 0; // size + 8

    static constexpr int kNameFieldLength = 16;
    static constexpr quint32 kFixedSize = 20; // sep, pos, sep2 and the name field

    static std::optional<SPatch> fromData(const QByteArray& data, qint64 dataOffset);
    // The same; a block whose tag equals `sharedTag` shares that buffer instead of a copy of its own
    // (the blocks of one file mostly carry the same tag).
    // The name goes into `names` when one is given.
    static std::optional<SPatch> fromData(const QByteArray& data, qint64 dataOffset,
                                          const QByteArray& sharedTag, NameBuffer* names = nullptr);

    // Decodes a name field: zero bytes are dropped wherever they stand, the rest must be UTF-8,
    // else the name is "_error_".
    static QString getStringFrom16UInt8(const char* data, qsizetype size);
    // The UTF-8 bytes of a name cut to whole user-perceived characters that fit the 16-byte field.
    static QByteArray nameField(const QString& name);

    // Fingerprint of the block; an override (even empty) replaces the block's own name.
    quint64 simpleHash(const std::optional<QString>& overrideName = std::nullopt) const;

    bool operator==(const SPatch&) const = default;
};
