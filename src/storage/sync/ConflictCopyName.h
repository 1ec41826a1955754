// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// The names sync tools give the copies they keep when two machines changed one file:
// Syncthing's "NAME.sync-conflict-YYYYMMDD-HHMMSS-DEVICE.EXT", Nextcloud's and ownCloud's
// "NAME (conflicted copy YYYY-MM-DD hhmmss).EXT", Dropbox's "NAME (HOST's conflicted copy
// YYYY-MM-DD).EXT" and its other wordings.
namespace ConflictCopyName {

// A copy of the library document: "ravlolibrary", then anything holding "conflict", then ".json".
bool isDocumentCopy(const QString& name);

// For a copy of a patch file, the name of the file it is a copy of; nothing for any other name.
std::optional<QString> patchOriginal(const QString& name);

// The name under which this program keeps a document it found replaced under it, until it has
// been merged: a document copy in the same family, so an interrupted run merges it at next load.
QString unmergedDocumentName(qint64 msecsSinceEpoch);

} // namespace ConflictCopyName
