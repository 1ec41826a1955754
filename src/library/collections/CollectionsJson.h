// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/collections/PatchCollections.h"

#include <QByteArray>
#include <nlohmann/json_fwd.hpp>
#include <optional>

// The document's "collections" member: an array of objects {"id", "name", "patches", "modified"},
// one per line when written. Readers that know nothing of it skip it as an unknown member.
namespace CollectionsJson {

inline constexpr const char* kMember = "collections";
// The collections deleted: an array of {"id", "time"} like the patches' "deleted" member, in a
// member of its own so that a reader knowing only "collections" keeps reading them.
inline constexpr const char* kDeletedMember = "deletedCollections";

// Nothing when the value is not such an array (the caller keeps the value as it is, so a member
// this program cannot read is never lost by a rewrite). Ids are exact unsigned 64-bit integers.
std::optional<PatchCollections> read(const nlohmann::json& value);
// Appends the array, one collection object per line.
void write(const PatchCollections& collections, QByteArray& text);
nlohmann::json toJson(const PatchCollections& collections);
// The delete records, one per line; entries that do not read as {"id", "time"} are left out.
DeletedPatches readDeleted(const nlohmann::json& value);
void writeDeleted(const DeletedPatches& deleted, QByteArray& text);

} // namespace CollectionsJson
