// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/sync/LostValue.h"

#include "library/sync/SyncMembers.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

namespace LostValue {

namespace {

using Flag = bool RavloPatch::*;
using Text = QString RavloPatch::*;

// JSON keys of the flags. restored() and changeKind() both look here, so a key in this table is
// read as "true" or "false" and titled as a flag change.
constexpr std::array<std::pair<const char*, Flag>, 9> kFlags = {{
    {"hasUserIR", &RavloPatch::hasUserIR},
    {"guitar", &RavloPatch::guitar},
    {"bass", &RavloPatch::bass},
    {"clean", &RavloPatch::clean},
    {"crunch", &RavloPatch::crunch},
    {"drive", &RavloPatch::drive},
    {"higain", &RavloPatch::higain},
    {"rythm", &RavloPatch::rythm},
    {"solo", &RavloPatch::solo},
}};
constexpr std::array<std::pair<const char*, Text>, 3> kTexts = {{
    {"name", &RavloPatch::name},
    {"comment", &RavloPatch::comment},
    {"version", &RavloPatch::version},
}};

// A null member pointer stands for an unknown key, so callers can test the result directly in an
// if.
template <typename Table> auto memberOf(const Table& table, const QString& field)
{
    for (const auto& [key, member] : table) {
        if (field == QLatin1String(key)) {
            return member;
        }
    }
    return decltype(table.front().second)(nullptr);
}

// A member of the document itself, such as "defaultPatch", carries no id and so fails here.
bool isPatchField(const LibraryMergeConflict& lost)
{
    return lost.kind == LibraryMergeConflict::Kind::field && lost.id.has_value() && !lost.field.isEmpty();
}

} // namespace

// Of the collection conflicts only "name" passes; "deleted" and "renamed" do not. A changeDeleted
// conflict fails in isPatchField().
bool canTakeBack(const LibraryMergeConflict& lost)
{
    if (lost.kind == LibraryMergeConflict::Kind::collection) {
        return lost.collection.has_value() && lost.field == QLatin1String("name");
    }
    return isPatchField(lost);
}

// Works on a copy and picks the parser by key: texts, flags, the date, then members this program
// does not know. The order matters for the last two steps, since the final branch writes whatever
// key reaches it into `extra`.
std::optional<RavloPatch> restored(const RavloPatch& current, const LibraryMergeConflict& lost)
{
    if (!isPatchField(lost) || current.id != *lost.id || current.empty) {
        return std::nullopt;
    }
    RavloPatch patch = current;
    if (const Text text = memberOf(kTexts, lost.field)) {
        // A name of nothing but spaces is refused, while a comment may go back to being empty.
        if (lost.field == QLatin1String("name") && lost.losingValue.trimmed().isEmpty()) {
            return std::nullopt;
        }
        patch.*text = lost.losingValue;
    } else if (const Flag flag = memberOf(kFlags, lost.field)) {
        // Only the two exact texts count; without this check "1" or "True" would silently clear
        // the flag.
        if (lost.losingValue != QLatin1String("true") && lost.losingValue != QLatin1String("false")) {
            return std::nullopt;
        }
        patch.*flag = lost.losingValue == QLatin1String("true");
    } else if (lost.field == QLatin1String("date")) {
        bool ok = false;
        const double date = lost.losingValue.toDouble(&ok);
        if (!ok || !std::isfinite(date)) {
            return std::nullopt;
        }
        patch.date = date;
    } else if (SyncMembers::isPatchKey(lost.field.toStdString())) {
        // The program's own keys that are no field of the player's (id, modified, empty).
        return std::nullopt;
    } else {
        // A member of a newer program: its JSON text, or nothing when it was not there.
        const QByteArray value = lost.losingValue.toUtf8();
        // Empty text skips the JSON check because it stands for a member that was absent; accept()
        // reports bad JSON without throwing.
        if (!value.isEmpty() &&
            !nlohmann::json::accept(value.constData(), value.constData() + value.size())) {
            return std::nullopt;
        }
        patch.extra.set(lost.field.toUtf8(), value);
        if (patch.extra == current.extra) {
            return std::nullopt;
        }
        return patch;
    }
    // Putting back "true" on a flag already set changes nothing, so no patch is returned.
    if (patch == current) {
        return std::nullopt;
    }
    return patch;
}

// The collection test comes first because a collection's field can also be "name", which would
// otherwise count as a patch rename. "date", "version" and unknown keys end as `other`.
LibraryChangeKind changeKind(const LibraryMergeConflict& lost)
{
    if (lost.kind == LibraryMergeConflict::Kind::collection) {
        return LibraryChangeKind::collection;
    }
    if (lost.field == QLatin1String("name")) {
        return LibraryChangeKind::rename;
    }
    if (lost.field == QLatin1String("comment")) {
        return LibraryChangeKind::comment;
    }
    return memberOf(kFlags, lost.field) ? LibraryChangeKind::flag : LibraryChangeKind::other;
}

} // namespace LostValue
