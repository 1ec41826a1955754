// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class CommandArguments;
struct LibraryDocument;

// The player's collections from the command line:
//   library collections [--json]               every collection with its count
//   library collection add|remove NAME ID...   patches into or out of one (as one writer)
//   library bank --collection NAME OUT.prst    the bank New Bank from Collection makes
namespace LibraryCollectionsCommand {

bool isAction(const CommandArguments& arguments);
int run(CommandArguments& arguments);

// `library list --collection NAME`: keeps the collection's patches, in its order; false (with the
// reason) when the document holds no collection of that name.
bool restrictToCollection(LibraryDocument& document, const QString& name, QString* error);

} // namespace LibraryCollectionsCommand
