// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/owner/CollectionChangeRequest.h"

namespace CollectionChangeRequest {

namespace {

// Packs a collection change into the word list of a hand-over request and unpacks it again. These
// two words come first in the list and are compared exactly, so both directions share them. Adding
// patches 12 and 40 to "Bass" travels as "add", "Bass", "12", "40".
const QString kAdd = QStringLiteral("add");
const QString kRemove = QStringLiteral("remove");

} // namespace

HandOverRequest toRequest(const CollectionMembersChange::Request& change)
{
    HandOverRequest request;
    request.kind = HandOverRequest::Kind::CollectionChange;
    request.paths.reserve(change.patches.size() + 2);
    request.paths.append(change.add ? kAdd : kRemove);
    request.paths.append(change.name);
    for (PatchId patch : change.patches) {
        request.paths.append(QString::number(patch));
    }
    return request;
}

std::optional<CollectionMembersChange::Request> fromRequest(const HandOverRequest& request)
{
    const QStringList& words = request.paths;
    // Three words are the least a change can have: the action, the name and one patch.
    if (request.kind != HandOverRequest::Kind::CollectionChange || words.size() < 3 ||
        (words.at(0) != kAdd && words.at(0) != kRemove)) {
        return std::nullopt;
    }
    CollectionMembersChange::Request change;
    change.add = words.at(0) == kAdd;
    change.name = words.at(1);
    for (qsizetype i = 2; i < words.size(); ++i) {
        bool ok = false;
        const PatchId patch = words.at(i).toULongLong(&ok);
        // A failed conversion returns 0, so only the flag tells it from a real number. One bad id
        // refuses the whole change, so no partial one comes out.
        if (!ok) {
            return std::nullopt;
        }
        change.patches.append(patch);
    }
    return change;
}

} // namespace CollectionChangeRequest
