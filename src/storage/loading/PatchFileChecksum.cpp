// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/loading/PatchFileChecksum.h"

#include "format/Diagnostics.h"
#include "format/PatchWriter.h"
#include "format/SPresetFile.h"

#include <algorithm>

namespace {

// Where the tail byte of a parsed file stands.
qint64 tailOffsetOf(const SPresetFile& file)
{
    // The descriptions of all patches come first, then each patch's block followed by its user IR.
    // The loop indexes userIRs by patch, so there must be at least as many; problemOf() and
    // PatchFilesLoad::read() check for one of each first.
    qint64 position = file.headerDesc.length + SHeaderPatchDesc::kLength * file.headerPatchDescs.size();
    for (qsizetype i = 0; i < file.patches.size(); ++i) {
        position += file.patches[i].length + file.userIRs[i].length;
    }
    return position;
}

} // namespace

bool PatchFileChecksum::matches(const SPresetFile& file, const QByteArray& bytes)
{
    // The tail byte itself is covered: an offset of 99 gives 100 bytes. Bytes after it do not
    // count, and a shorter input is taken only to its end.
    const qint64 end = std::min<qint64>(tailOffsetOf(file) + 1, bytes.size());
    // Nothing is copied, so this view is valid only while bytes lives unchanged.
    const QByteArray covered = QByteArray::fromRawData(bytes.constData(), static_cast<qsizetype>(end));
    return PatchWriter::calcChecksum(covered) == file.checksum;
}

QString PatchFileChecksum::problemOf(const QByteArray& bytes)
{
    if (bytes.isEmpty()) {
        return QStringLiteral("empty");
    }
    Diagnostics::ThreadCapture capture;
    const std::optional<SPresetFile> file = SPresetFile::fromData(bytes);
    const QStringList lines = capture.take();
    if (!file) {
        // The first captured line becomes the reason, with a fixed text when there is none.
        return lines.isEmpty() ? QStringLiteral("not a preset file") : lines.constFirst();
    }
    if (file->patches.size() != 1 || file->userIRs.size() != 1) {
        return QStringLiteral("%1 patches where one is expected").arg(file->patches.size());
    }
    return matches(*file, bytes) ? QString() : QStringLiteral("wrong checksum");
}
