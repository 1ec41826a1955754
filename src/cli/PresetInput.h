// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "format/SPresetFile.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Reading the preset files named on the command line.
namespace PresetInput {

// The bytes of a regular file that its declared sizes cover, or nothing after the line "Could not open " +
// its location as a file URL.
std::optional<QByteArray> readFile(const QString& path);

// The parsed file, or nothing after the reader's (or readFile's) diagnostic lines.
std::optional<SPresetFile> readPresetFile(const QString& path, QByteArray* bytes = nullptr);

// Where the tail byte of a parsed file stands: the reader lays the blocks back to back, and an IR
// block read with size 0 still took its 8 bytes (the placeholder takes none).
qint64 tailOffset(const SPresetFile& file);

// The checksum of the file's bytes from the start up to and including the tail byte.
quint16 computedChecksum(const SPresetFile& file, const QByteArray& bytes);

} // namespace PresetInput
