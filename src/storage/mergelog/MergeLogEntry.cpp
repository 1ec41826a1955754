// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/mergelog/MergeLogEntry.h"

#include <cmath>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// Turns a merge entry into one line of JSON and back. toLine() writes the time, the counts and
// flags, and an array of the values that lost; fromLine() insists on the time and that array, and
// gives a missing count or flag zero or false. The small helpers keep both directions in step:
// kindName() holds the spelling of each kind, and kindOf() searches through it rather than keeping
// a second table.
const char* kindName(LibraryMergeConflict::Kind kind)
{
    switch (kind) {
    case LibraryMergeConflict::Kind::field:
        return "field";
    case LibraryMergeConflict::Kind::changeDeleted:
        return "changeDeleted";
    case LibraryMergeConflict::Kind::collection:
        return "collection";
    }
    return "field";
}

std::optional<LibraryMergeConflict::Kind> kindOf(const std::string& name)
{
    // A new kind has to be added to this list as well as to kindName(), or entries written with it
    // lose those conflicts when read back.
    for (const auto kind : {LibraryMergeConflict::Kind::field, LibraryMergeConflict::Kind::changeDeleted,
                            LibraryMergeConflict::Kind::collection}) {
        if (name == kindName(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

std::string text(const QString& value)
{
    return value.toStdString();
}

QString stringAt(const json& object, const char* key)
{
    const auto it = object.find(key);
    // The type is checked first because get() throws when the value is not a string. A missing key
    // gives an empty string.
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

qsizetype countAt(const json& object, const char* key)
{
    const auto it = object.find(key);
    // The parser stores whole numbers without a sign as unsigned, so 7 reads as 7, while -1, 2.5
    // or a string count as 0.
    return it != object.end() && it->is_number_unsigned() ? static_cast<qsizetype>(it->get<quint64>()) : 0;
}

} // namespace

QByteArray MergeLogEntry::toLine() const
{
    json lost = json::array();
    for (const LibraryMergeConflict& c : report.conflicts) {
        json value{
            {"kind", kindName(c.kind)},    {"name", text(c.patchName)},
            {"field", text(c.field)},      {"kept", text(c.winningValue)},
            {"lost", text(c.losingValue)}, {"lostBy", c.loser == MergeSide::ours ? "here" : "elsewhere"}};
        // Left out when unset, so that reading the line back leaves the id unset too instead of
        // making up a zero.
        if (c.id) {
            value["id"] = *c.id;
        }
        if (c.collection) {
            value["collection"] = *c.collection;
        }
        // JSON has no way to write infinity or NaN. Without the key, the reader leaves losingTime
        // at its default.
        if (std::isfinite(c.losingTime)) {
            value["lostMade"] = c.losingTime;
        }
        lost.push_back(std::move(value));
    }
    json entry{{"at", at.toMSecsSinceEpoch()},
               {"added", report.added},
               {"deleted", report.deleted},
               {"renamed", report.renamed},
               {"commented", report.commented},
               {"changed", report.changed},
               {"defaultPatchChanged", report.defaultPatchChanged},
               {"orderChanged", report.orderChanged},
               {"lost", std::move(lost)}};
    // Written only when something was left out; fromLine() takes a missing key as 0.
    if (lostLeftOut > 0) {
        entry["lostLeftOut"] = lostLeftOut;
    }
    // An indent of -1 keeps the object on one line, and line breaks inside names are escaped, so
    // the log can be split at each line break. Invalid UTF-8 is replaced instead of making dump()
    // throw.
    return QByteArray::fromStdString(entry.dump(-1, ' ', false, json::error_handler_t::replace));
}

std::optional<MergeLogEntry> MergeLogEntry::fromLine(const QByteArray& line)
{
    // The last argument turns exceptions off: a broken or empty line gives a discarded value,
    // which is tested next.
    const json object = json::parse(line.constData(), line.constData() + line.size(), nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        return std::nullopt;
    }
    const auto at = object.find("at");
    const auto lost = object.find("lost");
    // The array must be there even for a merge that lost nothing; toLine() then writes it empty.
    if (at == object.end() || !at->is_number_integer() || lost == object.end() || !lost->is_array()) {
        return std::nullopt;
    }
    MergeLogEntry entry;
    entry.at = QDateTime::fromMSecsSinceEpoch(at->get<qint64>(), Qt::UTC);
    LibraryMergeReport& report = entry.report;
    report.added = countAt(object, "added");
    report.deleted = countAt(object, "deleted");
    report.renamed = countAt(object, "renamed");
    report.commented = countAt(object, "commented");
    report.changed = countAt(object, "changed");
    report.defaultPatchChanged = object.value("defaultPatchChanged", false);
    report.orderChanged = object.value("orderChanged", false);
    entry.lostLeftOut = countAt(object, "lostLeftOut");
    for (const json& value : *lost) {
        if (!value.is_object()) {
            continue;
        }
        const std::optional<LibraryMergeConflict::Kind> kind = kindOf(value.value("kind", std::string()));
        if (!kind) {
            // A conflict of an unknown kind is passed over alone and the rest of the entry stays.
            // It is not added to lostLeftOut.
            continue;
        }
        LibraryMergeConflict c;
        c.kind = *kind;
        c.patchName = stringAt(value, "name");
        c.field = stringAt(value, "field");
        c.winningValue = stringAt(value, "kept");
        c.losingValue = stringAt(value, "lost");
        // Only "here" means our side; any other or missing word is read as theirs.
        c.loser = stringAt(value, "lostBy") == QLatin1String("here") ? MergeSide::ours : MergeSide::theirs;
        if (const auto id = value.find("id"); id != value.end() && id->is_number_unsigned()) {
            c.id = id->get<PatchId>();
        }
        if (const auto id = value.find("collection"); id != value.end() && id->is_number_unsigned()) {
            c.collection = id->get<quint64>();
        }
        if (const auto made = value.find("lostMade"); made != value.end() && made->is_number()) {
            c.losingTime = made->get<double>();
        }
        report.conflicts.append(std::move(c));
    }
    return entry;
}
