// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/sync/SyncMembers.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace SyncMembers {

// A null pointer or a value that is no number gives kNever; numbers go on to the overload taking a
// double.
double modifiedFrom(const json* value)
{
    if (!value || !value->is_number()) {
        return kNever;
    }
    return modifiedFrom(value->get<double>());
}

// A malformed entry is skipped by itself and the rest still count; a value that is no array gives
// an empty list.
DeletedPatches deletedFrom(const json* value)
{
    QList<DeletedPatch> list;
    if (value && value->is_array()) {
        for (const json& entry : *value) {
            if (!entry.is_object()) {
                continue;
            }
            const auto id = entry.find(kDeletedId);
            const auto time = entry.find(kDeletedTime);
            // The order of the tests matters: end iterators must not be dereferenced, and
            // get<double>() throws on a string. An id of -1 or 3.0 is not unsigned and drops the
            // entry.
            if (id == entry.end() || !id->is_number_unsigned() || time == entry.end() || !time->is_number() ||
                !std::isfinite(time->get<double>())) {
                continue;
            }
            list.append(DeletedPatch{id->get<PatchId>(), time->get<double>()});
        }
    }
    return DeletedPatches(list);
}

// Matches exactly, case included. LostValue::restored() uses it to keep keys such as "id" and
// "empty" out of `extra`.
bool isPatchKey(std::string_view key)
{
    static constexpr std::array<std::string_view, 16> kKeys = {
        "bass",      "clean",  "comment", "crunch",  "date", "drive", "empty", "guitar",
        "hasUserIR", "higain", "id",      kModified, "name", "rythm", "solo",  "version"};
    return std::find(kKeys.cbegin(), kKeys.cend(), key) != kKeys.cend();
}

bool isDocumentKey(std::string_view key)
{
    return key == "patches" || key == "defaultPatch" || key == kDeleted;
}

} // namespace SyncMembers
