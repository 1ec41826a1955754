// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/PresetInput.h"

#include "format/Diagnostics.h"
#include "format/PatchWriter.h"
#include "format/input/RegularFileReader.h"

#include <QFileInfo>
#include <QUrl>

namespace PresetInput {

std::optional<QByteArray> readFile(const QString& path)
{
    // Only a regular file holds a preset file: a directory reads as nothing, a device such as
    // /dev/zero or an endless pipe would be read until memory runs out, and a FIFO would hang
    // the command before it is even opened.
    RegularFileReader::Result read = RegularFileReader::readPresetBytes(path);
    if (!read.ok()) {
        Diagnostics::line(QStringLiteral("Could not open ") +
                          QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString());
        return std::nullopt;
    }
    return std::move(read.bytes);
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
