// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryDocument.h"

class LibraryStorageManager;

// `library list --check` and the patch files that no record names: as the library's one writer it
// adopts them (saved at once, all or nothing) and names each; while another program holds the
// library it only names them, for that program to adopt.
namespace OrphanCheck {

struct Result
{
    int adopted = 0;
    int left = 0; // named by no record and not adopted
};

// `document` is the library as read; it gains the adopted records.
Result run(LibraryStorageManager& storage, LibraryDocument& document);

} // namespace OrphanCheck
