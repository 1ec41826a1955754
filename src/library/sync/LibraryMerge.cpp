// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/sync/LibraryMerge.h"

#include "library/collections/CollectionsJson.h"
#include "library/collections/CollectionsMerge.h"
#include "library/collections/DocumentCollections.h"
#include "library/sync/ListOrderMerge.h"

#include <QHash>
#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

// Every id of the copies numbered once, so that the rest of the merge looks ids up by index.
class Ids
{
public:
    explicit Ids(qsizetype expected)
    {
        m_slots.reserve(expected);
        m_ids.reserve(static_cast<size_t>(expected));
    }

    // The number of the id, a new one for an id not seen yet. `guess`: the number it likely has
    // (the copies mostly hold the same patches in the same order), tried before the table.
    int add(PatchId id, int guess)
    {
        if (guess >= 0 && guess < size() && m_ids[static_cast<size_t>(guess)] == id) {
            return guess;
        }
        const auto it = m_slots.constFind(id);
        if (it != m_slots.constEnd()) {
            return it.value();
        }
        const int slot = size();
        m_slots.insert(id, slot);
        m_ids.push_back(id);
        return slot;
    }
    std::optional<int> find(PatchId id) const
    {
        const auto it = m_slots.constFind(id);
        return it == m_slots.constEnd() ? std::nullopt : std::optional<int>(it.value());
    }
    PatchId at(int slot) const { return m_ids[static_cast<size_t>(slot)]; }
    int size() const { return static_cast<int>(m_ids.size()); }

private:
    QHash<PatchId, int> m_slots;
    std::vector<PatchId> m_ids;
};

// One copy as the merge looks at it: its real patches (the placeholder of an empty library aside),
// the first of each id, by number.
struct Copy
{
    const LibraryDocument& document;
    std::vector<int> order; // the numbers of its patches, in its order
    std::vector<int> at;    // number -> position in the document, -1 when it has none

    Copy(const LibraryDocument& doc, Ids& ids) : document(doc)
    {
        order.reserve(static_cast<size_t>(doc.patches.size()));
        int guess = 0;
        for (qsizetype i = 0; i < doc.patches.size(); ++i) {
            const RavloPatch& patch = doc.patches.at(i);
            if (patch.empty) {
                continue;
            }
            const int slot = ids.add(patch.id, guess);
            guess = slot + 1;
            if (static_cast<size_t>(slot) >= at.size()) {
                at.resize(std::max(static_cast<size_t>(ids.size()), at.size() * 2), -1);
            }
            // The first of an id only.
            if (at[static_cast<size_t>(slot)] < 0) {
                at[static_cast<size_t>(slot)] = static_cast<int>(i);
                order.push_back(slot);
            }
        }
    }

    // Once every copy is numbered.
    void finish(int count) { at.resize(static_cast<size_t>(count), -1); }

    const RavloPatch* find(int slot) const
    {
        const int position = at[static_cast<size_t>(slot)];
        return position < 0 ? nullptr : &document.patches.at(position);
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
            firstWins ? other(m_firstSide) : m_firstSide, firstWins ? m_second.modified : m_first.modified,
            std::nullopt});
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
                      const LibraryDocument& second, const std::function<bool(PatchId)>& kept,
                      UnknownMembers& merged, LibraryMergeReport& report, MergeSide firstSide)
{
    const std::optional<PatchCollections> a = DocumentCollections::of(first.extra);
    const std::optional<PatchCollections> b = DocumentCollections::of(second.extra);
    const std::optional<PatchCollections> was =
        base ? DocumentCollections::of(base->extra) : PatchCollections();
    if (!a || !b || !was) {
        return false;
    }
    const CollectionsMerge::Result result = CollectionsMerge::merge(base ? &*was : nullptr, *a, *b, kept);
    for (const CollectionsMerge::Lost& lost : result.lost) {
        report.conflicts.append(LibraryMergeConflict{
            LibraryMergeConflict::Kind::collection, std::nullopt, lost.name, lost.field, lost.losingValue,
            lost.winningValue, lost.ofSecond ? sideOf(Winner::second, firstSide) : firstSide, lost.losingTime,
            lost.collection});
    }
    DocumentCollections::put(merged, result.merged);
    return true;
}

