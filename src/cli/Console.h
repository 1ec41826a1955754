// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Standard output and standard error as UTF-8, flushed at once so they interleave with the
// diagnostic lines in the order they were written.
namespace Console {

void out(const QString& text);
// Bytes that are already the UTF-8 text to print.
void outBytes(const QByteArray& utf8);
void err(const QString& text);

// The text with control characters (a file's name fields may hold any bytes) shown as escapes,
// so printing a name never drives the terminal.
QString printable(const QString& text);

} // namespace Console
