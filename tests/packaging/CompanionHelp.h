// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// What the installed ravlo-prst says of its commands in --help, for the tests of the manual page
// and the shell completions that must follow it.
namespace CompanionHelp {

// The usage of every command, one entry per command and library action:
// "info [--json] FILE", ..., "library import [--library DIR] [--wait SECONDS] FILE...|FOLDER...".
QStringList usages();
// The command words of a usage: "info", "library import".
QString commandOf(const QString& usage);
// The options and placeholders a usage names: "--library", "DIR", ...
QSet<QString> wordsOf(const QString& text);

} // namespace CompanionHelp
