// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Where a program run from the build tree finds what an install puts under the prefix (the
// rendered guide, the compiled translations). Found from the program's own folder at run time,
// so no folder of the build is compiled into the programs.
namespace BuildTree {

// The top of the build tree the program in programDir belongs to (programs lie two folders below
// it: src/app, tests/ui), or an empty string for an installed program.
QString top(const QString& programDir);
// relative below that top, when the program runs from a build tree and the entry exists.
QString entry(const QString& programDir, const QString& relative);

} // namespace BuildTree
