// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Where the program that owns a library directory listens for the others: a local socket named
// after the directory, in a folder only this user can enter. Keyed by the directory, so two
// libraries (and tests that each run with their own library) never reach each other's owner.
//
// The folder is $XDG_RUNTIME_DIR when it is set and private; else "ravlo-run" in the user's
// ~/.cache, which no other user can create or replace; else, when that cannot be had (a home
// whose path leaves no room for a socket name, one that cannot be written), "ravlo-UID" in the
// temporary directory, or "ravlo-UID-1" to "ravlo-UID-8" when another user has taken the names
// before. A folder that is not this user's own, or that others may enter, is passed over, never
// used: talking through it would let them listen.
namespace OwnerChannel {

// Empty when no private folder can be had: the programs then do without hand-over. Only the
// owner, which listens, creates a folder (`create`); the others look for its socket in each
// private folder there is.
QString socketPath(const QString& libraryDirectory, bool create = false);

// The folder the owner listens in: the first candidate that is private and ours (made when
// missing and `create`); empty when none is.
QString privateFolder(bool create = false);

// The candidate folders, in the order they are tried.
QStringList candidateFolders();

} // namespace OwnerChannel
