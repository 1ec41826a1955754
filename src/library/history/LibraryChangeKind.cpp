// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/history/LibraryChangeKind.h"

#include <QCoreApplication>

// Turns a kind of change into its translated title with one switch. Only deletePatches reads the
// count; the other kinds ignore it. A kind without a title of its own leaves the switch and gets
// the general one at the end.
QString LibraryChangeTitle::of(LibraryChangeKind kind, qsizetype count)
{
    switch (kind) {
    case LibraryChangeKind::dropIntoLibrary:
        return QCoreApplication::translate("LibraryChangeTitle", "Drop Into Library");
    case LibraryChangeKind::importIntoLibrary:
        return QCoreApplication::translate("LibraryChangeTitle", "Import Into Library");
    case LibraryChangeKind::movePatch:
        return QCoreApplication::translate("LibraryChangeTitle", "Move Patch");
    case LibraryChangeKind::deletePatches:
        // Only exactly 1 takes the singular, so 0 would read "Delete 0 Patches". The number goes
        // in after translation, so the lookup text stays the same for every count and a
        // translation can place %1 where its grammar needs it.
        return count == 1 ? QCoreApplication::translate("LibraryChangeTitle", "Delete Patch")
                          : QCoreApplication::translate("LibraryChangeTitle", "Delete %1 Patches").arg(count);
    case LibraryChangeKind::duplicatePatch:
        return QCoreApplication::translate("LibraryChangeTitle", "Duplicate Patch");
    case LibraryChangeKind::rename:
        return QCoreApplication::translate("LibraryChangeTitle", "Rename");
    case LibraryChangeKind::comment:
        return QCoreApplication::translate("LibraryChangeTitle", "Edit Comment");
    case LibraryChangeKind::flag:
        return QCoreApplication::translate("LibraryChangeTitle", "Change Flag");
    case LibraryChangeKind::setDefaultPatch:
        return QCoreApplication::translate("LibraryChangeTitle", "Set Default Patch");
    case LibraryChangeKind::sort:
        return QCoreApplication::translate("LibraryChangeTitle", "Sort");
    case LibraryChangeKind::replaceBlocks:
        return QCoreApplication::translate("LibraryChangeTitle", "Replace Blocks");
    case LibraryChangeKind::collection:
        return QCoreApplication::translate("LibraryChangeTitle", "Change Collection");
    // Listed by name instead of a default label, so a compiler that checks enum switches can
    // report a new kind that has no case.
    case LibraryChangeKind::other:
        break;
    }
    return QCoreApplication::translate("LibraryChangeTitle", "Change");
}
