// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/LibraryDocument.h"

#include <QStringList>

// What is wrong with a document's collections, one sentence each (empty: nothing): a member that
// does not read as collections or as their delete records, a collection that a delete record
// names too, two collections with one id or one name as the user sees it, a collection member
// that names no patch of the library.
namespace CollectionsCheck {

QStringList problems(const LibraryDocument& document);

} // namespace CollectionsCheck
