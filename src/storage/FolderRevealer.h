// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Shows a directory in the system's file browser. The user interface implements it with
// QDesktopServices; tests record the calls.
class FolderRevealer
{
public:
    virtual ~FolderRevealer() = default;
    // False when the directory could not be shown.
    virtual bool revealFolder(const QString& directory) = 0;

protected:
    FolderRevealer() = default;
    FolderRevealer(const FolderRevealer&) = default;
    FolderRevealer& operator=(const FolderRevealer&) = default;
};
