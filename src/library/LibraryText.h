// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>
#include <string>

// The text rules of the library: Unicode's full lower-case mapping for searching, and name order by
// code points after canonical composition.
namespace LibraryText {

// Unicode's full, context-free lower-case mapping (U+0130 becomes "i" + U+0307).
inline QString lowerCase(const QString& text)
{
    return text.toLower();
}

// The key names sort by: lower-cased, NFC, as code points. Comparing keys with < compares code
// point by code point, which UTF-16 order does not (surrogates sort below U+E000..U+FFFF there).
std::u32string nameSortKey(const QString& name);

// A search text mapped to lower case once, then looked for in many texts.
class LoweredQuery
{
public:
    LoweredQuery() = default;
    explicit LoweredQuery(const QString& query);

    bool isEmpty() const { return m_text.isEmpty(); }
    const QString& text() const { return m_text; }

    // True when lowerCase(text) contains the query. Texts made only of ASCII, the usual case, are
    // searched in place; others are mapped first.
    bool foundIn(QStringView text) const;

private:
    QString m_text;
    bool m_ascii = true;
};

} // namespace LibraryText
