// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ContentView;

// When the application has to quit with nobody to answer its questions (logout, shutdown), a
// window's changed bank is not asked about: it is written as a preset file of its own into a
// recovery folder, so the changes can be opened again, and the window may close.
namespace BankRecovery {

// Where the recovered banks go: "Recovered banks" in the application's data folder.
QString folder();

// Writes the bank of each window into `folder` (made when missing) as "<name> <date time>.prst",
// never over an existing file; returns the paths written. A bank that cannot be written is
// reported on the diagnostics stream and left out.
QStringList keep(const QList<ContentView*>& windows, const QString& folder);

} // namespace BankRecovery
