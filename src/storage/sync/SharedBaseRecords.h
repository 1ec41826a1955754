// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/sync/DocumentBase.h"

#include <QList>

struct RavloPatch;

namespace SharedBaseRecords {

// Once a library's patch files are read, its records are those of the document it was read from
// plus their blocks, yet the two lists are copies of their own (giving a record its blocks copied
// the list): a second record of every patch, held until the next save makes the base the written
// document. When every record is still the one the base holds, the base takes the library's list
// instead, sharing it; a change since the read leaves the base as it is. The blocks take no part in
// a merge. True when the base now shares the list.
bool share(DocumentBase& base, const QList<RavloPatch>& library);

// The same record apart from its blocks: every member the document holds.
bool sameRecord(const RavloPatch& a, const RavloPatch& b);

} // namespace SharedBaseRecords
