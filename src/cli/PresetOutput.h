// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "format/SPresetFile.h"

#include <QString>

namespace PresetOutput {

// Encodes the file and writes it to the path the user named. On failure the writer's diagnostic
// goes to standard output as always, and "ravlo-prst COMMAND: cannot write PATH: REASON" to
// standard error, so a folder, a FIFO nobody reads or a read-only file says what is wrong.
bool writePresetFile(const QString& command, const SPresetFile& file, const QString& path);

} // namespace PresetOutput
