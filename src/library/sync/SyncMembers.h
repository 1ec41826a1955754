// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/sync/DeletedPatches.h"

#include <cmath>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

// The document's members that let two copies of a library be merged, and how a reader takes
// them: every reader of the document goes through these, so they agree. None of them ever makes a
// document unreadable: a value that cannot be used reads as if the member were not there.
//
// - "modified" in a patch object: when the record last changed (seconds since 2001-01-01 UTC).
//   A record without it is as old as can be, so any change made anywhere wins over it.
// - "deleted" at the top level: an array of {"id": id, "time": seconds}, the deletes to merge.
namespace SyncMembers {

inline constexpr std::string_view kModified = "modified";
inline constexpr std::string_view kDeleted = "deleted";
inline constexpr std::string_view kDeletedId = "id";
inline constexpr std::string_view kDeletedTime = "time";

// The time of a record that never carried one.
inline constexpr double kNever = -std::numeric_limits<double>::infinity();

inline bool isSet(double modified)
{
    return std::isfinite(modified);
}

// The modified time a number stands for.
inline double modifiedFrom(double number)
{
    return std::isfinite(number) ? number : kNever;
}

// "modified" of a patch object (nullptr: the member is missing).
double modifiedFrom(const nlohmann::json* value);
// The "deleted" member's entries; entries that are not {"id": unsigned, "time": number} are left out.
DeletedPatches deletedFrom(const nlohmann::json* value);

// The keys of a patch object and of the document that this program reads itself.
bool isPatchKey(std::string_view key);
bool isDocumentKey(std::string_view key);

} // namespace SyncMembers
