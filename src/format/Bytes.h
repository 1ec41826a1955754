#pragma once

#include <QByteArray>
#include <QtEndian>
#include <cstdint>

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

inline void appendU8(QByteArray& out, quint8 v)
{
    out.append(static_cast<char>(v));
}
inline void appendU16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}
inline void appendU32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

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
