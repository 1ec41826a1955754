// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/collections/PatchCollections.h"

#include <QSet>
#include <algorithm>

// Holds the collections as a list with a record of deleted ids beside it, and carries out the
// edits on both. An edit checks its arguments before it writes, then stamps the collection with
// the caller's time, or for a delete puts that time in the record; a refused edit leaves times
// alone. The constructor takes both parts as given and checks neither ids nor names, so unique
// names rest on add and rename, which compare them through nameKey.
PatchCollections::PatchCollections(QList<PatchCollection> collections, DeletedPatches deleted)
    : m_collections(std::move(collections)), m_deleted(std::move(deleted))
{}

// The pointer leads into the list itself, so it must not be kept across a change to the
// collections.
const PatchCollection* PatchCollections::find(quint64 id) const
{
    for (const PatchCollection& collection : m_collections) {
        if (collection.id == id) {
            return &collection;
        }
    }
    return nullptr;
}

PatchCollection* PatchCollections::findMutable(quint64 id)
{
    // Non-const access, so a list shared with a copy (an undo step's) is detached before the write.
    for (PatchCollection& collection : m_collections) {
        if (collection.id == id) {
            return &collection;
        }
    }
    return nullptr;
}

const PatchCollection* PatchCollections::findByName(const QString& name) const
{
    const QString key = nameKey(name);
    // A blank name matches nothing, even if the list was built with a blank-named collection.
    if (key.isEmpty()) {
        return nullptr;
    }
    for (const PatchCollection& collection : m_collections) {
        if (nameKey(collection.name) == key) {
            return &collection;
        }
    }
    return nullptr;
}

QString PatchCollections::cleanName(const QString& name)
{
    return name.simplified();
}

// "  Live   Set " and "live set" both give "live set".
QString PatchCollections::nameKey(const QString& name)
{
    return cleanName(name).toCaseFolded();
}

// A blank base comes back empty, which add then refuses. The loop ends because the list is finite
// and each number gives another name.
QString PatchCollections::freeName(const QString& base) const
{
    const QString clean = cleanName(base);
    if (!findByName(clean)) {
        return clean;
    }
    for (int n = 2;; ++n) {
        const QString candidate = clean + QLatin1Char(' ') + QString::number(n);
        if (!findByName(candidate)) {
            return candidate;
        }
    }
}

bool PatchCollections::add(const QString& name, double when, quint64* id)
{
    const QString clean = cleanName(name);
    if (clean.isEmpty() || findByName(clean)) {
        return false;
    }
    PatchCollection collection;
    // Ids in the delete record are passed over too, since a new collection under one of them would
    // look like the deleted one to a later merge.
    do {
        collection.id = randomPatchId();
    } while (collection.id == 0 || find(collection.id) || m_deleted.find(collection.id));
    collection.name = clean;
    collection.modified = when;
    m_collections.append(collection);
    if (id) {
        *id = collection.id;
    }
    return true;
}

bool PatchCollections::rename(quint64 id, const QString& name, double when)
{
    PatchCollection* collection = findMutable(id);
    const QString clean = cleanName(name);
    // The comparison is exact, so a change of case alone goes on, while a name differing only in
    // spare white space is refused as no change.
    if (!collection || clean.isEmpty() || clean == collection->name) {
        return false;
    }
    // Another collection may not hold the name; the collection itself may change its case.
    const PatchCollection* holder = findByName(clean);
    if (holder && holder->id != id) {
        return false;
    }
    collection->name = clean;
    collection->modified = when;
    return true;
}

bool PatchCollections::remove(quint64 id, double when)
{
    const auto it = std::find_if(m_collections.begin(), m_collections.end(),
                                 [id](const PatchCollection& collection) { return collection.id == id; });
    if (it == m_collections.end()) {
        return false;
    }
    m_collections.erase(it);
    // Recorded only once the collection was found, so an unknown id leaves no trace of a delete.
    m_deleted.record(id, when);
    return true;
}

bool PatchCollections::insertPatches(quint64 id, const QList<PatchId>& patches, qsizetype at, double when)
{
    PatchCollection* collection = findMutable(id);
    if (!collection || patches.isEmpty()) {
        return false;
    }
    if (at < 0 || at > collection->patches.size()) {
        at = collection->patches.size();
    }
    // Element by element: appending an empty QList hands memcpy a null pointer.
    QList<PatchId> members;
    members.reserve(collection->patches.size() + patches.size());
    for (qsizetype i = 0; i < at; ++i) {
        members.append(collection->patches.at(i));
    }
    for (PatchId id : patches) {
        members.append(id);
    }
    for (qsizetype i = at; i < collection->patches.size(); ++i) {
        members.append(collection->patches.at(i));
    }
    collection->patches = std::move(members);
    collection->modified = when;
    return true;
}

