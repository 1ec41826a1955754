// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class PreferencesStore;

// The changed banks this run kept in recovery files for the next start, at the end of a session
// (the session manager asking the application to keep its data, or a signal). A logout may be
// cancelled and the run go on: a later keep replaces the files of an earlier one, and a run that
// ends with every window's question answered drops them, so the next start brings back only
// changes that were never seen to.
class SessionBanks
{
public:
    // Writes the bank of every changed window into `folder` (BankRecovery::keep), in place of the
    // files kept before in this run, and notes them for the next start; gives the paths written.
    QStringList keep(PreferencesStore& store, const QString& folder);
    // The files kept in this run are removed and no longer noted for the next start.
    void drop(PreferencesStore& store);
    QStringList kept() const { return m_paths; }

private:
    QStringList m_paths;
};
