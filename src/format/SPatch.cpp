// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "format/SPatch.h"

#include "format/Bytes.h"
#include "format/Diagnostics.h"
#include "format/NameBuffer.h"
#include "format/SimpleHasher.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <QVarLengthArray>

// Turns a patch block into an SPatch, and converts its name field in both directions. fromData
// checks that the tag and size fit, then that the stated size fits, and only then reads the rest.
// The name goes through the NameBuffer when one is given, else through getStringFrom16UInt8.
// nameField is the way back for writing, and simpleHash mixes tag, size, name and data into one
// value.
std::optional<SPatch> SPatch::fromData(const QByteArray& data, qint64 dataOffset)
{
    return fromData(data, dataOffset, QByteArray());
}

std::optional<SPatch> SPatch::fromData(const QByteArray& data, qint64 dataOffset, const QByteArray& sharedTag,
                                       NameBuffer* names)
{
    const qint64 remaining = Bytes::remaining(data, dataOffset);
    if (dataOffset < 0 || remaining < 8) {
        Diagnostics::line("Wrong data size in Patch data");
        return std::nullopt;
    }
    SPatch patch;
    patch.mrap = Bytes::tag(data, dataOffset, sharedTag);
    patch.size = Bytes::u32(data, dataOffset + 4);
    // size counts the bytes after the 8-byte tag and size, hence remaining - 8. Requiring more
    // than kFixedSize keeps the unsigned subtraction for the data length from wrapping and refuses
    // a patch without data.
    if (patch.size <= kFixedSize || remaining - 8 < static_cast<qint64>(patch.size)) {
        Diagnostics::line("Wrong data size in Patch data");
        return std::nullopt;
    }
    const qint64 p = dataOffset;
    patch.sep = Bytes::u8(data, p + 8);
    patch.pos = Bytes::u16(data, p + 9);
    patch.sep2 = Bytes::u8(data, p + 11);
    const char* field = data.constData() + p + 12;
    patch.name = names ? names->decode(field) : getStringFrom16UInt8(field, kNameFieldLength);
    patch.data = Bytes::share(data, p + 28, patch.size - kFixedSize);
    patch.length = static_cast<qint64>(patch.size) + 8;
    return patch;
}

QString SPatch::getStringFrom16UInt8(const char* data, qsizetype size)
{
    QVarLengthArray<char, kNameFieldLength> kept;
    bool ascii = true;
    for (qsizetype i = 0; i < size; ++i) {
        // A zero byte does not end the name, it is skipped: 'A', 0, 'B' reads as "AB".
        if (data[i] != 0) {
            ascii = ascii && static_cast<unsigned char>(data[i]) < 0x80;
            kept.append(data[i]);
        }
    }
    const qsizetype count = kept.size();
    if (ascii) {
        return QString::fromLatin1(kept.constData(), count); // plain ASCII is valid UTF-8 as it stands
    }
    // A leading byte-order mark is a character of the name like any other: keep it, so the name
    // written back holds the same bytes.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(QByteArrayView(kept.constData(), count));
    // One invalid sequence replaces the whole name, not just the bad bytes.
    if (decoder.hasError()) {
        return QStringLiteral("_error_");
    }
    return text;
}

QByteArray SPatch::nameField(const QString& name)
{
    QByteArray utf8 = name.toUtf8();
    if (utf8.size() <= kNameFieldLength) {
        return utf8;
    }
    // Cut at the last grapheme boundary whose UTF-8 prefix still fits.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    // Fifteen ASCII letters and a precomposed é take 17 bytes: the boundary at 15 fits, the next
    // does not, so the cut is at 15 and é is dropped whole. If the first grapheme alone exceeds
    // the field, best stays 0 and the result is empty.
    qsizetype best = 0;
    qsizetype bytes = 0;
    qsizetype previous = 0;
    for (qsizetype boundary = finder.toNextBoundary(); boundary != -1; boundary = finder.toNextBoundary()) {
        bytes += name.mid(previous, boundary - previous).toUtf8().size();
        if (bytes > kNameFieldLength) {
            break;
        }
        best = bytes;
        previous = boundary;
    }
    return utf8.left(best);
}

namespace {
// Mixes the UTF-8 bytes of a name without building them for the common case of a short ASCII name.
void combineName(SimpleHasher& hasher, const QString& name)
{
    constexpr qsizetype kStack = 64;
    if (name.size() <= kStack) {
        char bytes[kStack];
        bool ascii = true;
        for (qsizetype i = 0; i < name.size(); ++i) {
            const char16_t c = name.at(i).unicode();
            if (c >= 0x80) {
                ascii = false;
                break;
            }
            bytes[i] = static_cast<char>(c);
        }
        // ASCII code units equal their UTF-8 bytes, so this path hands over the same bytes as
        // toUtf8 below, which serves longer and non-ASCII names.
        if (ascii) {
            hasher.combine(bytes, name.size());
            return;
        }
    }
    hasher.combine(name.toUtf8());
}
} // namespace

// pos and the separators take no part, so a patch hashes the same in another slot. An empty
// overrideName still replaces the name; only nullopt keeps it.
quint64 SPatch::simpleHash(const std::optional<QString>& overrideName) const
{
    SimpleHasher hasher;
    hasher.combine(mrap);
    // Folded straight into the state the tag left, so moving this step would change the hash
    // values.
    hasher.state ^= static_cast<quint64>(size);
    combineName(hasher, overrideName ? *overrideName : name);
    hasher.combine(data);
    return hasher.state;
}
