// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

struct SPresetFile;

// Whether the bytes of a patch's own file are whole. The reader takes any bytes of the right
// sizes: a changed byte inside a block shows only in the checksum, and loading it would give the
// patch a sound that is not its own.
namespace PatchFileChecksum {

bool matches(const SPresetFile& file, const QByteArray& bytes);
// Empty when the bytes are a one-patch preset file whose checksum is right; else what is wrong
// ("wrong checksum", the reader's line...).
QString problemOf(const QByteArray& bytes);

} // namespace PatchFileChecksum
