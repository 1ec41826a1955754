// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// File names are bytes; the program holds them as text. A name whose bytes are not valid UTF-8
// does not come back from text as it was (each bad byte turns into U+FFFD, whose bytes name
// another file or folder), so such a name is refused with a clear message, never used.
namespace NativeName {

// Whether the bytes come back unchanged from the text they decode to.
bool survivesDecoding(const QByteArray& native);

// The bytes for a message: valid characters as they are, every other byte as \xNN.
QString shown(const QByteArray& native);

} // namespace NativeName
