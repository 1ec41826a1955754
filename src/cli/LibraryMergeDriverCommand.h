// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CommandArguments;

// `library merge-driver BASE OURS THEIRS`: git's merge driver for the library document (called
// with %O %A %B). Merges the three documents as the application merges a library changed
// elsewhere and writes the result into OURS; exit 0 when all three read, so git sees no conflict.
// An empty BASE (no common ancestor) merges the two copies without one.
namespace LibraryMergeDriverCommand {

bool isAction(const CommandArguments& arguments);
int run(CommandArguments& arguments);

} // namespace LibraryMergeDriverCommand
