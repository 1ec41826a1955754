// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "format/paths/NativeName.h"

#include <QFile>

namespace {

// The length of the UTF-8 sequence a lead byte starts, 0 for a byte that starts none.
int sequenceLength(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

} // namespace

namespace NativeName {

bool survivesDecoding(const QByteArray& native)
{
    return QFile::encodeName(QFile::decodeName(native)) == native;
}

QString shown(const QByteArray& native)
{
    QString text;
    for (qsizetype i = 0; i < native.size();) {
        const int length = sequenceLength(static_cast<unsigned char>(native[i]));
        const QByteArray sequence = native.mid(i, length);
        // Overlong forms, surrogates and cut sequences do not come back from text as they were.
        if (length > 0 && sequence.size() == length && QString::fromUtf8(sequence).toUtf8() == sequence) {
            text += QString::fromUtf8(sequence);
            i += length;
        } else {
            text +=
                QStringLiteral("\\x%1").arg(static_cast<unsigned char>(native[i]), 2, 16, QLatin1Char('0'));
            ++i;
        }
    }
    return text;
}

} // namespace NativeName
