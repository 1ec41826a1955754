// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"
#include "library/collections/PatchCollection.h"
#include "library/sync/DeletedPatches.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// The player's collections, in the order the chooser lists them. A plain value: changing one is
// taking a copy, changing it and handing it back, so an undo step keeps the values before and
// after. Names are unique as the user sees them: case and runs of white space make no difference.
class PatchCollections
{
public:
    PatchCollections() = default;
    explicit PatchCollections(QList<PatchCollection> collections, DeletedPatches deleted = {});

    const QList<PatchCollection>& list() const { return m_collections; }
    qsizetype size() const { return m_collections.size(); }
    bool isEmpty() const { return m_collections.isEmpty(); }

    const PatchCollection* find(quint64 id) const;
    const PatchCollection* findByName(const QString& name) const;
    // The key two names share when the user would take them for the same name.
    static QString nameKey(const QString& name);
    // A name with its ends trimmed and inner runs of white space made one space; empty when the
    // name holds nothing but white space.
    static QString cleanName(const QString& name);
    // "New Collection", then "New Collection 2", ...: the first not taken.
    QString freeName(const QString& base) const;

    // Each returns false and changes nothing when it would change nothing or is not allowed
    // (unknown collection, a blank or taken name, positions out of range).
    // Adds an empty collection at the end under a fresh id, stored in `id` when given.
    bool add(const QString& name, double when, quint64* id = nullptr);
    bool rename(quint64 id, const QString& name, double when);
    // Remembers the delete (id and time), so that another copy of the library merged later does
    // not bring the collection back unless it changed it after the delete.
    bool remove(quint64 id, double when);
    // Inserts the ids before position `at` (-1 or past the end: at the end).
    bool insertPatches(quint64 id, const QList<PatchId>& patches, qsizetype at, double when);
    // Removes the members at these positions of the collection.
    bool removeAt(quint64 id, const QList<qsizetype>& positions, double when);
    // Moves the members at `from` so they stand before the member that stood at `to` (the size:
    // to the end), keeping their relative order.
    bool move(quint64 id, const QList<qsizetype>& from, qsizetype to, double when);

    // Takes these patches out of every collection (the patches left the library).
    bool removePatchesEverywhere(const QList<PatchId>& patches, double when);
    // Puts `kept` in place of every id of `replaced` in every collection (duplicates merged into
    // one patch). A collection that held both keeps each place.
    bool replacePatches(const QHash<PatchId, PatchId>& replaced, double when);

    // The collections deleted, by id and time of the delete (the ids are collection ids).
    const DeletedPatches& deleted() const { return m_deleted; }

    // The collections holding the patch, in list order.
    QList<const PatchCollection*> holding(PatchId patch) const;

    bool operator==(const PatchCollections&) const = default;

private:
    PatchCollection* findMutable(quint64 id);

    QList<PatchCollection> m_collections;
    DeletedPatches m_deleted;
};
