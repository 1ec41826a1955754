#include "format/SimpleHasher.h"

#include <QtEndian>
#include <cstring>

void SimpleHasher::combine(const char* data, qint64 length)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    qint64 i = 0;
    // Whole 8-byte words first; the test against length - 1 only matters for the last chunk.
    for (; i + 8 <= length && i < length - 1; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, sizeof word);
        state ^= qFromLittleEndian(word);
    }
    if (i < length - 1) {
        quint64 word = 0;
        for (qint64 k = length - i - 1; k >= 0; --k) {
            word = (word << 8) | bytes[i + k];
        }
        state ^= word;
    }
}
