// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/LibraryText.h"

namespace {

// Tells by code unit: both halves of a surrogate pair lie far above 0x7F, and an empty text
// passes.
bool isAscii(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            return false;
        }
    }
    return true;
}

inline char16_t asciiLower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

} // namespace

std::u32string LibraryText::nameSortKey(const QString& name)
{
    std::u32string key;
    key.reserve(static_cast<size_t>(name.size()));
    if (isAscii(name)) {
        // Lower-cased ASCII is already in normal form.
        for (QChar c : name) {
            key.push_back(asciiLower(c.unicode()));
        }
        return key;
    }
    // Mapping case before composing brings "E" + U+0301 and U+00C9 to the same key, U+00E9.
    const QString folded = lowerCase(name).normalized(QString::NormalizationForm_C);
    const qsizetype n = folded.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = folded.at(i);
        // A pair becomes one code point (U+D83C U+DFB8 gives U+1F3B8) and the extra step skips its
        // second half; an unpaired surrogate is kept as its own value.
        if (c.isHighSurrogate() && i + 1 < n && folded.at(i + 1).isLowSurrogate()) {
            key.push_back(QChar::surrogateToUcs4(c, folded.at(i + 1)));
            ++i;
        } else {
            key.push_back(c.unicode());
        }
    }
    return key;
}

// m_text is declared before m_ascii, so the ASCII test already sees the lower-cased query.
LibraryText::LoweredQuery::LoweredQuery(const QString& query)
    : m_text(lowerCase(query)), m_ascii(isAscii(m_text))
{}

bool LibraryText::LoweredQuery::foundIn(QStringView text) const
{
    const qsizetype m = m_text.size();
    if (m == 0) {
        return true;
    }
    const char16_t* t = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (t[i] >= 0x80) {
            // One such unit sends the whole text through the full mapping, since it may lower-case
            // to ASCII: the Kelvin sign U+212A becomes "k".
            return lowerCase(text.toString()).contains(m_text);
        }
    }
    // An ASCII text lower-cases to ASCII: it cannot hold a query that is not ASCII.
    if (!m_ascii || n < m) {
        return false;
    }
    const char16_t* q = reinterpret_cast<const char16_t*>(m_text.utf16());
    const char16_t first = q[0];
    // The bound keeps t[i + k] inside the text: with n = 5 and m = 3 the last start is 2.
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (asciiLower(t[i]) != first) {
            continue;
        }
        qsizetype k = 1;
        while (k < m && asciiLower(t[i + k]) == q[k]) {
            ++k;
        }
        if (k == m) {
            return true;
        }
    }
    return false;
}
