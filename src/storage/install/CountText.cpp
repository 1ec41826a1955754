// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/install/CountText.h"

#include <QCoreApplication>
#include <QLocale>
#include <climits>

namespace CountText {

QString translated(const char* context, const char* key, qint64 count, const QString& english,
                   const QStringList& arguments)
{
    const int n = count > INT_MAX ? INT_MAX : int(count);
    const QString found = QCoreApplication::translate(context, key, nullptr, n);
    // Without a translation Qt gives the key back with the number put in for %n (and, written
    // for the user's locale, for %Ln).
    QString untranslated = QString::fromUtf8(key);
    untranslated.replace(QStringLiteral("%Ln"), QLocale().toString(n));
    untranslated.replace(QStringLiteral("%n"), QString::number(n));
    if (found == untranslated) {
        return english;
    }
    QString text = found;
    for (const QString& argument : arguments) {
        text = text.arg(argument);
    }
    return text;
}

} // namespace CountText
