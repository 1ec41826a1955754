// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Writes a file of synthetic data where a tool, a benchmark or a seed writer was told to: its
// folder is made when missing and the file is replaced whole. False, with the path and the
// system's reason on standard error, when it cannot be written.
bool writeSyntheticFile(const QString& path, const QByteArray& bytes);
