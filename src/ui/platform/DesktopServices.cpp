// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/DesktopServices.h"

#include <QDesktopServices>
#include <QFileInfo>

bool DesktopServices::revealFolder(const QString& directory)
{
    if (!QFileInfo(directory).isDir()) {
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(directory).absoluteFilePath()));
}

bool DesktopServices::openUrl(const QUrl& url)
{
    // Only addresses a browser or viewer should take: the settings could hold anything.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http") &&
                           scheme != QLatin1String("file"))) {
        return false;
    }
    return QDesktopServices::openUrl(url);
}
