// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Who holds the kernel lock on a file: the user is told which program keeps the library from
// being written, so they can end it or wait for it. Read from the system's table of locks
// (/proc/locks on Linux); empty where that table does not exist or names no holder.
namespace LockHolder {

// "ravlo-prst, process 4242" for the process holding a flock() on the file at `path`, leaving out
// this process; empty when none is found.
QString describe(const QString& path);

// The same read from a table in /proc/locks' form, with `comm(pid)` naming a process (tests).
QString describe(const QString& path, const QByteArray& table, qint64 ownPid, QString (*comm)(qint64 pid));

} // namespace LockHolder
