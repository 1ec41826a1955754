#include "library/LibraryViewFilter.h"

#include "library/LibraryText.h"

namespace {

QStringList commentWords(const QString& comment)
{
    return LibraryText::lowerCase(comment).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool flagsPass(const RavloPatch& f, const RavloPatch& p)
{
    return (!f.hasUserIR || p.hasUserIR) && (!f.guitar || p.guitar) && (!f.bass || p.bass) &&
           (!f.clean || p.clean) && (!f.crunch || p.crunch) && (!f.drive || p.drive) &&
           (!f.higain || p.higain) && (!f.rythm || p.rythm) && (!f.solo || p.solo);
}

bool containsAll(const QString& lowerText, const QStringList& words)
{
    for (const QString& word : words) {
        if (!lowerText.contains(word)) {
            return false;
        }
    }
    return true;
}

// The filter's queries mapped once, then applied to any number of patches.
class PreparedFilter
{
public:
    explicit PreparedFilter(const RavloPatch& filterPatch)
        : m_filter(filterPatch), m_name(LibraryText::lowerCase(filterPatch.name)),
          m_words(commentWords(filterPatch.comment))
    {}

    bool show(const RavloPatch& patch) const
    {
        if (!flagsPass(m_filter, patch)) {
            return false;
        }
        if (!m_name.isEmpty() && !LibraryText::lowerCase(patch.name).contains(m_name)) {
            return false;
        }
        return m_words.isEmpty() || containsAll(LibraryText::lowerCase(patch.comment), m_words);
    }

private:
    const RavloPatch& m_filter;
    QString m_name;
    QStringList m_words;
};

} // namespace

LibraryViewFilter::LibraryViewFilter() : filterPatch(QString(), false) {}

LibraryViewFilter::LibraryViewFilter(const RavloPatch& patch) : filterPatch(patch) {}

bool LibraryViewFilter::show(const RavloPatch& patch) const
{
    return PreparedFilter(filterPatch).show(patch);
}

QList<RavloPatch> LibraryViewFilter::filter(const QList<RavloPatch>& patches) const
{
    const PreparedFilter prepared(filterPatch);
    QList<RavloPatch> shown;
    for (const RavloPatch& patch : patches) {
        if (prepared.show(patch)) {
            shown.append(patch);
        }
    }
    return shown;
}

QList<qsizetype> LibraryViewFilter::filterIndexes(const QList<RavloPatch>& patches) const
{
    const PreparedFilter prepared(filterPatch);
    QList<qsizetype> shown;
    for (qsizetype i = 0; i < patches.size(); ++i) {
        if (prepared.show(patches.at(i))) {
            shown.append(i);
        }
    }
    return shown;
}

bool LibraryViewFilter::containsComment(const QString& searchin, const QString& comment)
{
    const QStringList words = commentWords(comment);
    return words.isEmpty() || containsAll(LibraryText::lowerCase(searchin), words);
}
