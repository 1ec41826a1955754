// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "format/SPresetFile.h"

#include <QByteArray>
#include <QString>
#include <optional>

class FileDialogs;
struct FileOutcome;
class RavloContent;
struct RavloPatch;

// The one place where whole preset files are exchanged with the file system. Holds no data.
// Locations are local paths; diagnostics name them as file URLs.
class PatchFileHandler
{
public:
    // The file's bytes; nothing (after "Could not open <file URL>") when it cannot be read.
    static std::optional<QByteArray> readFile(const QString& filename);
    // Reads and parses a preset file; nothing when it cannot be read or is not a preset file.
    // `outcome`, when given, receives the file and the reason of a failure.
    static std::optional<SPresetFile> open(const QString& filename, FileOutcome* outcome = nullptr);
    // Asks for a file ("Open patches list") and opens it; nothing for every failure, cancel included
    // (`outcome` tells a cancel from a failure).
    static std::optional<SPresetFile> open(const RavloContent& ravloContent, FileDialogs& dialogs,
                                           FileOutcome* outcome = nullptr);

    // Asks where to save ("Save patches list", suggesting the last path component of fileName, or
    // "patches.prst") and writes every slot of the content under a header built from the first
    // slot's. With the content's inverseTailBit set, the tail byte written is inverted.
    // True exactly when a file was written.
    static bool save(const RavloContent& ravloContent, const std::optional<QString>& fileName,
                     FileDialogs& dialogs, FileOutcome* outcome = nullptr);
    // Asks where to save ("Save patch", suggesting "<name>.prst") and writes a one-patch file.
    static bool save(const RavloPatch& patch, FileDialogs& dialogs, FileOutcome* outcome = nullptr);
    // Writes a one-patch file with the patch's own header, unchanged, to the given location.
    static bool save(const RavloPatch& patch, const QString& filename);

    // The file name a save dialog suggests: the last path component of the text.
    static QString lastPathComponent(const QString& path);
};
