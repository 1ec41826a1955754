// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/collections/PatchCollections.h"
#include "library/sync/UnknownMembers.h"

#include <optional>

// The collections travel in the document as its "collections" member, which the document keeps
// among the members it carries without reading, so that readers knowing nothing of collections
// (older programs included) pass them on untouched.
namespace DocumentCollections {

// The collections of the document's members: none when it has no such member; nothing when the
// member is there but does not read as collections.
std::optional<PatchCollections> of(const UnknownMembers& members);
// Sets the member to the collections, one per line, or removes it when there are none.
void put(UnknownMembers& members, const PatchCollections& collections);

} // namespace DocumentCollections
