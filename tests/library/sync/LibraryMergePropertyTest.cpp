// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random changes on two copies of one library, merged: the same library whichever copy is ours,
// nothing changed by merging the result again, and nothing lost but what a delete took.
#include "library/collections/DocumentCollections.h"
#include "library/sync/LibraryMerge.h"

#include <QSet>
#include <gtest/gtest.h>
#include <random>

namespace {

class CopyEditor
{
public:
    CopyEditor(LibraryDocument& document, std::mt19937& random, double& clock, PatchId& nextId)
        : m_document(document), m_random(random), m_clock(clock), m_nextId(nextId)
    {}

    bool moved() const { return m_moved; }

    void randomChange()
    {
        if (pick(3) == 0) {
            collectionChange();
            return;
        }
        const int kind = pick(10);
        if (m_document.patches.isEmpty() || kind == 0) {
            add();
            return;
        }
        const qsizetype at = pick(m_document.patches.size());
        RavloPatch& patch = m_document.patches[at];
        switch (kind) {
        case 1:
            patch.name = QStringLiteral("N%1").arg(pick(4));
            break;
        case 2:
            patch.comment = QStringLiteral("C%1").arg(pick(4));
            break;
        case 3:
            patch.guitar = !patch.guitar;
            break;
        case 4:
            patch.extra.set("colour", pick(2) == 0 ? QByteArray() : QByteArray::number(pick(3)));
            break;
        case 5:
            m_document.defaultPatch = patch.id;
            break;
        case 6: {
            const double when = tick();
            m_document.deleted.record(patch.id, when);
            // As the library does: a deleted patch leaves every collection.
            PatchCollections collections = this->collections();
            collections.removePatchesEverywhere({patch.id}, when);
            DocumentCollections::put(m_document.extra, collections);
            m_document.patches.removeAt(at);
            return;
        }
        case 7:
        case 8:
            m_document.patches.move(at, pick(m_document.patches.size()));
            m_moved = true;
            return;
        default:
            add();
            return;
        }
        patch.modified = std::max(tick(), patch.modified);
    }

private:
    PatchCollections collections() const { return *DocumentCollections::of(m_document.extra); }

    // A change of the collections as the window makes them: a new one (names from a small set, so
    // both copies often make one of the same name), a rename, a delete, members added (perhaps a
    // patch already there), taken out or moved.
    void collectionChange()
    {
        PatchCollections collections = this->collections();
        const double when = tick();
        const int kind = pick(6);
        if (collections.isEmpty() || kind == 0) {
            // Ids from the copy's own range, so that a round runs the same every time.
            QList<PatchCollection> list = collections.list();
            list.append(PatchCollection{static_cast<quint64>(m_nextId++) + 20000,
                                        collections.freeName(QStringLiteral("K%1").arg(pick(3))),
                                        {},
                                        when});
            collections = PatchCollections(list, collections.deleted());
        } else {
            const PatchCollection& c = collections.list().at(pick(collections.size()));
            const quint64 id = c.id;
            const qsizetype size = c.patches.size();
            switch (kind) {
            case 1:
                collections.rename(id, collections.freeName(QStringLiteral("R%1").arg(pick(3))), when);
                break;
            case 2:
                collections.remove(id, when);
                break;
            case 3:
            case 4:
                if (!m_document.patches.isEmpty()) {
                    collections.insertPatches(id, {m_document.patches.at(pick(m_document.patches.size())).id},
                                              pick(size + 1), when);
                }
                break;
            default:
                if (size > 0 && pick(2) == 0) {
                    collections.removeAt(id, {pick(size)}, when);
                } else if (size > 1) {
                    collections.move(id, {pick(size)}, pick(size + 1), when);
                    m_moved = true;
                }
                break;
            }
        }
        DocumentCollections::put(m_document.extra, collections);
    }

    qsizetype pick(qsizetype n) { return std::uniform_int_distribution<qsizetype>(0, n - 1)(m_random); }
    // Coarse times, so that two copies often change a record at the same moment.
    double tick() { return m_clock += static_cast<double>(pick(2)); }

