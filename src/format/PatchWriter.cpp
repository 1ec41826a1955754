// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "format/PatchWriter.h"

#include "format/Bytes.h"
#include "format/Diagnostics.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

bool coherent(const SPresetFile& presets)
{
    const qsizetype n = presets.headerPatchDescs.size();
    if (presets.headerDesc.size < 12 || n == 0 || presets.patches.size() != n ||
        presets.userIRs.size() != n) {
        return false;
    }
    if (n > static_cast<qsizetype>(SPresetFile::kMaxPatches)) {
        return false;
    }
    // Fixed-width fields must hold exactly their width, and every size field (block sizes, the
    // directory, the header's size) must match the bytes written: a file that lies about its
    // sizes is one the device cannot read.
    const SHeaderDesc& h = presets.headerDesc;
    if (h.tsrp.size() != 4 || h.pm0.size() != 5 || h.filler.size() != 16) {
        return false;
    }
    qint64 position = SHeaderDesc::kLength + SHeaderPatchDesc::kLength * n;
    for (qsizetype i = 0; i < n; ++i) {
        const SPatch& p = presets.patches[i];
        if (p.mrap.size() != 4 || p.size <= SPatch::kFixedSize ||
            static_cast<qint64>(p.data.size()) != static_cast<qint64>(p.size) - SPatch::kFixedSize ||
            p.length != static_cast<qint64>(p.size) + 8) {
            return false;
        }
        const SUserIR& ir = presets.userIRs[i];
        if (ir.size != 0 && (ir.risu.size() != 4 || static_cast<qint64>(ir.data.size()) != ir.size ||
                             ir.length != static_cast<qint64>(ir.size) + 8)) {
            return false;
        }
        const qint64 blockBytes = p.length + (ir.size != 0 ? ir.length : 0);
        const SHeaderPatchDesc& entry = presets.headerPatchDescs[i];
        if (entry.offset != position || entry.size != blockBytes) {
            return false;
        }
        position += blockBytes;
    }
    return h.size == position - 8;
}

// The 16-byte name field; a short ASCII name (the usual one) needs no cut and no conversion.
void writeNameField(Bytes::Cursor& w, const QString& name)
{
    bool ascii = name.size() <= SPatch::kNameFieldLength;
    for (qsizetype i = 0; ascii && i < name.size(); ++i) {
        ascii = name.at(i).unicode() < 0x80;
    }
    qsizetype written = 0;
    if (ascii) {
        for (const QChar c : name) {
            w.u8(static_cast<quint8>(c.unicode()));
        }
        written = name.size();
    } else {
        const QByteArray field = SPatch::nameField(name);
        w.bytes(field);
        written = field.size();
    }
    w.zeros(SPatch::kNameFieldLength - written);
}

} // namespace

std::optional<QByteArray> PatchWriter::encodePatches(const SPresetFile& presets)
{
    if (!coherent(presets)) {
        Diagnostics::line("Incoherent presets to be encoded");
        return std::nullopt;
    }
    const SHeaderDesc& h = presets.headerDesc;
    const qsizetype n = presets.headerPatchDescs.size();

    // The records were checked against their sizes: the file's length is known before writing,
    // so every field goes straight into one buffer of that length.
    qint64 total = SHeaderDesc::kLength + SHeaderPatchDesc::kLength * n + 3;
    for (qsizetype i = 0; i < n; ++i) {
        total += presets.patches[i].length + (presets.userIRs[i].size ? presets.userIRs[i].length : 0);
    }
    QByteArray out(static_cast<qsizetype>(total), Qt::Uninitialized);
    Bytes::Cursor w(out.data());

    w.bytes(h.tsrp);
    w.u32(h.size);
    w.bytes(h.pm0);
    w.u8(h.sep);
    w.u16(static_cast<quint16>(n)); // the real count, not the header's nbpatches
    w.bytes(h.filler);

    for (const SHeaderPatchDesc& entry : presets.headerPatchDescs) {
        w.u32(entry.offset);
        w.u32(entry.size);
    }

    for (qsizetype i = 0; i < n; ++i) {
        const SPatch& p = presets.patches[i];
        w.bytes(p.mrap);
        w.u32(p.size);
        w.u8(p.sep);
        w.u16(static_cast<quint16>(i));
        w.u8(p.sep2);
        writeNameField(w, p.name);
        w.bytes(p.data);

        const SUserIR& ir = presets.userIRs[i];
        if (ir.size != 0) {
            w.bytes(ir.risu);
            w.u32(ir.size);
            if (ir.size >= 4) {
                w.u32(static_cast<quint32>(i));
                w.bytes(ir.data.constData() + 4, ir.data.size() - 4);
            } else {
                // Too short to hold an IR number: written as read, so whatever was read can be
                // written back.
                w.bytes(ir.data);
            }
        }
    }

    w.u8(presets.tailBit);
    const qsizetype upToTail = w.at() - out.constData();
    w.u16(calcChecksum(QByteArray::fromRawData(out.constData(), upToTail)));
    if (w.at() != out.constData() + out.size()) {
        Diagnostics::line("Incoherent presets to be encoded");
        return std::nullopt;
    }
    return out;
}

namespace {

// Only the sum modulo 256 counts, so any wider sum of the bytes will do. The sum of absolute
// differences against zero adds each group of eight bytes into a 64-bit lane.
quint64 byteSumPortable(const unsigned char* bytes, qsizetype length)
{
    quint64 sum = 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    __m128i lanes = _mm_setzero_si128();
    for (; i + 16 <= length; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        lanes = _mm_add_epi64(lanes, _mm_sad_epu8(v, zero));
    }
    quint64 halves[2];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(halves), lanes);
    sum = halves[0] + halves[1];
#endif
    for (; i < length; ++i) {
        sum += bytes[i];
    }
    return sum;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define RAVLO_HAVE_AVX2_SUM 1
// The checksum is half the cost of writing a bank with the portable loop; processors of the last
// decade add 32 bytes per instruction, in two independent lanes so the adds do not wait on each
// other. Chosen at run time, so the program still runs on processors without these instructions.
__attribute__((target("avx2"))) quint64 byteSumAvx2(const unsigned char* bytes, qsizetype length)
{
    const __m256i zero = _mm256_setzero_si256();
    __m256i a = _mm256_setzero_si256();
    __m256i b = _mm256_setzero_si256();
    qsizetype i = 0;
    for (; i + 64 <= length; i += 64) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i));
        const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i + 32));
        a = _mm256_add_epi64(a, _mm256_sad_epu8(v, zero));
        b = _mm256_add_epi64(b, _mm256_sad_epu8(w, zero));
    }
    quint64 lanes[4];
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes), _mm256_add_epi64(a, b));
    return lanes[0] + lanes[1] + lanes[2] + lanes[3] + byteSumPortable(bytes + i, length - i);
}
#endif

quint64 byteSum(const unsigned char* bytes, qsizetype length)
{
#if defined(RAVLO_HAVE_AVX2_SUM)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
        return byteSumAvx2(bytes, length);
    }
#endif
    return byteSumPortable(bytes, length);
}

} // namespace

quint16 PatchWriter::calcChecksum(const QByteArray& data)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const unsigned s = static_cast<unsigned>(byteSum(bytes, data.size()) & 0xFF);
    return static_cast<quint16>((s >> 4) | ((s & 0x0F) << 8));
}

bool PatchWriter::writeFile(const QString& filename, const QByteArray& data, OutputFile::ReaderWait wait,
                            QString* reason)
{
    if (!OutputFile::write(filename, data, wait, reason)) {
        Diagnostics::line("File write error");
        return false;
    }
    return true;
}
