// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/PresetInput.h"

#include "format/Diagnostics.h"
#include "format/PatchWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <filesystem>

namespace PresetInput {

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    // Only files and pipes hold a preset file: a directory reads as nothing, and a device such as
    // /dev/zero would be read until memory runs out.
    std::error_code error;
    const auto type = std::filesystem::status(QFile::encodeName(path).toStdString(), error).type();
    const bool readable =
        type == std::filesystem::file_type::regular || type == std::filesystem::file_type::fifo;
    if (!readable || !file.open(QIODevice::ReadOnly)) {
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
