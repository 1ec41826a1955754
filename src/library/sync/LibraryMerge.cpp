// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/sync/LibraryMerge.h"

#include "library/collections/CollectionsJson.h"
#include "library/collections/CollectionsMerge.h"
#include "library/collections/DocumentCollections.h"
#include "library/sync/ListOrderMerge.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace {

// One copy as the merge looks at it: its real patches (the placeholder of an empty library aside)
// by id, the first of each id.
struct Copy
{
    const LibraryDocument& document;
    QList<PatchId> ids;
    QHash<PatchId, qsizetype> index;

    explicit Copy(const LibraryDocument& doc) : document(doc)
    {
        ids.reserve(doc.patches.size());
        index.reserve(doc.patches.size());
        for (qsizetype i = 0; i < doc.patches.size(); ++i) {
            const RavloPatch& patch = doc.patches.at(i);
            if (!patch.empty && !index.contains(patch.id)) {
                index.insert(patch.id, i);
                ids.append(patch.id);
            }
        }
    }

    const RavloPatch* find(PatchId id) const
    {
        const auto it = index.constFind(id);
        return it == index.constEnd() ? nullptr : &document.patches.at(it.value());
    }
};

template <typename T> int compareValues(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compareNumbers(double a, double b)
{
    // Bit patterns: a total order in which only identical numbers are equal.
    return compareValues(std::bit_cast<quint64>(a), std::bit_cast<quint64>(b));
}

int compareMembers(const UnknownMembers& a, const UnknownMembers& b)
{
    const QList<UnknownMember>& x = a.members();
    const QList<UnknownMember>& y = b.members();
    for (qsizetype i = 0; i < x.size() && i < y.size(); ++i) {
        if (const int c = compareValues(x.at(i).key, y.at(i).key)) {
            return c;
        }
        if (const int c = compareValues(x.at(i).value, y.at(i).value)) {
            return c;
        }
    }
    return compareValues(x.size(), y.size());
}

int compareRecords(const RavloPatch& a, const RavloPatch& b)
{
    int c = compareValues(a.id, b.id);
    c = c ? c : a.name.compare(b.name);
    c = c ? c : a.comment.compare(b.comment);
    c = c ? c : a.version.compare(b.version);
    c = c ? c : compareNumbers(a.date, b.date);
    c = c ? c : compareNumbers(a.modified, b.modified);
    const bool x[] = {a.hasUserIR, a.guitar, a.bass,  a.clean, a.crunch,
                      a.drive,     a.higain, a.rythm, a.solo,  a.empty};
    const bool y[] = {b.hasUserIR, b.guitar, b.bass,  b.clean, b.crunch,
                      b.drive,     b.higain, b.rythm, b.solo,  b.empty};
    for (size_t i = 0; c == 0 && i < std::size(x); ++i) {
        c = compareValues(x[i], y[i]);
    }
    return c ? c : compareMembers(a.extra, b.extra);
}

// A total order of documents, so that the merge can treat the two copies in an order that does
// not depend on which one is ours: where nothing else decides, the first one wins, both ways.
int compareDocuments(const LibraryDocument& a, const LibraryDocument& b)
{
    int c = compareValues(a.patches.size(), b.patches.size());
    for (qsizetype i = 0; c == 0 && i < a.patches.size(); ++i) {
        c = compareRecords(a.patches.at(i), b.patches.at(i));
    }
    c = c ? c : compareValues(a.defaultPatch, b.defaultPatch);
    c = c ? c : compareValues(a.deleted.size(), b.deleted.size());
    for (qsizetype i = 0; c == 0 && i < a.deleted.size(); ++i) {
        const DeletedPatch& x = a.deleted.list().at(i);
        const DeletedPatch& y = b.deleted.list().at(i);
        c = compareValues(x.id, y.id);
        c = c ? c : compareNumbers(x.time, y.time);
    }
    return c ? c : compareMembers(a.extra, b.extra);
}

bool identical(const RavloPatch& a, const RavloPatch& b)
{
    return compareRecords(a, b) == 0;
}

QString textOf(const QString& value)
{
    return value;
}

QString textOf(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString textOf(double value)
{
    return QString::number(value, 'g', 17);
}

QString textOf(const QByteArray* value)
{
    return value ? QString::fromUtf8(*value) : QString();
}

bool sameValue(const QByteArray* a, const QByteArray* b)
{
    return a == b || (a && b && *a == *b);
}

template <typename T> bool sameValue(const T& a, const T& b)
{
    return a == b;
}

enum class Winner
{
    first,
    second,
};

// The merge of one record held by both copies (and perhaps by the base).
class RecordMerge
{
public:
    RecordMerge(const RavloPatch* base, const RavloPatch& first, const RavloPatch& second,
                QList<LibraryMergeConflict>& conflicts, MergeSide firstSide)
        : m_base(base), m_first(first), m_second(second), m_conflicts(conflicts), m_firstSide(firstSide),
          m_newer(second.modified > first.modified ? Winner::second : Winner::first),
          m_tie(!(first.modified < second.modified) && !(second.modified < first.modified))
    {}

    RavloPatch merged()
    {
        RavloPatch out = m_first;
        field("name", &RavloPatch::name, out);
        field("comment", &RavloPatch::comment, out);
        field("version", &RavloPatch::version, out);
        field("date", &RavloPatch::date, out);
        field("hasUserIR", &RavloPatch::hasUserIR, out);
        field("guitar", &RavloPatch::guitar, out);
        field("bass", &RavloPatch::bass, out);
        field("clean", &RavloPatch::clean, out);
        field("crunch", &RavloPatch::crunch, out);
        field("drive", &RavloPatch::drive, out);
        field("higain", &RavloPatch::higain, out);
        field("rythm", &RavloPatch::rythm, out);
        field("solo", &RavloPatch::solo, out);
        extraMembers(out);
        out.modified = std::max(m_first.modified, m_second.modified);
        // Decided by the order of the copies alone: the result is made newer than both, so that
        // merging it again with the losing copy keeps what it holds.
        if (m_tieDecided && SyncMembers::isSet(out.modified)) {
            out.modified = std::nextafter(out.modified, std::numeric_limits<double>::infinity());
        }
        return out;
    }

private:
    // Which value of a field changed on both sides wins.
    template <typename T> const T& resolve(const char* key, const T& first, const T& second, const T* base)
    {
        if (sameValue(first, second)) {
            return first;
        }
        if (base && sameValue(*base, first)) {
            return second;
        }
        if (base && sameValue(*base, second)) {
            return first;
        }
        if (m_tie) {
            m_tieDecided = true;
        }
        const bool firstWins = m_newer == Winner::first;
        m_conflicts.append(LibraryMergeConflict{
            LibraryMergeConflict::Kind::field, m_first.id, firstWins ? m_first.name : m_second.name,
            QString::fromLatin1(key), textOf(firstWins ? second : first), textOf(firstWins ? first : second),
            firstWins ? other(m_firstSide) : m_firstSide});
        return firstWins ? first : second;
    }

    template <typename T> void field(const char* key, T RavloPatch::*member, RavloPatch& out)
    {
        out.*member = resolve(key, m_first.*member, m_second.*member, m_base ? &(m_base->*member) : nullptr);
    }

    void extraMembers(RavloPatch& out)
    {
        if (m_first.extra.isEmpty() && m_second.extra.isEmpty() && (!m_base || m_base->extra.isEmpty())) {
            return;
        }
        QList<QByteArray> keys;
        for (const UnknownMembers* members :
             {&m_first.extra, &m_second.extra, m_base ? &m_base->extra : nullptr}) {
            if (members) {
                for (const UnknownMember& member : members->members()) {
                    keys.append(member.key);
                }
            }
        }
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        UnknownMembers result;
        for (const QByteArray& key : keys) {
            const QByteArray* first = m_first.extra.find(key);
            const QByteArray* second = m_second.extra.find(key);
            const QByteArray* const* base = nullptr;
            const QByteArray* baseValue = m_base ? m_base->extra.find(key) : nullptr;
            if (m_base) {
                base = &baseValue;
            }
            const QByteArray* value = resolve(key.constData(), first, second, base);
            if (value) {
                result.set(key, *value);
            }
        }
        out.extra = result;
    }

    static MergeSide other(MergeSide side)
    {
        return side == MergeSide::ours ? MergeSide::theirs : MergeSide::ours;
    }

    const RavloPatch* m_base;
    const RavloPatch& m_first;
    const RavloPatch& m_second;
    QList<LibraryMergeConflict>& m_conflicts;
    MergeSide m_firstSide;
    Winner m_newer;
    bool m_tie;
    bool m_tieDecided = false;
};

std::optional<double> deletedTime(const Copy& first, const Copy& second, PatchId id)
{
    const std::optional<double> a = first.document.deleted.find(id);
    const std::optional<double> b = second.document.deleted.find(id);
    if (a && b) {
        return std::max(*a, *b);
    }
    return a ? a : b;
}

bool coveredBy(const std::optional<double>& deleted, const RavloPatch& patch)
{
    return deleted && !(patch.modified > *deleted);
}

MergeSide sideOf(Winner winner, MergeSide firstSide)
{
    return winner == Winner::first ? firstSide
                                   : (firstSide == MergeSide::ours ? MergeSide::theirs : MergeSide::ours);
}

// The collections merge collection by collection; false when a copy's member does not read as
// collections (it then merges as any member of a newer program).
bool mergeCollections(const LibraryDocument* base, const LibraryDocument& first,
                      const LibraryDocument& second, const QSet<PatchId>& kept, UnknownMembers& merged,
                      LibraryMergeReport& report, MergeSide firstSide)
{
    const std::optional<PatchCollections> a = DocumentCollections::of(first.extra);
    const std::optional<PatchCollections> b = DocumentCollections::of(second.extra);
    const std::optional<PatchCollections> was =
        base ? DocumentCollections::of(base->extra) : PatchCollections();
    if (!a || !b || !was) {
        return false;
    }
    const CollectionsMerge::Result result = CollectionsMerge::merge(
        base ? &*was : nullptr, *a, *b, [&kept](PatchId id) { return kept.contains(id); });
    for (const CollectionsMerge::Lost& lost : result.lost) {
        report.conflicts.append(
            LibraryMergeConflict{LibraryMergeConflict::Kind::field, std::nullopt, QString(),
                                 QString::fromLatin1(CollectionsJson::kMember), lost.what, QString(),
                                 lost.ofSecond ? sideOf(Winner::second, firstSide) : firstSide});
    }
    DocumentCollections::put(merged, result.merged);
    return true;
}

// When the copy chose its default patch, as far as the document tells: the time of that patch's
// last change (choosing it marks it changed).
double chosenAt(const Copy& copy, std::optional<PatchId> id)
{
    const RavloPatch* patch = id ? copy.find(*id) : nullptr;
    return patch ? patch->modified : SyncMembers::kNever;
}

void reportAgainstOurs(const LibraryDocument& merged, const Copy& ours, const QSet<PatchId>& kept,
                       LibraryMergeReport& report)
{
    QList<PatchId> oursKept;
    for (const PatchId id : ours.ids) {
        if (kept.contains(id)) {
            oursKept.append(id);
        } else {
            ++report.deleted;
        }
    }
    QList<PatchId> mergedKnown;
    for (const RavloPatch& patch : merged.patches) {
        if (patch.empty) {
            continue;
        }
        const RavloPatch* before = ours.find(patch.id);
        if (!before) {
            ++report.added;
            continue;
        }
        mergedKnown.append(patch.id);
        const bool renamed = before->name != patch.name;
        const bool commented = before->comment != patch.comment;
        report.renamed += renamed ? 1 : 0;
        report.commented += commented ? 1 : 0;
        const bool otherwise = !(patch == *before) && !(renamed || commented)
                                   ? true
                                   : before->version != patch.version || before->date != patch.date ||
                                         before->hasUserIR != patch.hasUserIR ||
                                         before->guitar != patch.guitar || before->bass != patch.bass ||
                                         before->clean != patch.clean || before->crunch != patch.crunch ||
                                         before->drive != patch.drive || before->higain != patch.higain ||
                                         before->rythm != patch.rythm || before->solo != patch.solo;
        report.changed += (otherwise || !(before->extra == patch.extra)) ? 1 : 0;
    }
    report.defaultPatchChanged = merged.defaultPatch != ours.document.defaultPatch;
    report.orderChanged = mergedKnown != oursKept;
}

} // namespace

LibraryMerge::Result LibraryMerge::merge(const LibraryDocument* base, const LibraryDocument& ours,
                                         const LibraryDocument& theirs)
{
    const bool swapped = compareDocuments(theirs, ours) < 0;
    const MergeSide firstSide = swapped ? MergeSide::theirs : MergeSide::ours;
    const Copy first(swapped ? theirs : ours);
    const Copy second(swapped ? ours : theirs);
    const std::optional<Copy> baseCopy = base ? std::optional<Copy>(std::in_place, *base) : std::nullopt;
    const Copy& oursCopy = swapped ? second : first;
    const Copy& theirsCopy = swapped ? first : second;

    Result result;
    LibraryMergeReport& report = result.report;
    QHash<PatchId, RavloPatch> records;
    records.reserve(std::max(first.ids.size(), second.ids.size()));
    QSet<PatchId> kept;
    kept.reserve(records.capacity());
    QHash<PatchId, Winner> placedBy;

    const auto decide = [&](PatchId id) {
        const RavloPatch* a = first.find(id);
        const RavloPatch* b = second.find(id);
        const RavloPatch* was = baseCopy ? baseCopy->find(id) : nullptr;
        // A record older than the base's is a stale copy, not a change: every change makes a
        // record newer than the one it changed.
        if (was && a && a->modified < was->modified) {
            a = was;
        }
        if (was && b && b->modified < was->modified) {
            b = was;
        }
        const std::optional<double> deleted = deletedTime(first, second, id);
        RavloPatch patch;
        if (a && b) {
            patch = identical(*a, *b) ? *a : RecordMerge(was, *a, *b, report.conflicts, firstSide).merged();
            placedBy.insert(id, b->modified > a->modified ? Winner::second : Winner::first);
        } else {
            const RavloPatch& only = a ? *a : *b;
            if (coveredBy(deleted, only)) {
                // Changed before the delete: the delete wins, and the change is reported.
                if (was && !identical(*was, only)) {
                    report.conflicts.append(LibraryMergeConflict{
                        LibraryMergeConflict::Kind::changeDeleted, id, only.name, QStringLiteral("deleted"),
                        textOf(only.name), QString(), a ? firstSide : sideOf(Winner::second, firstSide)});
                }
                return;
            }
            patch = only;
        }
        if (coveredBy(deleted, patch)) {
            return;
        }
        // The blocks of the open copy, where it has them.
        const RavloPatch* withBlocks = oursCopy.find(id);
        if (!withBlocks || !withBlocks->patchData) {
            withBlocks = theirsCopy.find(id);
        }
        if (withBlocks && withBlocks->patchData) {
            patch.patchData = withBlocks->patchData;
            patch.userIRData = withBlocks->userIRData;
            patch.headerData = withBlocks->headerData;
        }
        kept.insert(id);
        records.insert(id, std::move(patch));
    };
    for (const PatchId id : first.ids) {
        decide(id);
    }
    for (const PatchId id : second.ids) {
        if (!first.index.contains(id)) {
            decide(id);
        }
    }

    // The order.
    const ListOrderMerge::Result order = ListOrderMerge::merge(
        baseCopy ? &baseCopy->ids : nullptr, first.ids, second.ids,
        [&](PatchId id) { return kept.contains(id); },
        [&](PatchId id) {
            return placedBy.value(id, Winner::first) == Winner::first ? ListOrderMerge::Side::first
                                                                      : ListOrderMerge::Side::second;
        });
    LibraryDocument& merged = result.merged;
    // The default patch, as a field of the document.
    const std::optional<PatchId> defaultFirst = first.document.defaultPatch;
    const std::optional<PatchId> defaultSecond = second.document.defaultPatch;
    std::optional<PatchId> chosen = defaultFirst;
    if (defaultFirst != defaultSecond) {
        if (base && base->defaultPatch == defaultFirst) {
            chosen = defaultSecond;
        } else if (!(base && base->defaultPatch == defaultSecond)) {
            const double timeFirst = chosenAt(first, defaultFirst);
            const double timeSecond = chosenAt(second, defaultSecond);
            const bool secondWins = timeSecond > timeFirst;
            chosen = secondWins ? defaultSecond : defaultFirst;
            const std::optional<PatchId> lost = secondWins ? defaultFirst : defaultSecond;
            const auto idText = [](std::optional<PatchId> id) {
                return id ? QString::number(*id) : QStringLiteral("null");
            };
            report.conflicts.append(
                LibraryMergeConflict{LibraryMergeConflict::Kind::field, std::nullopt, QString(),
                                     QStringLiteral("defaultPatch"), idText(lost), idText(chosen),
                                     sideOf(secondWins ? Winner::first : Winner::second, firstSide)});
            // Decided by the order of the copies alone: the chosen patch becomes newer than both.
            if (!(timeFirst < timeSecond) && !(timeSecond < timeFirst) && chosen && kept.contains(*chosen)) {
                RavloPatch& patch = records[*chosen];
                if (SyncMembers::isSet(patch.modified) && !(patch.modified > timeFirst)) {
                    patch.modified = std::nextafter(patch.modified, std::numeric_limits<double>::infinity());
                }
            }
        }
    }
    // A default patch the merge deleted gives way to the other copy's, if that one is kept.
    if (!(chosen && kept.contains(*chosen))) {
        const std::optional<PatchId> other = chosen == defaultFirst ? defaultSecond : defaultFirst;
        chosen = other && kept.contains(*other) ? other : std::nullopt;
    }
    result.merged.defaultPatch = chosen;

    for (const PatchId id : order.contested) {
        // Both moved it elsewhere and the order of the copies decided: as for a field.
        const RavloPatch* a = first.find(id);
        const RavloPatch* b = second.find(id);
        RavloPatch& patch = records[id];
        if (a && b && !(a->modified < b->modified) && !(b->modified < a->modified) &&
            SyncMembers::isSet(patch.modified) && !(patch.modified > std::max(a->modified, b->modified))) {
            patch.modified = std::nextafter(patch.modified, std::numeric_limits<double>::infinity());
        }
    }
    merged.patches.reserve(order.order.size());
    for (const PatchId id : order.order) {
        merged.patches.append(std::move(records[id]));
    }
    if (merged.patches.isEmpty()) {
        // An empty library keeps its placeholder, if a copy had one.
        for (const Copy* copy : {&first, &second}) {
            if (copy->document.count() == 0 && !copy->document.patches.isEmpty()) {
                merged.patches.append(copy->document.patches.constFirst());
                break;
            }
        }
    }

    // The deletes of both, but none of a patch kept, oldest first (as they were made, mostly).
    {
        DeletedPatches deletes;
        for (const Copy* copy : {&first, &second}) {
            for (const DeletedPatch& entry : copy->document.deleted.list()) {
                if (!kept.contains(entry.id)) {
                    deletes.record(entry.id, entry.time);
                }
            }
        }
        QList<DeletedPatch> list = deletes.list();
        std::sort(list.begin(), list.end(), [](const DeletedPatch& x, const DeletedPatch& y) {
            return x.time < y.time || (x.time == y.time && x.id < y.id);
        });
        merged.deleted = DeletedPatches(list);
    }

    // Members of newer programs at the top level: a change of one copy is taken; of both, the
    // first copy's value wins (the document carries no time for them).
    {
        QList<QByteArray> keys;
        for (const LibraryDocument* document : {&first.document, &second.document, base}) {
            if (document) {
                for (const UnknownMember& member : document->extra.members()) {
                    keys.append(member.key);
                }
            }
        }
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        for (const QByteArray& key : keys) {
            if (key == CollectionsJson::kMember && mergeCollections(base, first.document, second.document,
                                                                    kept, merged.extra, report, firstSide)) {
                continue;
            }
            const QByteArray* a = first.document.extra.find(key);
            const QByteArray* b = second.document.extra.find(key);
            const QByteArray* was = base ? base->extra.find(key) : nullptr;
            const QByteArray* value = a;
            if (!sameValue(a, b)) {
                if (base && sameValue(was, a)) {
                    value = b;
                } else if (!(base && sameValue(was, b))) {
                    report.conflicts.append(LibraryMergeConflict{
                        LibraryMergeConflict::Kind::field, std::nullopt, QString(), QString::fromUtf8(key),
                        textOf(b), textOf(a), sideOf(Winner::second, firstSide)});
                }
            }
            if (value) {
                merged.extra.set(key, *value);
            }
        }
    }

    reportAgainstOurs(merged, oursCopy, kept, report);
    return result;
}
