// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CommandArguments;

// `library merges [--json] [--library DIR]`: the merges of changes made elsewhere that came into the
// library on this machine, newest first, each with every value that lost (as the window's Library
// ▸ Changes Made Elsewhere... lists them).
namespace LibraryMergesCommand {

// Whether the library command's action is "merges".
bool isAction(const CommandArguments& arguments);
int run(CommandArguments& arguments);

} // namespace LibraryMergesCommand
