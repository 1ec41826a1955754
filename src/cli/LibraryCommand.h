// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class CommandArguments;

// `library list [--library DIR] [--json] [--check]` and `library import [--library DIR] FILE...`: the
// patches of a library directory, and filling it from preset files as a drop from a content
// would. Without --library, the directory of the application's preferences.
int runLibraryCommand(CommandArguments& arguments);
