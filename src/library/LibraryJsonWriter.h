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
// back to the same values through any JSON reader. Each patch object (and each delete) stands on
// a line of its own and the text ends with a line break: the only white space in the document,
// so that git and other line-based tools see one record per line.
class LibraryJsonWriter
{
public:
    static QByteArray write(const LibraryDocument& document);
    // The same into `text`, reusing its storage: a program that saves often spares the system a
    // fresh buffer of the whole document each time.
    static void write(const LibraryDocument& document, QByteArray& text);

    // The pieces of the document, appended to `text`: its start up to the patches' array, one patch
    // object, what goes before each patch object, and the end. A document is its start, each patch
    // object after its separator, then its end.
    static void writeDocumentStart(const LibraryDocument& document, QByteArray& text);
    static void writePatchSeparator(bool first, QByteArray& text);
    static void writePatch(const RavloPatch& patch, QByteArray& text);
    static void writeDocumentEnd(const LibraryDocument& document, bool anyPatch, QByteArray& text);
};
