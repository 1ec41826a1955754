// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SessionBanks.h"

#include "app/BankRecovery.h"
#include "app/RecoveredBanks.h"
#include "format/Diagnostics.h"
#include "ui/history/UnsavedBanks.h"

#include <QFile>

QStringList SessionBanks::keep(PreferencesStore& store, const QString& folder)
{
    // Written before the older files go: a keep that fails half way still leaves every change in
    // one file or the other.
    const QStringList written = BankRecovery::keep(UnsavedBanks::changedWindows(), folder);
    drop(store);
    RecoveredBanks::remember(store, written);
    m_paths = written;
    return written;
}

void SessionBanks::drop(PreferencesStore& store)
{
    if (m_paths.isEmpty()) {
        return;
    }
    RecoveredBanks::forget(store, m_paths);
    for (const QString& path : std::as_const(m_paths)) {
        QFile file(path);
        if (file.exists() && !file.remove()) {
            Diagnostics::line(QStringLiteral("Cannot remove %1: %2").arg(path, file.errorString()));
        }
    }
    m_paths.clear();
}
