// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Console.h"

#include <cstdio>

namespace {
// Both streams end here: write() converts text to UTF-8 first, outBytes() passes its bytes
// straight on. The length is given explicitly, so a zero byte is written instead of ending the
// output.
void writeBytes(std::FILE* stream, const QByteArray& utf8)
{
    std::fwrite(utf8.constData(), 1, static_cast<size_t>(utf8.size()), stream);
    std::fflush(stream);
}

void write(std::FILE* stream, const QString& text)
{
    writeBytes(stream, text.toUtf8());
}
} // namespace

namespace Console {

void out(const QString& text)
{
    write(stdout, text);
}

void outBytes(const QByteArray& utf8)
{
    writeBytes(stdout, utf8);
}

void err(const QString& text)
{
    write(stderr, text);
}

QString printable(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control) {
            // Padded to two hex digits: a line feed becomes \x0a, so the result stays on one line.
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            shown += c;
        }
    }
    return shown;
}

} // namespace Console
