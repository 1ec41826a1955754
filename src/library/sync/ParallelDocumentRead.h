// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/LibraryDocument.h"

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

// Reads several library documents at once, each on a thread of its own: git's merge driver reads
// three, and waiting for one after the other would triple the time before the merge can start.
namespace ParallelDocumentRead {

struct Read
{
    std::optional<LibraryDocument> document;
    std::string error; // why it does not read
};

std::vector<Read> read(const std::vector<QByteArray>& texts);

} // namespace ParallelDocumentRead
