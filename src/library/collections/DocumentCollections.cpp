// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/collections/DocumentCollections.h"

#include "library/collections/CollectionsJson.h"

#include <nlohmann/json.hpp>

namespace DocumentCollections {

namespace {

// Moves the collections and the record of deleted ones between a PatchCollections value and two
// separate JSON members of the document. The two are read apart and fail differently: unreadable
// collections make the whole read fail, while an unreadable delete record counts as no deletes.
DeletedPatches deletedOf(const UnknownMembers& members)
{
    const QByteArray* text = members.find(QByteArray(CollectionsJson::kDeletedMember));
    if (!text) {
        return {};
    }
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value to be tested for.
    const nlohmann::json value =
        nlohmann::json::parse(text->constData(), text->constData() + text->size(), nullptr, false);
    return value.is_discarded() ? DeletedPatches() : CollectionsJson::readDeleted(value);
}

} // namespace

std::optional<PatchCollections> of(const UnknownMembers& members)
{
    const QByteArray* text = members.find(QByteArray(CollectionsJson::kMember));
    if (!text) {
        // Deletes are still read here, because the record can outlast the last collection.
        return PatchCollections({}, deletedOf(members));
    }
    const nlohmann::json value =
        nlohmann::json::parse(text->constData(), text->constData() + text->size(), nullptr, false);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    const std::optional<PatchCollections> read = CollectionsJson::read(value);
    if (!read) {
        return std::nullopt;
    }
    return PatchCollections(read->list(), deletedOf(members));
}

void put(UnknownMembers& members, const PatchCollections& collections)
{
    // The text stays empty when there is nothing to write, which is how the member gets removed.
    QByteArray text;
    if (!collections.isEmpty()) {
        CollectionsJson::write(collections, text);
    }
    members.set(QByteArray(CollectionsJson::kMember), text);
    QByteArray deleted;
    if (!collections.deleted().isEmpty()) {
        CollectionsJson::writeDeleted(collections.deleted(), deleted);
    }
    members.set(QByteArray(CollectionsJson::kDeletedMember), deleted);
}

} // namespace DocumentCollections
