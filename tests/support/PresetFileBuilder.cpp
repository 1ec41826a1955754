// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/PresetFileBuilder.h"

namespace {

// Serializes patch descriptions into a preset file in memory, with multi-byte numbers written low
// byte first. The setters only record values and return the builder; the layout is worked out in
// build, which changes no state and so can be called repeatedly. It assembles the patch blocks
// first, because the directory in front of them needs their sizes, then joins header, directory
// and blocks, fills in the header size, and ends with the tail byte, the checksum and the trailing
// bytes.
void put8(QByteArray& out, quint32 v)
{
    out.append(static_cast<char>(v & 0xFF));
}
void put16(QByteArray& out, quint32 v)
{
    put8(out, v);
    put8(out, v >> 8);
}
void put32(QByteArray& out, quint32 v)
{
    put16(out, v);
    put16(out, v >> 16);
}
// Gives a field its fixed width whatever the caller passes, so later fields keep their positions:
// "AB" at width 4 becomes A, B and two zero bytes, and "ABCDE" becomes "ABCD".
QByteArray fit(QByteArray bytes, int width)
{
    bytes = bytes.left(width);
    bytes.append(QByteArray(width - bytes.size(), '\0'));
    return bytes;
}
// A linear congruential generator in unsigned arithmetic, where overflow wraps by definition, so
// the same count and seed repeat the same bytes. Bits 16 to 23 are taken because the lowest bits
// of such a generator repeat after very few steps.
QByteArray pattern(int count, unsigned seed)
{
    QByteArray out(count, '\0');
    unsigned x = seed * 2654435761u + 12345u;
    for (int i = 0; i < count; ++i) {
        x = x * 1103515245u + 12345u;
        out[i] = static_cast<char>(x >> 16);
    }
    return out;
}

} // namespace

PatchSpec PatchSpec::make(const QString& name, int paramBytes, int irBytes, unsigned seed)
{
    PatchSpec patchSpec;
    patchSpec.nameField = name.toUtf8();
    patchSpec.params = pattern(paramBytes, seed);
    if (irBytes > 0) {
        // With the same seed as the parameters, the impulse would begin with the same bytes as
        // they do.
        patchSpec.impulse = pattern(irBytes, seed + 7919u);
    }
    return patchSpec;
}

PresetFileBuilder& PresetFileBuilder::version(const QByteArray& pm0)
{
    m_pm0 = fit(pm0, 5);
    return *this;
}
PresetFileBuilder& PresetFileBuilder::fileTag(const QByteArray& tsrp)
{
    m_tsrp = fit(tsrp, 4);
    return *this;
}
PresetFileBuilder& PresetFileBuilder::headerSep(quint8 sep)
{
    m_sep = sep;
    return *this;
}
PresetFileBuilder& PresetFileBuilder::filler(const QByteArray& filler)
{
    m_filler = fit(filler, 16);
    return *this;
}
PresetFileBuilder& PresetFileBuilder::add(const PatchSpec& patch)
{
    m_patches.append(patch);
    return *this;
}
PresetFileBuilder& PresetFileBuilder::addSynthetic(int count, int paramBytes, int irBytes)
{
    for (int i = 0; i < count; ++i) {
        const unsigned seed = static_cast<unsigned>(m_patches.size() + 1);
        add(PatchSpec::make(QStringLiteral("Patch %1").arg(m_patches.size() + 1), paramBytes,
                            i % 3 == 0 ? irBytes : 0, seed));
    }
    return *this;
}
PresetFileBuilder& PresetFileBuilder::tailByte(quint8 tail)
{
    m_tail = tail;
    return *this;
}
PresetFileBuilder& PresetFileBuilder::patchCount(quint16 count)
{
    m_count = count;
    return *this;
}
PresetFileBuilder& PresetFileBuilder::wrongChecksum()
{
    m_wrongChecksum = true;
    return *this;
}
PresetFileBuilder& PresetFileBuilder::trailing(const QByteArray& bytes)
{
    m_trailing = bytes;
    return *this;
}

