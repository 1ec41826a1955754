// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/history/LibraryChangeKind.h"

QString LibraryChangeTitle::of(LibraryChangeKind kind, qsizetype count)
{
    switch (kind) {
    case LibraryChangeKind::dropIntoLibrary:
        return QStringLiteral("Drop Into Library");
    case LibraryChangeKind::importIntoLibrary:
        return QStringLiteral("Import Into Library");
    case LibraryChangeKind::movePatch:
        return QStringLiteral("Move Patch");
    case LibraryChangeKind::deletePatches:
        return count == 1 ? QStringLiteral("Delete Patch") : QStringLiteral("Delete %1 Patches").arg(count);
    case LibraryChangeKind::duplicatePatch:
        return QStringLiteral("Duplicate Patch");
    case LibraryChangeKind::rename:
        return QStringLiteral("Rename");
    case LibraryChangeKind::comment:
        return QStringLiteral("Edit Comment");
    case LibraryChangeKind::flag:
        return QStringLiteral("Change Flag");
    case LibraryChangeKind::setDefaultPatch:
        return QStringLiteral("Set Default Patch");
    case LibraryChangeKind::sort:
        return QStringLiteral("Sort");
    case LibraryChangeKind::replaceBlocks:
        return QStringLiteral("Replace Blocks");
    case LibraryChangeKind::collection:
        return QStringLiteral("Change Collection");
    case LibraryChangeKind::other:
        break;
    }
    return QStringLiteral("Change");
}
