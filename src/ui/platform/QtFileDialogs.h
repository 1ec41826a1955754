// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/FileDialogs.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class PreferencesStore;

// The open and save dialogs as QFileDialog: one file, no directories, modal to the window they are
// opened for (the active window when none is given). They offer Ravlo preset files first and every
// file second (any file may still be picked), and each dialog starts in the folder it was last
// confirmed in, remembered in the preferences store once one is set.
class QtFileDialogs : public FileDialogs
{
public:
    static inline const QString kFolderKey = QStringLiteral("dialogFolder/");
    // What a save completes a name without any suffix with.
    static inline const QString kSuffix = QStringLiteral("prst");

    explicit QtFileDialogs(QWidget* parent = nullptr) : m_parent(parent) {}

    std::optional<QString> openFile(const QString& title) override;
    std::optional<QString> saveFile(const QString& title, const QString& suggestedName) override;
    // A folder, directories only.
    std::optional<QString> chooseFolder(const QString& title) override;

    static QStringList nameFilters();
    // Where the preferences keep the folders; null: none remembered (the documents folder each time).
    static void setFolderStore(PreferencesStore* store);
    // The folder a dialog of this title opens in, and the one remembered after it was confirmed.
    static QString startFolder(const QString& title);
    static void rememberFolder(const QString& title, const QString& chosenFile);
    // The path with ".prst" added when its file name has no suffix at all ("out1"); any other
    // name, "bank.bin" included, as it is.
    static QString withSuffix(const QString& path);
    // "out1.prst already exists. Do you want to replace it?"; true for Yes.
    static bool confirmReplace(QWidget* parent, const QString& path);

private:
    QPointer<QWidget> m_parent;
};