// When the copy chose its default patch, as far as the document tells: the time of that patch's
// last change (choosing it marks it changed).
double chosenAt(const Copy& copy, const Ids& ids, std::optional<PatchId> id)
{
    const std::optional<int> slot = id ? ids.find(*id) : std::nullopt;
    const RavloPatch* patch = slot ? copy.find(*slot) : nullptr;
    return patch ? patch->modified : SyncMembers::kNever;
}

// `source[number]`: the copy's record the merged one is, if it is one unchanged.
void reportAgainstOurs(const LibraryDocument& merged, const std::vector<int>& order, const Copy& ours,
                       const std::vector<char>& kept, const std::vector<const RavloPatch*>& source,
                       LibraryMergeReport& report)
{
    std::vector<int> oursKept;
    oursKept.reserve(ours.order.size());
    for (const int slot : ours.order) {
        if (kept[static_cast<size_t>(slot)]) {
            oursKept.push_back(slot);
        } else {
            ++report.deleted;
        }
    }
    std::vector<int> mergedKnown;
    mergedKnown.reserve(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const RavloPatch* before = ours.find(order[i]);
        if (!before) {
            ++report.added;
            continue;
        }
        mergedKnown.push_back(order[i]);
        if (source[static_cast<size_t>(order[i])] == before) {
            continue; // ours' own record, unchanged
        }
        const RavloPatch& patch = merged.patches.at(static_cast<qsizetype>(i));
        const bool renamed = before->name != patch.name;
        const bool commented = before->comment != patch.comment;
        report.renamed += renamed ? 1 : 0;
        report.commented += commented ? 1 : 0;
        const bool otherwise = before->version != patch.version || before->date != patch.date ||
                               before->hasUserIR != patch.hasUserIR || before->guitar != patch.guitar ||
                               before->bass != patch.bass || before->clean != patch.clean ||
                               before->crunch != patch.crunch || before->drive != patch.drive ||
                               before->higain != patch.higain || before->rythm != patch.rythm ||
                               before->solo != patch.solo || !(before->extra == patch.extra);
        report.changed += otherwise ? 1 : 0;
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
    Ids ids(std::max(ours.patches.size(), theirs.patches.size()) + 64);
    // The base first: the others mostly follow its numbers.
    std::optional<Copy> baseCopy = base ? std::optional<Copy>(std::in_place, *base, ids) : std::nullopt;
    Copy first(swapped ? theirs : ours, ids);
    Copy second(swapped ? ours : theirs, ids);
    const int count = ids.size();
    for (Copy* copy : {&first, &second}) {
        copy->finish(count);
    }
    if (baseCopy) {
        baseCopy->finish(count);
    }
    const Copy& oursCopy = swapped ? second : first;
    const Copy& theirsCopy = swapped ? first : second;

    // When each patch was deleted, if a copy remembers it.
    std::vector<double> deletedAt(static_cast<size_t>(count), std::numeric_limits<double>::quiet_NaN());
    for (const Copy* copy : {&first, &second}) {
        for (const DeletedPatch& entry : copy->document.deleted.list()) {
            if (const std::optional<int> slot = ids.find(entry.id)) {
                double& at = deletedAt[static_cast<size_t>(*slot)];
                at = std::isnan(at) ? entry.time : std::max(at, entry.time);
            }
        }
    }
    const auto deletedTime = [&](int slot) {
        const double at = deletedAt[static_cast<size_t>(slot)];
        return std::isnan(at) ? std::nullopt : std::optional<double>(at);
    };

    // When each copy last put a patch into one of its collections: a patch deleted in one copy and
    // added to a collection in the other after the delete comes back, as after any other change.
    QHash<PatchId, double> addedFirst;
    QHash<PatchId, double> addedSecond;
    if (!first.document.deleted.isEmpty() || !second.document.deleted.isEmpty()) {
        const std::optional<PatchCollections> was =
            base ? DocumentCollections::of(base->extra) : std::optional<PatchCollections>();
        if (const auto collections = DocumentCollections::of(first.document.extra)) {
            addedFirst = CollectionsMerge::patchesAdded(was ? &*was : nullptr, *collections);
        }
        if (const auto collections = DocumentCollections::of(second.document.extra)) {
            addedSecond = CollectionsMerge::patchesAdded(was ? &*was : nullptr, *collections);
        }
    }

    Result result;
    LibraryMergeReport& report = result.report;
    // Each kept patch is a record of one of the copies, or one made here (index into `made`).
    std::vector<const RavloPatch*> source(static_cast<size_t>(count), nullptr);
    std::vector<int> madeAt(static_cast<size_t>(count), -1);
    std::vector<RavloPatch> made;
    std::vector<char> kept(static_cast<size_t>(count), 0);
    std::vector<char> placedBySecond(static_cast<size_t>(count), 0);
    const auto keepMade = [&](int slot, RavloPatch&& patch) {
        madeAt[static_cast<size_t>(slot)] = static_cast<int>(made.size());
        made.push_back(std::move(patch));
    };
    // A kept patch to change (a time made newer): made here if it was a copy's record.
    const auto editable = [&](int slot) -> RavloPatch& {
        if (madeAt[static_cast<size_t>(slot)] < 0) {
            keepMade(slot, RavloPatch(*source[static_cast<size_t>(slot)]));
        }
        return made[static_cast<size_t>(madeAt[static_cast<size_t>(slot)])];
    };

    const auto decide = [&](int slot) {
        const RavloPatch* a = first.find(slot);
        const RavloPatch* b = second.find(slot);
        const RavloPatch* was = baseCopy ? baseCopy->find(slot) : nullptr;
        // A record older than the base's is a stale copy, not a change: every change makes a
        // record newer than the one it changed.
        if (was && a && a->modified < was->modified) {
            a = was;
        }
        if (was && b && b->modified < was->modified) {
            b = was;
        }
        const std::optional<double> deleted = deletedTime(slot);
        const RavloPatch* chosen = nullptr;
        std::optional<RavloPatch> merged;
        if (a && b) {
            if (identical(*a, *b)) {
                // The open copy's record, with its blocks.
                chosen = swapped ? b : a;
            } else {
                merged = RecordMerge(was, *a, *b, report.conflicts, firstSide).merged();
            }
            placedBySecond[static_cast<size_t>(slot)] = b->modified > a->modified ? 1 : 0;
        } else {
            const RavloPatch& only = a ? *a : *b;
            const double addedAt = (a ? addedFirst : addedSecond).value(only.id, SyncMembers::kNever);
            const bool addedAfterDelete = deleted && addedAt > *deleted;
            if (coveredBy(deleted, only) && !addedAfterDelete) {
                // Changed before the delete: the delete wins, and the change is reported.
                if (was && !identical(*was, only)) {
                    report.conflicts.append(LibraryMergeConflict{
                        LibraryMergeConflict::Kind::changeDeleted, ids.at(slot), only.name,
                        QStringLiteral("deleted"), textOf(only.name), QString(),
                        a ? firstSide : sideOf(Winner::second, firstSide), only.modified, std::nullopt});
                }
                return;
            }
            chosen = &only;
            if (addedAfterDelete && coveredBy(deleted, only)) {
                // Changed by that addition, so that a merge again with the deleting copy keeps it.
                merged = only;
                merged->modified = addedAt;
            }
        }
        if (coveredBy(deleted, merged ? *merged : *chosen)) {
            return;
        }
        kept[static_cast<size_t>(slot)] = 1;
        // The blocks of the open copy, where it has them, else those of the other.
        const RavloPatch* withBlocks = oursCopy.find(slot);
        if (!withBlocks || !withBlocks->patchData) {
            withBlocks = theirsCopy.find(slot);
        }
        const bool haveBlocks = withBlocks && withBlocks->patchData;
        if (!merged && (!haveBlocks || chosen->patchData)) {
            source[static_cast<size_t>(slot)] = chosen;
            return;
        }
        RavloPatch patch = merged ? std::move(*merged) : *chosen;
        if (haveBlocks) {
            patch.patchData = withBlocks->patchData;
            patch.userIRData = withBlocks->userIRData;
            patch.headerData = withBlocks->headerData;
        }
        keepMade(slot, std::move(patch));
    };
    for (const int slot : first.order) {
        decide(slot);
    }
    for (const int slot : second.order) {
        if (first.at[static_cast<size_t>(slot)] < 0) {
            decide(slot);
        }
    }
    const std::function<bool(std::optional<PatchId>)> isKeptId = [&](std::optional<PatchId> id) {
        const std::optional<int> slot = id ? ids.find(*id) : std::nullopt;
        return slot && kept[static_cast<size_t>(*slot)];
    };

    // The order.
    const ListOrderMerge::Result order = ListOrderMerge::merge(
        baseCopy ? &baseCopy->order : nullptr, first.order, second.order, count, kept, [&](int slot) {
            return placedBySecond[static_cast<size_t>(slot)] ? ListOrderMerge::Side::second
                                                             : ListOrderMerge::Side::first;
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
            const double timeFirst = chosenAt(first, ids, defaultFirst);
            const double timeSecond = chosenAt(second, ids, defaultSecond);
            const bool secondWins = timeSecond > timeFirst;
            chosen = secondWins ? defaultSecond : defaultFirst;
            const std::optional<PatchId> lost = secondWins ? defaultFirst : defaultSecond;
            const auto idText = [](std::optional<PatchId> id) {
                return id ? QString::number(*id) : QStringLiteral("null");
            };
            report.conflicts.append(LibraryMergeConflict{
                LibraryMergeConflict::Kind::field, std::nullopt, QString(), QStringLiteral("defaultPatch"),
                idText(lost), idText(chosen), sideOf(secondWins ? Winner::first : Winner::second, firstSide),
                secondWins ? timeFirst : timeSecond, std::nullopt});
            // Decided by the order of the copies alone: the chosen patch becomes newer than both.
            if (!(timeFirst < timeSecond) && !(timeSecond < timeFirst) && isKeptId(chosen)) {
                RavloPatch& patch = editable(*ids.find(*chosen));
                if (SyncMembers::isSet(patch.modified) && !(patch.modified > timeFirst)) {
                    patch.modified = std::nextafter(patch.modified, std::numeric_limits<double>::infinity());
                }
            }
        }
    }
    // A default patch the merge deleted gives way to the other copy's, if that one is kept.
    if (!isKeptId(chosen)) {
        const std::optional<PatchId> other = chosen == defaultFirst ? defaultSecond : defaultFirst;
        chosen = isKeptId(other) ? other : std::nullopt;
    }
    result.merged.defaultPatch = chosen;

    for (const int slot : order.contested) {
        // Both moved it elsewhere and the order of the copies decided: as for a field.
        const RavloPatch* a = first.find(slot);
        const RavloPatch* b = second.find(slot);
        if (a && b && !(a->modified < b->modified) && !(b->modified < a->modified)) {
            RavloPatch& patch = editable(slot);
            if (SyncMembers::isSet(patch.modified) &&
                !(patch.modified > std::max(a->modified, b->modified))) {
                patch.modified = std::nextafter(patch.modified, std::numeric_limits<double>::infinity());
            }
        }
    }
    merged.patches.reserve(static_cast<qsizetype>(order.order.size()));
    for (const int slot : order.order) {
        const int at = madeAt[static_cast<size_t>(slot)];
        if (at >= 0) {
            merged.patches.append(std::move(made[static_cast<size_t>(at)]));
        } else {
            merged.patches.append(*source[static_cast<size_t>(slot)]);
        }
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
                if (!isKeptId(entry.id)) {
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
        // Both members of the collections merge together, at the first of them.
        std::optional<bool> collectionsMerged;
        for (const QByteArray& key : keys) {
            if (key == CollectionsJson::kMember || key == CollectionsJson::kDeletedMember) {
                if (collectionsMerged.value_or(false)) {
                    continue;
                }
                if (!collectionsMerged) {
                    collectionsMerged = mergeCollections(
                        base, first.document, second.document,
                        [&isKeptId](PatchId id) { return isKeptId(id); }, merged.extra, report, firstSide);
                    if (*collectionsMerged) {
                        continue;
                    }
                }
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
                        textOf(b), textOf(a), sideOf(Winner::second, firstSide), SyncMembers::kNever,
                        std::nullopt});
                }
            }
            if (value) {
                merged.extra.set(key, *value);
            }
        }
    }

    reportAgainstOurs(merged, order.order, oursCopy, kept, source, report);
    return result;
}