namespace {

// Sorted positions without repeats, or nothing when one is out of range.
std::optional<QList<qsizetype>> validPositions(QList<qsizetype> positions, qsizetype size)
{
    // Sorting comes first because unique drops only neighbouring repeats, and it lets the two ends
    // stand for the range check. With size 4, {3, 1, 3} becomes {1, 3}; with size 3 it is refused
    // whole.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    if (positions.isEmpty() || positions.front() < 0 || positions.back() >= size) {
        return std::nullopt;
    }
    return positions;
}

} // namespace

bool PatchCollections::removeAt(quint64 id, const QList<qsizetype>& positions, double when)
{
    PatchCollection* collection = findMutable(id);
    if (!collection) {
        return false;
    }
    const auto valid = validPositions(positions, collection->patches.size());
    if (!valid) {
        return false;
    }
    // From the highest position down, so the lower ones still point at the right members: {1, 3}
    // of A B C D takes out D, then B, and leaves A C.
    for (auto it = valid->crbegin(); it != valid->crend(); ++it) {
        collection->patches.removeAt(*it);
    }
    collection->modified = when;
    return true;
}

// Splits the members into those moving and those staying, then puts the moving ones back as one
// block. `to` counts in the list before the move, so it is turned into a place among the staying:
// for A B C D with `from` {0, 2} and `to` 3, only B stays before position 3, insertAt is 1 and the
// result is B A C D.
bool PatchCollections::move(quint64 id, const QList<qsizetype>& from, qsizetype to, double when)
{
    PatchCollection* collection = findMutable(id);
    if (!collection || to < 0 || to > collection->patches.size()) {
        return false;
    }
    const auto valid = validPositions(from, collection->patches.size());
    if (!valid) {
        return false;
    }
    QList<PatchId> moving;
    QList<PatchId> staying;
    qsizetype insertAt = 0;
    qsizetype next = 0;
    for (qsizetype i = 0; i < collection->patches.size(); ++i) {
        // Taken before member i is sorted into either list, so insertAt counts only the staying
        // members ahead of `to`, even when the member at `to` is itself moving.
        if (i == to) {
            insertAt = staying.size();
        }
        if (next < valid->size() && valid->at(next) == i) {
            moving.append(collection->patches.at(i));
            ++next;
        } else {
            staying.append(collection->patches.at(i));
        }
    }
    // The loop never reaches i equal to the size, so a move to the end is set here.
    if (to == collection->patches.size()) {
        insertAt = staying.size();
    }
    QList<PatchId> result;
    result.reserve(collection->patches.size());
    for (qsizetype i = 0; i < staying.size(); ++i) {
        if (i == insertAt) {
            for (PatchId id : std::as_const(moving)) {
                result.append(id);
            }
        }
        result.append(staying.at(i));
    }
    // The loop above inserts only in front of a staying member; this covers the end, and the case
    // where every member moves and none stays.
    if (insertAt == staying.size()) {
        for (PatchId id : std::as_const(moving)) {
            result.append(id);
        }
    }
    // A move that gives the same order, such as position 1 to 2 in A B C, must not renew the time,
    // as a merge would take it for a later change.
    if (std::equal(result.cbegin(), result.cend(), collection->patches.cbegin(),
                   collection->patches.cend())) {
        return false;
    }
    collection->patches = std::move(result);
    collection->modified = when;
    return true;
}

bool PatchCollections::removePatchesEverywhere(const QList<PatchId>& patches, double when)
{
    if (patches.isEmpty()) {
        return false;
    }
    const QSet<PatchId> leaving(patches.cbegin(), patches.cend());
    bool changed = false;
    for (PatchCollection& collection : m_collections) {
        // Takes out every repeat of a patch, and only collections that lost a member get the new
        // time.
        const qsizetype removed =
            collection.patches.removeIf([&](PatchId id) { return leaving.contains(id); });
        if (removed > 0) {
            collection.modified = when;
            changed = true;
        }
    }
    return changed;
}

bool PatchCollections::replacePatches(const QHash<PatchId, PatchId>& replaced, double when)
{
    bool changed = false;
    for (PatchCollection& collection : m_collections) {
        bool touched = false;
        for (PatchId& member : collection.patches) {
            // Each member is looked up once and chains are not followed: with A to B and B to C,
            // the members A B become B C.
            const auto it = replaced.constFind(member);
            if (it != replaced.cend() && *it != member) {
                member = *it;
                touched = true;
            }
        }
        if (touched) {
            collection.modified = when;
            changed = true;
        }
    }
    return changed;
}

// A collection is listed once however often it repeats the patch. The pointers lead into this
// value's list and last only until it changes or goes away.
QList<const PatchCollection*> PatchCollections::holding(PatchId patch) const
{
    QList<const PatchCollection*> result;
    for (const PatchCollection& collection : m_collections) {
        if (collection.patches.contains(patch)) {
            result.append(&collection);
        }
    }
    return result;
}
