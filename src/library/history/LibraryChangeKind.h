// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// The kinds of change a user can take back in the library, one per thing the Edit menu names.
// Typing in the name or the comment field merges into one step; every other kind stands alone.
enum class LibraryChangeKind
{
    dropIntoLibrary,
    importIntoLibrary,
    movePatch,
    deletePatches,
    duplicatePatch,
    rename,
    comment,
    flag,
    setDefaultPatch,
    sort,
    replaceBlocks,
    collection,
    other,
};

namespace LibraryChangeTitle {

// "Delete Patch", "Delete 3000 Patches", "Rename", ...: what follows "Undo " and "Redo ".
// `count` is the number of patches the change is about, where the title counts them.
QString of(LibraryChangeKind kind, qsizetype count = 1);

} // namespace LibraryChangeTitle
