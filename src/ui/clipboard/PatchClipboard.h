// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/TransferablePatch.h"

#include <QList>
#include <QString>

class QMimeData;

// Patches on the clipboard: the very payload a drag carries, plus the names as plain text for
// other programs, plus a mark when the slots were cut (a paste into their own content moves them).
namespace PatchClipboard {

inline const QString cutFormat = QStringLiteral("application/x-ravlo-cut-slots");

QMimeData* mimeData(const QList<TransferablePatch>& items, bool cut = false);
// Puts them on the system clipboard.
void put(const QList<TransferablePatch>& items, bool cut = false);
// The clipboard's patches, none when it holds none of ours.
QList<TransferablePatch> items(const QMimeData* data);
bool isCut(const QMimeData* data);
const QMimeData* current();

} // namespace PatchClipboard
