#include "format/PatchWriter.h"

#include "format/Bytes.h"
#include "format/Diagnostics.h"

#include <QSaveFile>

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

} // namespace

std::optional<QByteArray> PatchWriter::encodePatches(const SPresetFile& presets)
{
    if (!coherent(presets)) {
        Diagnostics::line("Incoherent presets to be encoded");
        return std::nullopt;
    }
    const SHeaderDesc& h = presets.headerDesc;
    const qsizetype n = presets.headerPatchDescs.size();

    qint64 total = SHeaderDesc::kLength + SHeaderPatchDesc::kLength * n + 3;
    for (qsizetype i = 0; i < n; ++i) {
        total += presets.patches[i].length + (presets.userIRs[i].size ? presets.userIRs[i].length : 0);
    }
    QByteArray out;
    out.reserve(static_cast<qsizetype>(total));

    out.append(h.tsrp);
    Bytes::appendU32(out, h.size);
    out.append(h.pm0);
    Bytes::appendU8(out, h.sep);
    Bytes::appendU16(out, static_cast<quint16>(n));
    out.append(h.filler);

    for (const SHeaderPatchDesc& entry : presets.headerPatchDescs) {
        Bytes::appendU32(out, entry.offset);
        Bytes::appendU32(out, entry.size);
    }

    for (qsizetype i = 0; i < n; ++i) {
        const SPatch& p = presets.patches[i];
        out.append(p.mrap);
        Bytes::appendU32(out, p.size);
        Bytes::appendU8(out, p.sep);
        Bytes::appendU16(out, static_cast<quint16>(i));
        Bytes::appendU8(out, p.sep2);
        const QByteArray name = SPatch::nameField(p.name);
        out.append(name);
        out.append(SPatch::kNameFieldLength - name.size(), '\0');
        out.append(p.data);

        const SUserIR& ir = presets.userIRs[i];
        if (ir.size != 0) {
            out.append(ir.risu);
            Bytes::appendU32(out, ir.size);
            if (ir.size >= 4) {
                Bytes::appendU32(out, static_cast<quint32>(i));
                out.append(ir.data.constData() + 4, ir.data.size() - 4);
            } else {
                // Too short to hold an IR number: written as read, so whatever was read can be
                // written back.
                out.append(ir.data);
            }
        }
    }

    Bytes::appendU8(out, presets.tailBit);
    Bytes::appendU16(out, calcChecksum(out));
    return out;
}

quint16 PatchWriter::calcChecksum(const QByteArray& data)
{
    quint64 sum = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    for (qsizetype i = 0; i < data.size(); ++i) {
        sum += bytes[i];
    }
    const unsigned s = static_cast<unsigned>(sum & 0xFF);
    return static_cast<quint16>((s >> 4) | ((s & 0x0F) << 8));
}

bool PatchWriter::writeFile(const QString& filename, const QByteArray& data)
{
    QSaveFile file(filename);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        Diagnostics::line("File write error");
        return false;
    }
    return true;
}
