// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Synthetic bank files for the tests of the installed programs (no third-party files are shipped).
namespace TestBanks {

// Writes a bank holding one patch per name (every second one with a user IR) to `path`.
bool write(const QString& path, const QStringList& names, unsigned seed);

} // namespace TestBanks
