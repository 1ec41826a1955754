#include "cli/PresetInput.h"

#include "format/Diagnostics.h"
#include "format/PatchWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace PresetInput {

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    // A directory opens on some systems and reads as nothing: refuse it like a missing file.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        Diagnostics::line(QStringLiteral("Could not open ") +
                          QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString());
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        Diagnostics::line(QStringLiteral("Could not open ") +
                          QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString());
        return std::nullopt;
    }
    return bytes;
}

std::optional<SPresetFile> readPresetFile(const QString& path, QByteArray* bytes)
{
    auto data = readFile(path);
    if (!data) {
        return std::nullopt;
    }
    auto file = SPresetFile::fromData(*data);
    if (bytes) {
        *bytes = std::move(*data);
    }
    return file;
}

qint64 tailOffset(const SPresetFile& file)
{
    qint64 position = file.headerDesc.length + SHeaderPatchDesc::kLength * file.headerPatchDescs.size();
    for (qsizetype i = 0; i < file.patches.size(); ++i) {
        position += file.patches[i].length + file.userIRs[i].length;
    }
    return position;
}

quint16 computedChecksum(const SPresetFile& file, const QByteArray& bytes)
{
    const qint64 end = std::min<qint64>(tailOffset(file) + 1, bytes.size());
    return PatchWriter::calcChecksum(QByteArray::fromRawData(bytes.constData(), static_cast<qsizetype>(end)));
}

} // namespace PresetInput
