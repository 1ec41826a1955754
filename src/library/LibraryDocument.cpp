// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/LibraryDocument.h"

#include "library/LibraryJsonReader.h"
#include "library/LibraryJsonWriter.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

qsizetype LibraryDocument::count() const
{
    // The size test comes first because front() must not be called on an empty list. Only a single
    // empty patch is discounted: two empty patches count as 2.
    if (patches.size() == 1 && patches.front().empty) {
        return 0;
    }
    return patches.size();
}

LibraryDocument LibraryDocument::fromJson(const json& document)
{
    if (!document.is_object()) {
        throw json::type_error::create(302, "library document is not an object", &document);
    }
    // A missing member makes at() throw json::out_of_range, which derives from json::exception, so
    // read() reports it like the type errors raised here.
    const json& patches = document.at("patches");
    // Without this check a null would iterate as no elements and pass for an empty library, and an
    // object would have its values taken for patches.
    if (!patches.is_array()) {
        throw json::type_error::create(302, "member \"patches\" is not an array", &patches);
    }
    LibraryDocument result;
    result.patches.reserve(static_cast<qsizetype>(patches.size()));
    // One patch that throws fails the whole document; no partial list is returned.
    for (const json& object : patches) {
        result.patches.append(RavloPatch::fromJson(object));
    }
    // A default patch that cannot be read is dropped rather than losing the whole library.
    const auto defaultPatch = document.find("defaultPatch");
    // The parser stores integers without a minus sign as unsigned, so 7 is accepted, while -7, 7.0
    // and "7" leave the default patch unset.
    if (defaultPatch != document.end() && defaultPatch->is_number_unsigned()) {
        result.defaultPatch = defaultPatch->get<PatchId>();
    }
    const auto deleted = document.find(SyncMembers::kDeleted);
    result.deleted = SyncMembers::deletedFrom(deleted == document.end() ? nullptr : &*deleted);
    result.extra =
        UnknownMembers::of(document, [](const std::string& key) { return SyncMembers::isDocumentKey(key); });
    return result;
}

LibraryDocument LibraryDocument::fromJsonText(const QByteArray& text)
{
    // The documents this program writes are read without building a tree; any other text, and
    // every failure with its reason, goes through the general reader.
    if (auto plain = LibraryJsonReader::read(text)) {
        // Moved out because returning *plain as it stands would copy the document held in the
        // optional.
        return std::move(*plain);
    }
    // The explicit end pointer makes the parser see the full size, so a zero byte inside the text
    // is a parse error instead of an early end.
    return fromJson(json::parse(text.constData(), text.constData() + text.size()));
}

std::optional<LibraryDocument> LibraryDocument::read(const QByteArray& text, std::string* error)
{
    try {
        return fromJsonText(text);
    } catch (const json::exception& e) {
        // Only JSON errors become an empty result; others, such as std::bad_alloc, pass through.
        // On success the caller's string is left untouched.
        if (error) {
            *error = e.what();
        }
        return std::nullopt;
    }
}

json LibraryDocument::toJson() const
{
    json array = json::array();
    // json has no reserve() of its own, so the room is made in the underlying array.
    array.get_ref<json::array_t&>().reserve(static_cast<size_t>(patches.size()));
    for (const RavloPatch& patch : patches) {
        array.push_back(patch.toJson());
    }
    json document = json::object();
    document["patches"] = std::move(array);
    if (defaultPatch) {
        document["defaultPatch"] = *defaultPatch;
    } else {
        // Written as null instead of left out; fromJson takes null as no default patch, so the
        // value survives a round trip.
        document["defaultPatch"] = nullptr;
    }
    if (!deleted.isEmpty()) {
        json list = json::array();
        for (const DeletedPatch& entry : deleted.list()) {
            list.push_back(json{{std::string(SyncMembers::kDeletedId), entry.id},
                                {std::string(SyncMembers::kDeletedTime), entry.time}});
        }
        document[std::string(SyncMembers::kDeleted)] = std::move(list);
    }
    extra.addTo(document);
    return document;
}

QByteArray LibraryDocument::toJsonText() const
{
    return LibraryJsonWriter::write(*this);
}

void LibraryDocument::toJsonText(QByteArray& text) const
{
    LibraryJsonWriter::write(*this, text);
}
