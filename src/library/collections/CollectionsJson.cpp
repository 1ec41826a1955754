// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/collections/CollectionsJson.h"

#include "library/sync/SyncMembers.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace CollectionsJson {

namespace {

// Converts collections and their delete records between JSON and the program's own lists. Reading
// collections is strict: an object with a missing or mistyped id, name or patch list is refused
// here, and read then refuses the whole array. Delete records are read entry by entry through
// SyncMembers instead. Both writers append to the caller's text and share one layout, with each
// element on its own line.
std::optional<PatchCollection> readOne(const json& object)
{
    if (!object.is_object()) {
        return std::nullopt;
    }
    const auto id = object.find("id");
    const auto name = object.find("name");
    const auto patches = object.find("patches");
    if (id == object.end() || !id->is_number_unsigned() || name == object.end() || !name->is_string() ||
        patches == object.end() || !patches->is_array()) {
        return std::nullopt;
    }
    PatchCollection collection;
    collection.id = id->get<quint64>();
    collection.name = QString::fromStdString(name->get<std::string>());
    collection.patches.reserve(static_cast<qsizetype>(patches->size()));
    for (const json& member : *patches) {
        // get() would quietly convert a negative or fractional number into some other id, so the
        // type is tested first.
        if (!member.is_number_unsigned()) {
            return std::nullopt;
        }
        collection.patches.append(member.get<PatchId>());
    }
    // A collection written without its time of change reads as changed at the earliest moment, so
    // any change made anywhere wins over it.
    const auto modified = object.find("modified");
    // A time of another type is passed over like a missing one; it does not make the collection
    // unreadable.
    if (modified != object.end() && modified->is_number()) {
        collection.modified = modified->get<double>();
    }
    return collection;
}

} // namespace

std::optional<PatchCollections> read(const json& value)
{
    if (!value.is_array()) {
        return std::nullopt;
    }
    QList<PatchCollection> list;
    list.reserve(static_cast<qsizetype>(value.size()));
    for (const json& object : value) {
        auto collection = readOne(object);
        if (!collection) {
            // Skipping just this entry would return a shorter list, and the next rewrite would
            // lose the entry.
            return std::nullopt;
        }
        list.append(std::move(*collection));
    }
    return PatchCollections(std::move(list));
}

json toJson(const PatchCollections& collections)
{
    json array = json::array();
    for (const PatchCollection& collection : collections.list()) {
        // A default json value is null, not an empty array; a collection without patches would be
        // written as null, which readOne refuses.
        json members = json::array();
        for (PatchId id : collection.patches) {
            members.push_back(id);
        }
        array.push_back(json{{"id", collection.id},
                             {"modified", collection.modified},
                             {"name", collection.name.toStdString()},
                             {"patches", std::move(members)}});
    }
    return array;
}

void write(const PatchCollections& collections, QByteArray& text)
{
    text.append('[');
    bool first = true;
    for (const json& object : toJson(collections)) {
        // The separator goes before each object, so no comma trails: no objects give [], and two
        // give an opening bracket, two lines and a closing bracket on its own line.
        text.append(first ? "\n" : ",\n");
        first = false;
        // dump() without an indent puts the object on one line, and line breaks inside a name are
        // escaped.
        const std::string line = object.dump();
        text.append(line.data(), static_cast<qsizetype>(line.size()));
    }
    text.append(first ? "]" : "\n]");
}

DeletedPatches readDeleted(const json& value)
{
    return SyncMembers::deletedFrom(&value);
}

void writeDeleted(const DeletedPatches& deleted, QByteArray& text)
{
    text.append('[');
    bool first = true;
    for (const DeletedPatch& entry : deleted.list()) {
        text.append(first ? "\n" : ",\n");
        first = false;
        const std::string line =
            json{{SyncMembers::kDeletedId, entry.id}, {SyncMembers::kDeletedTime, entry.time}}.dump();
        text.append(line.data(), static_cast<qsizetype>(line.size()));
    }
    text.append(first ? "]" : "\n]");
}

} // namespace CollectionsJson
