// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// `library list --json` of a library whose document is in the form this program writes: the
// document's own bytes are the listing, printed without building the records in memory.
namespace ListingAsWritten {

// Prints the listing and returns true; returns false, printing nothing, when the document is
// missing, unreadable or written otherwise (the caller then lists it the general way).
bool print(const QString& documentPath);

} // namespace ListingAsWritten
