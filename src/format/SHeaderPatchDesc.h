// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <optional>

// One 8-byte directory entry: where patch block i starts and how many bytes it and its IR block take.
struct SHeaderPatchDesc
{
    quint32 offset = 0;
    quint32 size = 0;
    qint64 length = 8;

    static constexpr qint64 kLength = 8;

    static std::optional<SHeaderPatchDesc> fromData(const QByteArray& data, qint64 dataOffset);

    bool operator==(const SHeaderPatchDesc&) const = default;
};
