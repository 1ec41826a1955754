// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class CommandArguments;

// The library command's action: its first argument that is neither an option nor an option's
// value ("list", "import", "duplicates", "merge-driver", ...), or nothing.
namespace LibraryActionName {

QString of(const CommandArguments& arguments);

} // namespace LibraryActionName
