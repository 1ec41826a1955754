// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the program that owns a library directory listens for the others: a local socket named
// after the directory, in a folder only this user can enter ($XDG_RUNTIME_DIR, else a private
// folder of the user's in the temporary directory). Keyed by the directory, so two libraries (and
// tests that each run with their own library) never reach each other's owner.
namespace OwnerChannel {

// Empty when no private folder can be had (another user owns it, or it is open to others): the
// programs then do without hand-over rather than talk through a place others could listen at.
// Only the owner, which listens, creates the folder when it is missing (`create`).
QString socketPath(const QString& libraryDirectory, bool create = false);

// The folder itself; empty when it is missing (and not created) or not private.
QString privateFolder(bool create = false);

} // namespace OwnerChannel
