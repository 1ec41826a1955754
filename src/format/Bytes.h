// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QtEndian>
#include <cstdint>
#include <cstring>

// Little-endian field access over a byte buffer. Callers check bounds before reading.
namespace Bytes {

inline quint8 u8(const QByteArray& data, qint64 at)
{
    return static_cast<quint8>(data.constData()[at]);
}
inline quint16 u16(const QByteArray& data, qint64 at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}
inline quint32 u32(const QByteArray& data, qint64 at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}
inline QByteArray slice(const QByteArray& data, qint64 at, qint64 count)
{
    return QByteArray(data.constData() + at, static_cast<qsizetype>(count));
}

// Buffers up to this size lend their storage to the records read from them. A record kept alive
// keeps the whole buffer alive, so a patch kept from a bank pins at most this much; a larger file
// (thousands of patches, tens of megabytes) gives each record a copy of its own bytes instead.
inline constexpr qsizetype kShareLimit = qsizetype(1) << 20;

// `count` bytes from `at`, as a byte array that refers to the buffer's own storage instead of a
// copy: one more reference on it, no allocation. Writing to the result detaches it (copies it
// first), so neither the buffer nor other slices ever change through it. Unlike a copy, a slice is
// not followed by a '\0': its bytes are known by their size only. A buffer without storage of its
// own (fromRawData, literals) has nothing to lend, and a large one would be pinned by a single
// kept record: both are copied.
inline QByteArray share(const QByteArray& data, qint64 at, qint64 count)
{
    QByteArray view = data; // takes the reference, copies nothing
    QByteArray::DataPointer& storage = view.data_ptr();
    // What a slice pins is the whole allocation, which may be larger than the buffer's bytes.
    if (count <= 0 || !storage.isMutable() || storage.constAllocatedCapacity() > kShareLimit) {
        return slice(data, at, count);
    }
    storage.setBegin(storage.data() + at);
    storage.size = static_cast<qsizetype>(count);
    return view;
}

// A 4-byte tag: a shared copy of `known` when the bytes are the same, else a slice of its own.
inline QByteArray tag(const QByteArray& data, qint64 at, const QByteArray& known)
{
    if (known.size() == 4 && std::memcmp(known.constData(), data.constData() + at, 4) == 0) {
        return known;
    }
    return share(data, at, 4);
}

// Writes fields one after another into memory the caller sized beforehand.
class Cursor
{
public:
    explicit Cursor(char* at) : m_at(at) {}

    void u8(quint8 v) { *m_at++ = static_cast<char>(v); }
    void u16(quint16 v)
    {
        qToLittleEndian(v, m_at);
        m_at += 2;
    }
    void u32(quint32 v)
    {
        qToLittleEndian(v, m_at);
        m_at += 4;
    }
    void bytes(const char* data, qsizetype count)
    {
        if (count > 0) {
            std::memcpy(m_at, data, static_cast<size_t>(count));
            m_at += count;
        }
    }
    void bytes(const QByteArray& data) { bytes(data.constData(), data.size()); }
    void zeros(qsizetype count)
    {
        if (count > 0) {
            std::memset(m_at, 0, static_cast<size_t>(count));
            m_at += count;
        }
    }
    const char* at() const { return m_at; }

private:
    char* m_at;
};

// Bytes of the buffer from a position to its end; -1 for a position outside the buffer, so any
// position (negative, or near the largest value) is refused without overflowing.
inline qint64 remaining(const QByteArray& data, qint64 dataOffset)
{
    if (dataOffset < 0 || dataOffset > static_cast<qint64>(data.size())) {
        return -1;
    }
    return static_cast<qint64>(data.size()) - dataOffset;
}

} // namespace Bytes
