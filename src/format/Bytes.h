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

// A 4-byte tag: a shared copy of `known` when the bytes are the same, else a copy of its own.
inline QByteArray tag(const QByteArray& data, qint64 at, const QByteArray& known)
{
    if (known.size() == 4 && std::memcmp(known.constData(), data.constData() + at, 4) == 0) {
        return known;
    }
    return slice(data, at, 4);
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
