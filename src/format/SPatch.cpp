#include "format/SPatch.h"

#include "format/Bytes.h"
#include "format/Diagnostics.h"
#include "format/SimpleHasher.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>

std::optional<SPatch> SPatch::fromData(const QByteArray& data, qint64 dataOffset)
{
    const qint64 remaining = Bytes::remaining(data, dataOffset);
    if (dataOffset < 0 || remaining < 8) {
        Diagnostics::line("Wrong data size in Patch data");
        return std::nullopt;
    }
    SPatch patch;
    patch.mrap = Bytes::slice(data, dataOffset, 4);
    patch.size = Bytes::u32(data, dataOffset + 4);
    if (patch.size <= kFixedSize || remaining - 8 < static_cast<qint64>(patch.size)) {
        Diagnostics::line("Wrong data size in Patch data");
        return std::nullopt;
    }
    const qint64 p = dataOffset;
    patch.sep = Bytes::u8(data, p + 8);
    patch.pos = Bytes::u16(data, p + 9);
    patch.sep2 = Bytes::u8(data, p + 11);
    patch.name = getStringFrom16UInt8(data.constData() + p + 12, kNameFieldLength);
    patch.data = Bytes::slice(data, p + 28, patch.size - kFixedSize);
    patch.length = static_cast<qint64>(patch.size) + 8;
    return patch;
}

QString SPatch::getStringFrom16UInt8(const char* data, qsizetype size)
{
    QByteArray kept;
    kept.reserve(size);
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] != 0) {
            kept.append(data[i]);
        }
    }
    // A leading byte-order mark is a character of the name like any other: keep it, so the name
    // written back holds the same bytes.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(kept);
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

quint64 SPatch::simpleHash(const std::optional<QString>& overrideName) const
{
    SimpleHasher hasher;
    hasher.combine(mrap);
    hasher.state ^= static_cast<quint64>(size);
    hasher.combine(overrideName ? overrideName->toUtf8() : name.toUtf8());
    hasher.combine(data);
    return hasher.state;
}
