// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "format/SPresetFile.h"
#include "format/output/OutputFile.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Lays records out as the bytes of a preset file. Stateless.
class PatchWriter
{
public:
    // Renumbers what it writes (pos and IR number become the block's index), writes the real
    // directory count, and appends the tail byte and the checksum.
    static std::optional<QByteArray> encodePatches(const SPresetFile& presets);

    // Sum of the bytes modulo 256, high nibble in the first stored byte, low nibble in the second.
    static quint16 calcChecksum(const QByteArray& data);

    // Writes the bytes through a temporary file renamed into place: a failed write never leaves
    // a half-written file under the name asked for. An existing FIFO or device is written
    // straight into instead, and never replaced (see OutputFile). `reason` receives why it failed.
    static bool writeFile(const QString& filename, const QByteArray& data,
                          OutputFile::ReaderWait wait = OutputFile::ReaderWait::No,
                          QString* reason = nullptr);
};
