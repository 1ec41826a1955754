// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/PresetOutput.h"

#include "cli/Console.h"
#include "format/PatchWriter.h"

#include <QCoreApplication>

namespace PresetOutput {

// Encodes the whole file in memory before the path is touched, so records that cannot be encoded
// leave an existing file there as it was. The command's name serves only the error message.
bool writePresetFile(const QString& command, const SPresetFile& file, const QString& path)
{
    const auto bytes = PatchWriter::encodePatches(file);
    if (!bytes) {
        return false;
    }
    QString reason;
    if (!PatchWriter::writeFile(path, *bytes, OutputFile::ReaderWait::Yes, &reason)) {
        Console::err(QCoreApplication::translate("PresetOutput", "ravlo-prst %1: cannot write %2: %3\n")
                         .arg(command, Console::printable(path), reason));
        return false;
    }
    return true;
}

} // namespace PresetOutput
