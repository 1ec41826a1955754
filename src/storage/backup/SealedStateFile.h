// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The small files the backups keep beside their store to spare work (the state of stamps, the
// spans of stored files): written whole under a temporary name and renamed into place, read only
// as a regular file below a limit. Each is only a shortcut that is made again when it is missing
// or does not read back, so its folder is not synced after the rename.
namespace SealedStateFile {

std::optional<QByteArray> load(const QString& folder, const QString& name, qint64 largest);
bool save(const QString& folder, const QString& name, const QByteArray& bytes);

} // namespace SealedStateFile
