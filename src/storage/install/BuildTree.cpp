// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/install/BuildTree.h"

#include <QDir>
#include <QFileInfo>

namespace BuildTree {

QString top(const QString& programDir)
{
    // The top is the folder that holds CMakeCache.txt; an installed program finds none above it.
    QString dir = QDir::cleanPath(programDir);
    for (int up = 0; up < 3; ++up) {
        dir = QFileInfo(dir).path();
        if (QFileInfo::exists(QDir(dir).filePath(QStringLiteral("CMakeCache.txt")))) {
            return dir;
        }
    }
    return {};
}

QString entry(const QString& programDir, const QString& relative)
{
    const QString dir = top(programDir);
    if (dir.isEmpty()) {
        return {};
    }
    const QString path = QDir(dir).filePath(relative);
    return QFileInfo::exists(path) ? path : QString();
}

} // namespace BuildTree
