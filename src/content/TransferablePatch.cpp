// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/TransferablePatch.h"

#include <limits>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// Turns a dragged patch reference into JSON text and back. The byte-level functions wrap toJson
// and fromJson, so the checks on the members sit in fromJson alone. It reports bad input by
// throwing a json::exception, either from this lookup or from wrongType. The two readers of bytes
// catch that exception: a single payload becomes nothing, while a list loses just the element
// concerned.
const json& required(const json& object, const char* key)
{
    return object.at(key); // throws out_of_range when missing
}

// Throws from the same exception family as a missing member does, so one catch of json::exception
// covers both. Because it never returns, code after a call may rely on the type having been
// checked.
[[noreturn]] void wrongType(const char* key, const json& value)
{
    throw json::type_error::create(302, std::string("member \"") + key + "\" has the wrong type", &value);
}

// The canonical 36-character form: hexadecimal digits in groups 8-4-4-4-12. Lower-case digits are
// accepted when reading; braces or other forms are not.
std::optional<QUuid> uuidFromText(const std::string& text)
{
    if (text.size() != 36) {
        return std::nullopt;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The dashes follow from the group lengths: 8, then 8 + 1 + 4 = 13, 18 and 23.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (dash ? c != '-' : !hex) {
            return std::nullopt;
        }
    }
    const QUuid uuid = QUuid::fromString(QLatin1String(text.data(), static_cast<qsizetype>(text.size())));
    // QUuid::fromString answers a failure with the null UUID, so a null result counts as success
    // just for the text that really spells it.
    if (uuid.isNull() && text != "00000000-0000-0000-0000-000000000000") {
        return std::nullopt;
    }
    return uuid;
}

} // namespace

TransferablePatch TransferablePatch::fromContentSlot(const RavloContentPatch& slot)
{
    return TransferablePatch{slot.id, slot.patch.id, slot.patch.name, kOriginContent};
}

// Without a cid, toJson leaves the member out, and reading the payload back gives an empty cid
// again.
TransferablePatch TransferablePatch::fromLibraryPatch(const RavloPatch& patch)
{
    return TransferablePatch{std::nullopt, patch.id, patch.name, kOriginLibrary};
}

QString TransferablePatch::mimeType()
{
    return QStringLiteral("application/x-ravlo-transferable-patch+json");
}

json TransferablePatch::toJson() const
{
    json object = json::object();
    if (cid) {
        object["cid"] = cid->toString(QUuid::WithoutBraces).toUpper().toStdString();
    }
    // Stored as unsigned because fromJson insists on an unsigned number; the full 64-bit range
    // survives the round trip.
    object["id"] = static_cast<std::uint64_t>(id);
    object["name"] = name.toStdString();
    object["origin"] = static_cast<std::int64_t>(origin);
    return object;
}

TransferablePatch TransferablePatch::fromJson(const json& object)
{
    if (!object.is_object()) {
        throw json::type_error::create(302, "payload is not an object", &object);
    }
    TransferablePatch item;

    const json& id = required(object, "id");
    // So 5 is accepted, while -5, 5.0 and "5" are refused.
    if (!id.is_number_unsigned()) {
        // A non-negative integer is parsed as unsigned; a float or a negative number is no id.
        wrongType("id", id);
    }
    item.id = id.get<std::uint64_t>();

    const json& name = required(object, "name");
    if (!name.is_string()) {
        wrongType("name", name);
    }
    item.name = QString::fromStdString(name.get_ref<const std::string&>());

    const json& origin = required(object, "origin");
    // Unsigned is tested first because is_number_integer is true for unsigned values too.
    // 9223372036854775808, one above the qint64 maximum, is refused here instead of wrapping to a
    // negative number; -1 reaches the second branch and is kept.
    if (origin.is_number_unsigned()) {
        const auto value = origin.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) {
            wrongType("origin", origin);
        }
        item.origin = static_cast<qint64>(value);
    } else if (origin.is_number_integer()) {
        item.origin = origin.get<std::int64_t>();
    } else {
        wrongType("origin", origin);
    }

    const auto cid = object.find("cid");
    // An explicit null means the same as a missing member: cid stays empty.
    if (cid != object.end() && !cid->is_null()) {
        if (!cid->is_string()) {
            wrongType("cid", *cid);
        }
        const std::optional<QUuid> uuid = uuidFromText(cid->get_ref<const std::string&>());
        if (!uuid) {
            wrongType("cid", *cid);
        }
        item.cid = uuid;
    }
    return item;
}

QByteArray TransferablePatch::toJsonBytes() const
{
    return QByteArray::fromStdString(toJson().dump());
}

std::optional<TransferablePatch> TransferablePatch::fromJsonBytes(const QByteArray& bytes)
{
    // The last argument turns parse exceptions off: malformed or empty text yields a discarded
    // value, which must be tested before use.
    const json parsed = json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (parsed.is_discarded()) {
        return std::nullopt;
    }
    try {
        return fromJson(parsed);
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

QByteArray TransferablePatch::listToJsonBytes(const QList<TransferablePatch>& items)
{
    // Made an array explicitly, since a default json value is null: an empty list is written as
    // [].
    json array = json::array();
    for (const TransferablePatch& item : items) {
        array.push_back(item.toJson());
    }
    return QByteArray::fromStdString(array.dump());
}

QList<TransferablePatch> TransferablePatch::listFromJsonBytes(const QByteArray& bytes)
{
    QList<TransferablePatch> items;
    const json parsed = json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) {
        return items;
    }
    for (const json& element : parsed) {
        // The try stands inside the loop so that one bad element doesn't end the reading. The
        // append happens after fromJson has returned, so a half-filled item never gets into the
        // list.
        try {
            items.append(fromJson(element));
        } catch (const json::exception&) {
            // An element that cannot be read is not delivered; the others still are.
        }
    }
    return items;
}
