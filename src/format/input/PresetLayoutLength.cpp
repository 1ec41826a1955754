// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/input/PresetLayoutLength.h"

#include <QList>
#include <cstring>

namespace {

// Finds where a preset file ends by following its size fields through a callback, without loading
// the block contents. The header gives the patch count, the directory is loaded once, and then
// only the 8-byte head of each block is read. Every read is preceded by a check against the file
// size, which the callbacks rely on.
constexpr qint64 kHeaderBytes = 32;
constexpr qint64 kEntryBytes = 8;
constexpr qint64 kBlockHeadBytes = 8;
constexpr qint64 kTailBytes = 3;

quint32 u32At(const char* bytes)
{
    const auto* u = reinterpret_cast<const unsigned char*>(bytes);
    // Each byte is widened before shifting, so a top byte of 0x80 or more cannot reach the sign
    // bit of an int.
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

} // namespace

qint64 PresetLayoutLength::declared(qint64 fileSize, const ReadAt& readAt)
{
    char header[kHeaderBytes];
    if (fileSize < kHeaderBytes || !readAt(0, header, kHeaderBytes)) {
        return fileSize;
    }
    const qint64 count = quint16(quint8(header[14]) | quint8(header[15]) << 8);
    qint64 position = kHeaderBytes + count * kEntryBytes;
    // Checked before the directory is allocated, so a large count in a tiny file costs no memory.
    if (position > fileSize) {
        return fileSize;
    }
    QList<char> directory(count * kEntryBytes);
    if (count > 0 && !readAt(kHeaderBytes, directory.data(), directory.size())) {
        return fileSize;
    }
    char head[kBlockHeadBytes];
    for (qint64 i = 0; i < count; ++i) {
        if (position + kBlockHeadBytes > fileSize || !readAt(position, head, kBlockHeadBytes)) {
            return fileSize;
        }
        const qint64 patchSize = u32At(head + 4);
        const qint64 patchLength = patchSize + kBlockHeadBytes;
        // A size of 20 covers only the fixed fields; a patch block needs at least one parameter
        // byte more.
        if (patchSize <= 20 || position + patchLength > fileSize) {
            return fileSize;
        }
        position += patchLength;
        // The entry's second field is its size; exceeding the patch length means an IR block
        // follows.
        if (patchLength < qint64(u32At(directory.constData() + i * kEntryBytes + 4))) {
            if (position + kBlockHeadBytes > fileSize || !readAt(position, head, kBlockHeadBytes)) {
                return fileSize;
            }
            const qint64 irLength = qint64(u32At(head + 4)) + kBlockHeadBytes;
            if (position + irLength > fileSize) {
                return fileSize;
            }
            position += irLength;
        }
    }
    // One patch of size 100 without IR gives 32 + 8 + 108 + 3 = 151: a 160-byte file yields 151, a
    // 150-byte one yields 150.
    return std::min(position + kTailBytes, fileSize);
}

qint64 PresetLayoutLength::declared(const char* data, qint64 size)
{
    return declared(size, [data](qint64 offset, char* out, qint64 count) {
        std::memcpy(out, data + offset, size_t(count));
        return true;
    });
}