PresetFileBuilder& PresetFileBuilder::headerSize(quint32 size)
{
    m_headerSize = size;
    return *this;
}

// The sum modulo 256 is split into two bytes, high four bits first: the bytes F0 and 25 (hex) add
// up to 115, of which 15 is kept, giving 01 and 05.
QByteArray PresetFileBuilder::checksumBytes(const QByteArray& upToTail)
{
    unsigned sum = 0;
    for (char c : upToTail) {
        sum = (sum + static_cast<unsigned char>(c)) & 0xFF;
    }
    QByteArray out;
    out.append(static_cast<char>(sum >> 4));
    out.append(static_cast<char>(sum & 0x0F));
    return out;
}

QByteArray PresetFileBuilder::build() const
{
    QList<QByteArray> blocks;
    QList<quint32> sizes;
    QList<quint32> realSizes;
    for (int i = 0; i < m_patches.size(); ++i) {
        const PatchSpec& p = m_patches[i];
        QByteArray block;
        block.append(fit(p.tag, 4));
        // The 20 counts what lies between this field and the parameters: sep (1), pos (2), sep2
        // (1) and the name (16).
        put32(block, p.sizeField.value_or(20u + static_cast<quint32>(p.params.size())));
        put8(block, p.sep);
        put16(block, p.pos.value_or(static_cast<quint16>(i)));
        put8(block, p.sep2);
        block.append(fit(p.nameField, 16));
        block.append(p.params);
        if (p.irData || p.impulse) {
            QByteArray irData;
            if (p.irData) {
                irData = *p.irData;
            } else {
                put32(irData, p.irNumber.value_or(static_cast<quint32>(i)));
                irData.append(*p.impulse);
            }
            block.append(fit(p.irTag, 4));
            put32(block, p.irSizeField.value_or(static_cast<quint32>(irData.size())));
            block.append(irData);
        }
        sizes.append(p.directorySize.value_or(static_cast<quint32>(block.size())));
        // The real size is kept beside the announced one, so a false directorySize in one patch
        // does not shift the offsets of the patches after it.
        realSizes.append(static_cast<quint32>(block.size()));
        blocks.append(block);
    }

    const int n = static_cast<int>(m_patches.size());
    QByteArray out;
    out.append(m_tsrp);
    put32(out, 0); // size, patched below
    out.append(m_pm0);
    put8(out, m_sep);
    put16(out, m_count.value_or(static_cast<quint16>(n)));
    out.append(m_filler);
    // The header takes 32 bytes (4 + 4 + 5 + 1 + 2 + 16) and each directory entry 8, so with two
    // patches the first block starts at 48. The patches added count here, not the number announced
    // by patchCount.
    quint32 offset = 32u + 8u * static_cast<quint32>(n);
    for (int i = 0; i < n; ++i) {
        put32(out, m_patches[i].directoryOffset.value_or(offset));
        put32(out, sizes[i]);
        offset += realSizes[i];
    }
    for (const QByteArray& block : blocks) {
        out.append(block);
    }
    // Counts everything written so far except the tag and this field itself, 8 bytes; the tail
    // byte and the checksum are appended later and stay out of it.
    const quint32 headerSize = m_headerSize.value_or(static_cast<quint32>(out.size()) - 8u);
    for (int k = 0; k < 4; ++k) {
        out[4 + k] = static_cast<char>((headerSize >> (8 * k)) & 0xFF);
    }
    put8(out, m_tail);
    // The sum covers the header size and the tail byte, so it can be taken only once both are in
    // place.
    QByteArray checksum = checksumBytes(out);
    if (m_wrongChecksum) {
        // Flipping a single bit makes the checksum differ from the right one whatever its value.
        checksum[0] = static_cast<char>(checksum[0] ^ 0x01);
    }
    out.append(checksum);
    out.append(m_trailing);
    return out;
}
