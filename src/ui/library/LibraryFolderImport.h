// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/folder/FolderImport.h"

#include <QString>
#include <functional>

class LibraryStorageManager;
class QWidget;
class RavloLibrary;

// "Library ▸ Import Folder...": every preset file below a folder into the library, with a
// progress dialog that can stop it, one backup before and one save after, as one step of the
// library's history; then a summary with the refused files in its details.
class LibraryFolderImport
{
public:
    LibraryFolderImport(RavloLibrary& library, LibraryStorageManager& storage);

    // Called before each file; false stops. The window's progress dialog by default.
    using Progress = FolderImport::Progress;

    // The import itself, without any dialog.
    FolderImport::Summary importFolder(const QString& folder, const Progress& progress = {});
    // The import with its progress dialog and summary over `parent`.
    void run(const QString& folder, QWidget* parent);

    // The summary box's text and details.
    static QString summaryText(const FolderImport::Summary& summary);
    static QString detailsText(const FolderImport::Summary& summary);

private:
    RavloLibrary& m_library;
    LibraryStorageManager& m_storage;
};
