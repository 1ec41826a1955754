// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/folder/PresetFolderWalk.h"
#include "format/SPresetFile.h"
#include "library/PatchId.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class RavloLibrary;

// Takes every preset file below a folder into the library, as a drop of files does: each patch
// dated now and appended at the end unless it is already there. Files are read one at a time, so
// memory follows the largest file, not the folder. Saving is the caller's: one save for the whole
// import.
class FolderImport
{
public:
    // Preset banks are a few hundred kilobytes; a file far beyond is not one and is not read.
    static constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

    struct Summary
    {
        int filesFound = 0;
        int filesDone = 0; // read or refused, before any stop
        int filesRead = 0;
        int added = 0;
        int alreadyThere = 0;
        // Files (and folders that could not be read), each with the reason.
        QList<PresetFolderWalk::Problem> refused;
        bool stopped = false;
        std::optional<PatchId> first;
    };

    // Called before each file with (files done, files in all, the file); false stops the import
    // there: what was taken in stays.
    using Progress = std::function<bool(int done, int total, const QString& file)>;

    explicit FolderImport(RavloLibrary& library);

    // The files to take, found first so progress has a total.
    static PresetFolderWalk::Result find(const QStringList& folders, const QString& libraryDirectory);
    Summary importFiles(const PresetFolderWalk::Result& found, const Progress& progress = {});

    // The bytes of one file, or the reason it is refused.
    static QString readFile(const QString& path, QByteArray& bytes);
    // The bank one file holds, or nothing and the reason it is refused.
    static std::optional<SPresetFile> readPresetFile(const QString& path, QString& reason);

    // "12 files read, 30 patches added, 4 already in the library, 2 files refused".
    static QString summaryLine(const Summary& summary);

private:
    RavloLibrary& m_library;
};
