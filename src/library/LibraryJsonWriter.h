// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"

#include <QByteArray>
#include <optional>

struct LibraryDocument;
struct RavloPatch;

// Writes the library document as compact JSON text straight from its values, without building a
// tree first. Members stand in name order, as the general JSON writer puts them; the text reads
// back to the same values through any JSON reader.
class LibraryJsonWriter
{
public:
    static QByteArray write(const LibraryDocument& document);
    // The same into `text`, reusing its storage: a program that saves often spares the system a
    // fresh buffer of the whole document each time.
    static void write(const LibraryDocument& document, QByteArray& text);

    // The pieces of the document, appended to `text`: its start up to the patches' array, and one
    // patch object. A document is its start, the patch objects separated by ',', then "]}".
    static void writeDocumentStart(const std::optional<PatchId>& defaultPatch, QByteArray& text);
    static void writePatch(const RavloPatch& patch, QByteArray& text);
};
