// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <optional>

struct LibraryDocument;

// Reads library documents of the plain shape this program writes (its top-level members and the
// members of each patch it knows, each once, of the right type), straight into the values
// without a tree. Anything else, readable or not, gives nothing: the caller then reads the text
// with the general JSON reader, which accepts what it accepts and reports what it refuses.
class LibraryJsonReader
{
public:
    static std::optional<LibraryDocument> read(const QByteArray& text);
};
