// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "format/NameBuffer.h"

#include "format/SPatch.h"

#include <algorithm>
#include <bit>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// The most characters a name takes in a buffer: one per byte of the field, and its '\0'.
constexpr qsizetype kSlot = SPatch::kNameFieldLength + 1;
} // namespace

NameBuffer::NameBuffer(qsizetype names) : m_namesLeft(std::max<qsizetype>(names, 0)) {}

bool NameBuffer::makeRoom()
{
    const qsizetype names = std::min(m_namesLeft, kNamesPerBuffer);
    if (names <= 0) {
        return false;
    }
    m_buffer = QString(names * kSlot, Qt::Uninitialized);
    // Written through this pointer only where no name handed out yet lies.
    m_next = m_buffer.data_ptr().data();
    m_room = names * kSlot;
    return true;
}

QString NameBuffer::decode(const char* field)
{
    if (m_room < kSlot && !makeRoom()) {
        return SPatch::getStringFrom16UInt8(field, SPatch::kNameFieldLength);
    }
    --m_namesLeft;
    // Zero bytes are dropped wherever they stand; ASCII needs no more decoding than widening.
    char16_t* out = m_next;
    qsizetype count = -1;
#if defined(__SSE2__)
    // The usual field, ASCII letters and then only zeros, widened sixteen bytes at once.
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(field));
    const __m128i zero = _mm_setzero_si128();
    const unsigned zeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, zero)));
    if (_mm_movemask_epi8(bytes) == 0) {
        const int letters = std::min(std::countr_zero(zeros), 16);
        if ((zeros >> letters) == (0xFFFFu >> letters)) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(bytes, zero));
            count = letters;
        }
    }
#endif
    if (count < 0) {
        count = 0;
        unsigned seen = 0;
        for (qsizetype i = 0; i < SPatch::kNameFieldLength; ++i) {
            const auto c = static_cast<unsigned char>(field[i]);
            out[count] = c;
            count += c != 0;
            seen |= c;
        }
        if (seen & 0x80) {
            return SPatch::getStringFrom16UInt8(field, SPatch::kNameFieldLength);
        }
    }
    if (count == 0) {
        return QString::fromLatin1(field, 0); // the empty name, as the plain decoder gives it
    }
    out[count] = u'\0';
    QString::DataPointer name = m_buffer.data_ptr(); // one more reference on the buffer
    name.setBegin(out);
    name.size = count;
    m_next += count + 1;
    m_room -= count + 1;
    return QString(std::move(name));
}
