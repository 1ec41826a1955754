// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/FileDialogs.h"

#include <QPointer>
#include <QWidget>

// The open and save dialogs as QFileDialog: one file, no directories, any file type, modal to the
// window they are opened for (the active window when none is given).
class QtFileDialogs : public FileDialogs
{
public:
    explicit QtFileDialogs(QWidget* parent = nullptr) : m_parent(parent) {}

    std::optional<QString> openFile(const QString& title) override;
    std::optional<QString> saveFile(const QString& title, const QString& suggestedName) override;
    std::optional<QString> chooseFolder(const QString& title) override;

private:
    QPointer<QWidget> m_parent;
};
