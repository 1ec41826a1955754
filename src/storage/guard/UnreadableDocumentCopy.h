// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class FileSystem;

// Keeps the bytes of a library document that could not be read beside it, under a name of its own
// ("ravlolibrary.unreadable.json", then "-2", "-3" ...), never over an earlier copy: whatever
// fails later, the names, comments and flags it holds can still be recovered by hand.
namespace UnreadableDocumentCopy {

inline const QString kFirstName = QStringLiteral("ravlolibrary.unreadable.json");

// The name of the copy holding `bytes`: an earlier copy with the very same bytes, or a new one.
// Nothing when no copy could be written (errno says why).
std::optional<QString> keep(FileSystem& fileSystem, const QString& directory, const QByteArray& bytes);

// Moves what stands at `path` (something that is not a regular file, or cannot be read) to the
// next free name; the name it got, or nothing.
std::optional<QString> moveAside(FileSystem& fileSystem, const QString& directory, const QString& path);

} // namespace UnreadableDocumentCopy
