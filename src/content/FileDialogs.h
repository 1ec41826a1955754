// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// The modal open and save dialogs. The user interface implements them with QFileDialog (single
// file, no directories, any file type); tests use a fake. nullopt means the user cancelled.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    virtual std::optional<QString> openFile(const QString& title) = 0;
    virtual std::optional<QString> saveFile(const QString& title, const QString& suggestedName) = 0;
    // A folder to read (an import of a whole folder); nothing where no chooser is offered.
    virtual std::optional<QString> chooseFolder(const QString& title)
    {
        Q_UNUSED(title);
        return std::nullopt;
    }
};
