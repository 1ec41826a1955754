// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CommandArguments;

// `library duplicates [--near P] [--json] [--library DIR]`: the groups of patches of a library
// that sound the same (and, with --near, that differ in at most P % of their parameter bytes).
namespace LibraryDuplicatesCommand {

// Whether the library command's action (its first argument that is no option) is "duplicates".
bool isAction(const CommandArguments& arguments);
int run(CommandArguments& arguments);

} // namespace LibraryDuplicatesCommand
