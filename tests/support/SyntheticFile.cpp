// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SyntheticFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

// Writes through QSaveFile, which fills a temporary file and puts it in place of the path on
// commit, so a write that fails midway leaves an existing file as it was.
bool writeSyntheticFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) {
        return true;
    }
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
}
