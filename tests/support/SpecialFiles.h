// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Things that are not regular files, made inside a test's temporary folder: what a user may hand
// the program by mistake. Each returns false (or -1) when the machine does not allow it.
namespace SpecialFiles {

bool makeFifo(const QString& path);
// A FIFO with a writer that never ends: the FIFO is opened for reading and writing by the test
// itself and filled until its buffer is full. Returns the descriptor to close, or -1.
int makeEndlessFifo(const QString& path);
// A listening Unix socket bound at path; returns its descriptor to close, or -1.
int makeSocket(const QString& path);
bool makeLink(const QString& target, const QString& path);

// What is at path, without following a link: "fifo", "regular", "link", "socket", "directory",
// "missing" or "other".
QString kindAt(const QString& path);

} // namespace SpecialFiles
