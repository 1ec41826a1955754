// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <initializer_list>
#include <string>
#include <vector>

// Small helpers shared by the format tests.
inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values) {
        out.append(static_cast<char>(v));
    }
    return out;
}

// Walks from the highest byte down, so data[at] ends in the low bits: 78 56 34 12 gives
// 0x12345678. The quint8 cast stops bytes above 0x7F from sign-extending into the others.
inline quint32 le32(const QByteArray& data, qsizetype at)
{
    quint32 v = 0;
    for (int k = 3; k >= 0; --k) {
        v = (v << 8) | static_cast<quint8>(data[at + k]);
    }
    return v;
}

inline quint16 le16(const QByteArray& data, qsizetype at)
{
    return static_cast<quint16>(static_cast<quint8>(data[at]) | (static_cast<quint8>(data[at + 1]) << 8));
}

// Writes the low byte first, the inverse of le32; the four bytes from at must already exist.
inline void setLe32(QByteArray& data, qsizetype at, quint32 v)
{
    for (int k = 0; k < 4; ++k) {
        data[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
    }
}

using Lines = std::vector<std::string>;
