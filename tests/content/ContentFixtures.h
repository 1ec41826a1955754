// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/FileDialogs.h"
#include "format/SPresetFile.h"
#include "library/RavloPatch.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

// Stands in for the modal dialogs: answers with the path set here (nullopt = the user cancels)
// and records what it was asked.
class FakeFileDialogs : public FileDialogs
{
public:
    std::optional<QString> openAnswer;
    std::optional<QString> saveAnswer;
    QList<QString> openTitles;
    QList<std::pair<QString, QString>> saveRequests; // title, suggested name

    std::optional<QString> openFile(const QString& title) override
    {
        openTitles.append(title);
        return openAnswer;
    }
    std::optional<QString> saveFile(const QString& title, const QString& suggestedName) override
    {
        saveRequests.append({title, suggestedName});
        return saveAnswer;
    }
};

namespace fixtures {

// Parses bytes the test built itself; fails the test when they do not parse.
SPresetFile parsed(const QByteArray& bytes);
// A patch taken from a one-patch file of that firmware version, as an import would make it.
RavloPatch filePatch(const QString& name, const QByteArray& version = QByteArrayLiteral("1.2.3"),
                     unsigned seed = 1, int irBytes = 0);
// A patch without blocks, as a library record read from a document.
RavloPatch recordOnly(const QString& name, const QString& version = QStringLiteral("!NONE"));
QByteArray readBytes(const QString& path);
bool writeBytes(const QString& path, const QByteArray& bytes);

} // namespace fixtures
