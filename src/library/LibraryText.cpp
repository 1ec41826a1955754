#include "library/LibraryText.h"

std::u32string LibraryText::nameSortKey(const QString& name)
{
    const QString folded = lowerCase(name).normalized(QString::NormalizationForm_C);
    std::u32string key;
    key.reserve(static_cast<size_t>(folded.size()));
    const qsizetype n = folded.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = folded.at(i);
        if (c.isHighSurrogate() && i + 1 < n && folded.at(i + 1).isLowSurrogate()) {
            key.push_back(QChar::surrogateToUcs4(c, folded.at(i + 1)));
            ++i;
        } else {
            key.push_back(c.unicode());
        }
    }
    return key;
}