    void add()
    {
        RavloPatch patch;
        // Now and then the same patch (same id) is added on both sides.
        patch.id = pick(4) == 0 ? 1000 + static_cast<PatchId>(pick(3)) : m_nextId++;
        for (const RavloPatch& p : m_document.patches) {
            if (p.id == patch.id) {
                return;
            }
        }
        patch.name = QStringLiteral("New%1").arg(patch.id);
        patch.date = static_cast<double>(patch.id);
        patch.modified = tick();
        m_document.deleted.forget(std::initializer_list<PatchId>{patch.id});
        m_document.patches.insert(pick(m_document.patches.size() + 1), patch);
    }

    LibraryDocument& m_document;
    std::mt19937& m_random;
    double& m_clock;
    PatchId& m_nextId;
    bool m_moved = false;
};

LibraryDocument randomBase(std::mt19937& random, PatchId& nextId)
{
    LibraryDocument base;
    const int size = std::uniform_int_distribution<int>(0, 12)(random);
    for (int i = 0; i < size; ++i) {
        RavloPatch patch;
        patch.id = nextId++;
        patch.name = QStringLiteral("P%1").arg(patch.id);
        patch.modified = i % 3 == 0 ? SyncMembers::kNever : 1.0;
        base.patches.append(patch);
    }
    if (size > 0) {
        base.defaultPatch = base.patches.front().id;
    }
    QList<PatchCollection> collections;
    for (int i = std::uniform_int_distribution<int>(0, 3)(random); i > 0; --i) {
        PatchCollection c{static_cast<quint64>(9000 + i), QStringLiteral("B%1").arg(i), {}, 1.0};
        for (int n = std::uniform_int_distribution<int>(0, 4)(random); n > 0 && size > 0; --n) {
            c.patches.append(base.patches.at(std::uniform_int_distribution<int>(0, size - 1)(random)).id);
        }
        collections.append(c);
    }
    DocumentCollections::put(base.extra, PatchCollections(collections));
    return base;
}

const RavloPatch* find(const LibraryDocument& document, PatchId id)
{
    for (const RavloPatch& patch : document.patches) {
        if (patch.id == id) {
            return &patch;
        }
    }
    return nullptr;
}

std::string textOf(const LibraryDocument& document)
{
    return document.toJsonText().toStdString();
}

// The records' values by id, the deletes, the default patch and the other members: the document
// without its order (and its times of change, unless `withTimes`).
// Whether a collection of the document holds a patch more than once.
bool repeatsMembers(const LibraryDocument& document)
{
    const PatchCollections collections = DocumentCollections::of(document.extra).value_or(PatchCollections());
    for (const PatchCollection& c : collections.list()) {
        if (QSet<PatchId>(c.patches.cbegin(), c.patches.cend()).size() != c.patches.size()) {
            return true;
        }
    }
    return false;
}

// The document with each collection's members in the order of their ids, and no times of change
// of collections. Where a patch stands more than once in a collection and the copies moved it, the
// places of the same patch cannot be told apart, and a merge again may settle the repeated places
// in another order (and mark the collection changed): the members stay, their order is not
// compared.
LibraryDocument withSortedMembers(const LibraryDocument& document)
{
    LibraryDocument sorted = document;
    QList<PatchCollection> list = DocumentCollections::of(document.extra).value_or(PatchCollections()).list();
    for (PatchCollection& c : list) {
        std::sort(c.patches.begin(), c.patches.end());
        c.modified = 0;
    }
    DocumentCollections::put(sorted.extra,
                             PatchCollections(list, DocumentCollections::of(document.extra)->deleted()));
    return sorted;
}

std::string sortedValues(const LibraryDocument& document, bool withTimes)
{
    LibraryDocument values = document;
    std::sort(values.patches.begin(), values.patches.end(),
              [](const RavloPatch& x, const RavloPatch& y) { return x.id < y.id; });
    QList<DeletedPatch> deleted = values.deleted.list();
    if (!withTimes) {
        for (RavloPatch& patch : values.patches) {
            patch.modified = 0;
        }
        for (DeletedPatch& entry : deleted) {
            entry.time = 0;
        }
    }
    std::sort(deleted.begin(), deleted.end(),
              [](const DeletedPatch& x, const DeletedPatch& y) { return x.id < y.id; });
    values.deleted = DeletedPatches(deleted);
    return textOf(values);
}

// A collection of either copy is kept unless a delete record of one of them covers it (no copy
// changed it after the delete); its members held by both copies stay, as far as the library keeps
// their patches; members name kept patches only; names stay unique; a delete record names no kept
// collection.
void checkCollections(const LibraryDocument* base, const LibraryDocument& a, const LibraryDocument& b,
                      const LibraryDocument& merged, const std::string& where)
{
    const auto of = [&](const LibraryDocument& document) {
        const auto read = DocumentCollections::of(document.extra);
        EXPECT_TRUE(read.has_value()) << where;
        return read.value_or(PatchCollections());
    };
    const PatchCollections ca = of(a);
    const PatchCollections cb = of(b);
    const PatchCollections result = of(merged);
    QSet<QString> names;
    for (const PatchCollection& c : result.list()) {
        ASSERT_FALSE(names.contains(PatchCollections::nameKey(c.name)))
            << where << ": two collections named " << c.name.toStdString();
        names.insert(PatchCollections::nameKey(c.name));
        ASSERT_FALSE(result.deleted().find(c.id).has_value()) << where;
        for (PatchId id : c.patches) {
            ASSERT_TRUE(find(merged, id)) << where << ": collection member " << id << " is no patch";
        }
    }
    for (const PatchCollections* copy : {&ca, &cb}) {
        for (const PatchCollection& c : copy->list()) {
            const PatchCollection* kept = result.find(c.id);
            if (!kept) {
                const double deleted = std::max(ca.deleted().find(c.id).value_or(SyncMembers::kNever),
                                                cb.deleted().find(c.id).value_or(SyncMembers::kNever));
                ASSERT_LE(c.modified, deleted)
                    << where << ": collection " << c.id << " lost without a delete";
                continue;
            }
            ASSERT_GE(kept->modified, c.modified) << where;
            const PatchCollection* other = (copy == &ca ? cb : ca).find(c.id);
            if (!other) {
                continue;
            }
            for (PatchId id : c.patches) {
                if (find(merged, id)) {
                    ASSERT_GE(kept->patches.count(id),
                              std::min(c.patches.count(id), other->patches.count(id)))
                        << where << ": member " << id << " of both copies lost";
                }
            }
        }
    }
    // A patch that a copy put into a collection after the other deleted it is kept.
    const std::optional<PatchCollections> was = base ? DocumentCollections::of(base->extra) : std::nullopt;
    for (const auto& [copy, collections] : {std::pair{&a, &ca}, std::pair{&b, &cb}}) {
        for (const PatchCollection& c : collections->list()) {
            const PatchCollection* before = was ? was->find(c.id) : nullptr;
            for (PatchId id : c.patches) {
                const std::optional<double> deleted = (copy == &a ? b : a).deleted.find(id);
                if (deleted && c.modified > *deleted && !(before && before->patches.contains(id))) {
                    ASSERT_TRUE(find(merged, id))
                        << where << ": patch " << id << " added to a collection after its delete is lost";
                }
            }
        }
    }
}

bool sameValues(const RavloPatch& a, const RavloPatch& b)
{
    return a == b && a.extra == b.extra;
}

} // namespace

