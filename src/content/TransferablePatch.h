// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/RavloContentPatch.h"
#include "library/PatchId.h"
#include "library/RavloPatch.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUuid>
#include <nlohmann/json_fwd.hpp>
#include <optional>

// What a drag carries: the patch by its id (and the content slot it came from), not its data.
// As JSON: {"cid": "8-4-4-4-12 upper-case UUID" (left out when absent), "id": exact u64,
// "name": string, "origin": number}.
struct TransferablePatch
{
    static constexpr qint64 kOriginContent = 0;
    static constexpr qint64 kOriginLibrary = 1;

    std::optional<QUuid> cid;
    PatchId id = 0;
    QString name;
    qint64 origin = kOriginContent;

    static TransferablePatch fromContentSlot(const RavloContentPatch& slot);
    static TransferablePatch fromLibraryPatch(const RavloPatch& patch);

    // The content type the payload travels under, so only our own lists accept it.
    static QString mimeType();

    nlohmann::json toJson() const;
    // Throws nlohmann::json::exception when "id", "name" or "origin" is missing or of the wrong
    // type, or "cid" is neither null nor a UUID text.
    static TransferablePatch fromJson(const nlohmann::json& object);

    // One payload as compact JSON text, and back; nothing when the text cannot be read.
    QByteArray toJsonBytes() const;
    static std::optional<TransferablePatch> fromJsonBytes(const QByteArray& bytes);

    // Several payloads of one drag, as a JSON array of payload objects. Reading keeps the
    // readable elements in order and leaves out the others; text that is no array gives none.
    static QByteArray listToJsonBytes(const QList<TransferablePatch>& items);
    static QList<TransferablePatch> listFromJsonBytes(const QByteArray& bytes);

    bool operator==(const TransferablePatch&) const = default;
};
