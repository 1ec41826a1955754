// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/FileDialogs.h"
#include "library/LibraryStorage.h"
#include "support/PresetFileBuilder.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// Dialogs answered by the test: a chosen path, or a cancellation (nullopt).
class ScriptedDialogs : public FileDialogs
{
public:
    std::optional<QString> openFile(const QString& title) override
    {
        openTitles << title;
        return openAnswer;
    }
    std::optional<QString> saveFile(const QString& title, const QString& suggestedName) override
    {
        saveCalls << std::make_pair(title, suggestedName);
        return saveAnswer;
    }

    std::optional<QString> openAnswer;
    std::optional<QString> saveAnswer;
    QStringList openTitles;
    QList<std::pair<QString, QString>> saveCalls;
};

// A library storage that only counts: the content pane and the menus never need the disk for it.
class NullLibraryStorage : public LibraryStorage
{
public:
    void remove(PatchId) override { ++removes; }
    void save(const RavloLibrary&) override { ++saves; }
    void delayedSave(const RavloLibrary&) override { ++delayedSaves; }

    int removes = 0;
    int saves = 0;
    int delayedSaves = 0;
};

// Writes a synthetic bank of `count` patches ("Patch 1", ...; every third with a user IR) of one
// firmware version, and gives its path.
inline QString writeBank(const QString& path, int count,
                         const QByteArray& version = QByteArrayLiteral("1.2.3"))
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(PresetFileBuilder().version(version).addSynthetic(count).build());
    }
    return path;
}
