// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <functional>

// How many bytes the reader of preset files takes from a file of `fileSize` bytes: the header, the
// directory its patch count declares, the blocks their own size fields declare (with an IR block
// wherever the directory says one follows) and the tail. Bytes past that end are never read; a
// layout that cannot be followed within the file (a cut or damaged file) gives `fileSize`, and the
// reader then says what is wrong with it.
//
// `readAt(offset, out, count)` fills `out` with `count` bytes of the file from `offset`, or gives
// false; it is only called for bytes within the file.
namespace PresetLayoutLength {

using ReadAt = std::function<bool(qint64 offset, char* out, qint64 count)>;

qint64 declared(qint64 fileSize, const ReadAt& readAt);
// The same over bytes in memory.
qint64 declared(const char* data, qint64 size);

} // namespace PresetLayoutLength
