// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class ContentView;
class LibraryStorageManager;
class PreferencesStore;

// The other half of BankRecovery: the banks a session kept when it had to quit without asking
// are noted in the preferences, and the next start opens each in a window of its own and says
// so, since the user never saw them being kept. The files stay in the recovery folder.
namespace RecoveredBanks {

inline const QString kPendingKey = QStringLiteral("recoveredBanks");

// Adds the paths written to those waiting for the next start.
void remember(PreferencesStore& store, const QStringList& paths);
// Those paths wait no more (their changes were seen to after all).
void forget(PreferencesStore& store, const QStringList& paths);
// The paths waiting that are still files, oldest first; none wait afterwards.
QStringList take(PreferencesStore& store);

// "Recovered 2 unsaved banks from the last session".
QString noticeText(qsizetype banks);
// Shows `text` in the window's status bar once the library has loaded, so the library's own
// "Library loaded" line does not replace it.
void announce(ContentView& window, LibraryStorageManager& storage, const QString& text);

} // namespace RecoveredBanks
