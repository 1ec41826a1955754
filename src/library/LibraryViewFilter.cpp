// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/LibraryViewFilter.h"

#include "library/LibrarySearchIndex.h"
#include "library/LibraryText.h"
#include "library/RavloLibrary.h"

#include <numeric>

namespace {

using LibraryText::LoweredQuery;

// Runs of spaces yield no empty words, so " warm  lead" gives two queries and a blank comment
// gives none. Only the space character separates; a tab stays inside its word.
QList<LoweredQuery> commentWords(const QString& comment)
{
    QList<LoweredQuery> words;
    for (const QString& word : comment.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        words.append(LoweredQuery(word));
    }
    return words;
}

// Each term reads "if the filter asks for it, the patch must have it"; flags the patch has beyond
// those asked for do not matter.
bool flagsPass(const RavloPatch& f, const RavloPatch& p)
{
    return (!f.hasUserIR || p.hasUserIR) && (!f.guitar || p.guitar) && (!f.bass || p.bass) &&
           (!f.clean || p.clean) && (!f.crunch || p.crunch) && (!f.drive || p.drive) &&
           (!f.higain || p.higain) && (!f.rythm || p.rythm) && (!f.solo || p.solo);
}

// An empty word list passes, which is how a filter without a comment accepts any patch.
bool containsAll(const QString& text, const QList<LoweredQuery>& words)
{
    for (const LoweredQuery& word : words) {
        if (!word.foundIn(text)) {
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
        : m_filter(filterPatch), m_name(filterPatch.name), m_words(commentWords(filterPatch.comment))
    {}

    bool show(const RavloPatch& patch) const
    {
        // The flags are plain booleans, so they are tested before the costlier text searches.
        if (!flagsPass(m_filter, patch)) {
            return false;
        }
        return m_name.foundIn(patch.name) && containsAll(patch.comment, m_words);
    }

private:
    // Held by reference: the filter patch must outlive this object, as it does for the local
    // instances below.
    const RavloPatch& m_filter;
    LoweredQuery m_name;
    QList<LoweredQuery> m_words;
};

} // namespace

LibraryViewFilter::LibraryViewFilter() : filterPatch(QString(), false) {}

LibraryViewFilter::LibraryViewFilter(const RavloPatch& patch) : filterPatch(patch) {}

// Prepares the queries anew for this one patch; for a whole list, filter() and filterIndexes()
// prepare them once.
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

QList<qsizetype> LibraryViewFilter::filterIndexes(const RavloLibrary& library) const
{
    // The asked-for flags as one bit mask, in the same layout as the flags of the index entries.
    const quint16 required = LibrarySearchIndex::flagsOf(filterPatch);
    const QString name = LibraryText::lowerCase(filterPatch.name);
    const QStringList words =
        LibraryText::lowerCase(filterPatch.comment).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<qsizetype> shown;
    // Returning before searchIndex() is called is what leaves the index unbuilt; the result is
    // simply 0, 1, 2 and so on up to the last patch.
    if (required == 0 && name.isEmpty() && words.isEmpty()) {
        // Nothing to compare: a library just read shows at once, without lower-casing its texts.
        shown.resize(library.patches().size());
        std::iota(shown.begin(), shown.end(), qsizetype(0));
        return shown;
    }
    // The entries mirror the library's patches one for one, so an entry's position is also the
    // patch's position.
    const QList<LibrarySearchIndex::Entry>& entries = library.searchIndex().entries();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const LibrarySearchIndex::Entry& entry = entries.at(i);
        // All asked-for bits must be present: guitar and solo make 2 + 256 = 258, and an entry
        // with guitar alone leaves 2, which differs.
        if ((entry.flags & required) != required) {
            continue;
        }
        if (!name.isEmpty() && !entry.name.contains(name)) {
            continue;
        }
        // Stays true when there are no words, so an empty comment filter excludes nothing.
        bool allWords = true;
        for (const QString& word : words) {
            if (!entry.comment.contains(word)) {
                allWords = false;
                break;
            }
        }
        if (allWords) {
            shown.append(i);
        }
    }
    return shown;
}

bool LibraryViewFilter::containsComment(const QString& searchin, const QString& comment)
{
    return containsAll(searchin, commentWords(comment));
}
