// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"
#include "library/RavloPatch.h"
#include "library/sync/DeletedPatches.h"
#include "library/sync/UnknownMembers.h"

#include <QByteArray>
#include <QList>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

// The values of the library that go to disk, as a plain value: the storage takes one on the main
// thread and writes it on its worker. The patches keep their blocks in memory; the JSON document
// ("ravlolibrary.json") holds only their descriptive fields.
struct LibraryDocument
{
    QList<RavloPatch> patches;
    std::optional<PatchId> defaultPatch;
    // The deletes another copy of the library needs to merge with this one.
    DeletedPatches deleted;
    // Top-level members this program does not read, carried through every rewrite.
    UnknownMembers extra;

    LibraryDocument() = default;
    LibraryDocument(QList<RavloPatch> patches_, std::optional<PatchId> defaultPatch_ = std::nullopt,
                    DeletedPatches deleted_ = {}, UnknownMembers extra_ = {})
        : patches(std::move(patches_)), defaultPatch(defaultPatch_), deleted(std::move(deleted_)),
          extra(std::move(extra_))
    {}

    // The library's count() rule: a lone empty patch counts as no patch.
    qsizetype count() const;

    // Reads the document's top level. "patches" is required and every element must be a valid
    // patch object; "defaultPatch" is absent when missing, null or not an unsigned 64-bit integer.
    // Throws nlohmann::json::exception when the document is unreadable.
    static LibraryDocument fromJson(const nlohmann::json& document);
    // Parses the text, then as fromJson. Throws nlohmann::json::exception.
    static LibraryDocument fromJsonText(const QByteArray& text);
    // As fromJsonText, without throwing: nothing on failure, with the reason in `error` if given.
    static std::optional<LibraryDocument> read(const QByteArray& text, std::string* error = nullptr);

    nlohmann::json toJson() const;
    // The document text, UTF-8: compact JSON (no indentation) with each patch object (and each
    // delete) on a line of its own and a newline at the end, so line-based tools such as git see
    // one record per line.
    QByteArray toJsonText() const;
    // The same into `text`, reusing its storage.
    void toJsonText(QByteArray& text) const;

    bool operator==(const LibraryDocument&) const = default;
};
