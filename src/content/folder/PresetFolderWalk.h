// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The preset files below a folder, for an import of the whole folder: every regular file whose
// name ends in ".prst" (in any case), in every folder below it. Symbolic links are never followed
// (a link loop costs nothing), hidden folders are left out, and so is the library's own directory
// wherever it stands in the tree. The order is stable: the paths in code point order.
class PresetFolderWalk
{
public:
    struct Problem
    {
        QString path;
        QString reason;
    };
    struct Result
    {
        QStringList files;       // absolute paths
        QList<Problem> problems; // folders that could not be read
    };

    // `skipped`: a folder left out with everything below it (the library directory); may be empty.
    static Result walk(const QString& folder, const QString& skipped);

    static bool isPresetFileName(const QString& name);
};
