// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/backup/BackupCheck.h"

#include <QHash>
#include <QString>

// Puts the checked contents of a backup into the library folder. Every file to write is written
// beside the library first and made durable with one barrier: when that fails (a full disk, a
// read-only folder), nothing of the library has changed. Then the patch files take their names,
// the document last, and the patch files it no longer names go: at every moment the document on
// disk finds each of its patches.
namespace BackupRestoreWriter {

// `live`: the hashes of the library's patch files as the backup just made of it found them; files
// already holding the bytes of the backup are left as they are.
bool write(const QString& directory, const BackupContents& contents, const QHash<QString, QByteArray>& live,
           const BackupCheck& check, QString& error);

} // namespace BackupRestoreWriter