TEST(LibraryMergeProperty, RandomChangesOnTwoCopiesMergeTheSameBothWaysAndLoseNothingUndeleted)
{
    std::mt19937 random(20270103);
    for (int round = 0; round < 3000; ++round) {
        PatchId nextId = 1;
        const LibraryDocument base = randomBase(random, nextId);
        LibraryDocument a = base;
        LibraryDocument b = base;
        double clockA = 2;
        double clockB = 2;
        PatchId nextA = 100;
        PatchId nextB = 500;
        CopyEditor editA(a, random, clockA, nextA);
        CopyEditor editB(b, random, clockB, nextB);
        const int changes = std::uniform_int_distribution<int>(0, 8)(random);
        for (int i = 0; i < changes; ++i) {
            editA.randomChange();
            editB.randomChange();
        }
        const bool withBase = round % 4 != 0;
        const LibraryDocument* over = withBase ? &base : nullptr;
        const std::string where = "round " + std::to_string(round) + (withBase ? "" : " without base");

        const LibraryMerge::Result ab = LibraryMerge::merge(over, a, b);
        const LibraryMerge::Result ba = LibraryMerge::merge(over, b, a);
        const std::string merged = textOf(ab.merged);
        ASSERT_EQ(merged, textOf(ba.merged)) << where;
        ASSERT_EQ(ab.report.conflicts.size(), ba.report.conflicts.size()) << where;

        // Merging again changes nothing: the result with itself, or with either copy over the same
        // base, gives the same patches, values, deletes and default patch. The order and the times
        // too, unless both copies moved patches: moves of both can leave several orders that keep
        // the most of each, and a merge again may settle on another one of them (and mark the
        // patches it placed). Without a base a merge again is a first meeting again, where the
        // order both share is found anew.
        ASSERT_EQ(textOf(LibraryMerge::merge(&ab.merged, ab.merged, ab.merged).merged), merged) << where;
        const bool exact = withBase && !(editA.moved() && editB.moved());
        const bool repeats = repeatsMembers(base) || repeatsMembers(a) || repeatsMembers(b);
        const auto comparable = [repeats](const LibraryDocument& document) {
            return repeats ? withSortedMembers(document) : document;
        };
        for (const LibraryDocument* copy : {&a, &b}) {
            const LibraryMerge::Result again = LibraryMerge::merge(over, ab.merged, *copy);
            ASSERT_EQ(sortedValues(comparable(again.merged), exact),
                      sortedValues(comparable(ab.merged), exact))
                << where << "\nbase " << textOf(base) << "a " << textOf(a) << "b " << textOf(b);
            if (exact) {
                ASSERT_EQ(textOf(comparable(again.merged)), textOf(comparable(ab.merged)))
                    << where << "\nbase " << textOf(base) << "a " << textOf(a) << "b " << textOf(b);
                ASSERT_FALSE(again.report.tookIn()) << where;
            }
        }

        // Nothing lost: a patch of either copy is kept unless a delete covers it, that is, no copy
        // holding it changed it after the delete; every kept value comes from one of the copies.
        QSet<PatchId> seen;
        for (const LibraryDocument* copy : {&a, &b}) {
            for (const RavloPatch& patch : copy->patches) {
                seen.insert(patch.id);
                const RavloPatch* kept = find(ab.merged, patch.id);
                if (kept) {
                    ASSERT_GE(kept->modified, patch.modified) << where;
                    continue;
                }
                const std::optional<double> deletedA = a.deleted.find(patch.id);
                const std::optional<double> deletedB = b.deleted.find(patch.id);
                const double deleted =
                    std::max(deletedA.value_or(SyncMembers::kNever), deletedB.value_or(SyncMembers::kNever));
                ASSERT_TRUE(deletedA || deletedB)
                    << where << ": patch " << patch.id << " lost without a delete";
                ASSERT_LE(patch.modified, deleted)
                    << where << ": patch " << patch.id << " changed after its delete";
            }
        }
        for (const RavloPatch& patch : ab.merged.patches) {
            ASSERT_TRUE(seen.contains(patch.id)) << where;
            ASSERT_FALSE(ab.merged.deleted.find(patch.id).has_value()) << where;
            const RavloPatch* inA = find(a, patch.id);
            const RavloPatch* inB = find(b, patch.id);
            // Each field from one copy or the other.
            for (const auto& [value, fromA, fromB] :
                 {std::tuple{patch.name, inA ? inA->name : QString(), inB ? inB->name : QString()},
                  std::tuple{patch.comment, inA ? inA->comment : QString(),
                             inB ? inB->comment : QString()}}) {
                ASSERT_TRUE((inA && value == fromA) || (inB && value == fromB)) << where;
            }
            // A one-sided change is taken: a field that one copy left as the base had it shows the
            // other copy's value.
            if (const RavloPatch* was = withBase ? find(base, patch.id) : nullptr; was && inA && inB) {
                if (inA->name == was->name) {
                    ASSERT_EQ(patch.name, inB->name) << where;
                }
                if (inB->comment == was->comment) {
                    ASSERT_EQ(patch.comment, inA->comment) << where;
                }
            }
            if (inA && inB && sameValues(*inA, *inB)) {
                ASSERT_TRUE(sameValues(patch, *inA)) << where;
            }
        }
        if (ab.merged.defaultPatch) {
            ASSERT_TRUE(find(ab.merged, *ab.merged.defaultPatch)) << where;
        }
        checkCollections(withBase ? &base : nullptr, a, b, ab.merged, where);
    }
}
