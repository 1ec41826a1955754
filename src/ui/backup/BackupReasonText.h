// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A backup keeps why it was made in English, as the program wrote it ("at quit", "before importing
// bank.prst"), so that the tool prints the same reason on every machine. The window shows the
// reasons the program itself gives in the user's language; any other text (a backup made by another
// version, a reason typed elsewhere) is shown as it was stored.
namespace BackupReasonText {

QString shown(const QString& stored);

} // namespace BackupReasonText
