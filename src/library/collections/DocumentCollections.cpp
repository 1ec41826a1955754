// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/collections/DocumentCollections.h"

#include "library/collections/CollectionsJson.h"

#include <nlohmann/json.hpp>

namespace DocumentCollections {

std::optional<PatchCollections> of(const UnknownMembers& members)
{
    const QByteArray* text = members.find(QByteArray(CollectionsJson::kMember));
    if (!text) {
        return PatchCollections();
    }
    const nlohmann::json value =
        nlohmann::json::parse(text->constData(), text->constData() + text->size(), nullptr, false);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return CollectionsJson::read(value);
}

void put(UnknownMembers& members, const PatchCollections& collections)
{
    QByteArray text;
    if (!collections.isEmpty()) {
        CollectionsJson::write(collections, text);
    }
    members.set(QByteArray(CollectionsJson::kMember), text);
}

} // namespace DocumentCollections
