// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/collections/CollectionMembersChange.h"
#include "storage/owner/HandOverMessage.h"

#include <optional>

// A collection change handed to the program that holds the library: its words travel as the
// request's list ("add" or "remove", the name, then each patch id in decimal), so the message
// keeps the one shape every request has.
namespace CollectionChangeRequest {

HandOverRequest toRequest(const CollectionMembersChange::Request& change);
// Nothing when the request is not a whole collection change (another kind, an unknown action, no
// patch, an id that is not a number).
std::optional<CollectionMembersChange::Request> fromRequest(const HandOverRequest& request);

} // namespace CollectionChangeRequest
