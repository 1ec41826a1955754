// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"
#include "storage/backup/FileStamp.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The files of a library folder that a backup keeps, as the system names them (bytes, never
// decoded and encoded again): the document and the patch files (a name ending ".<id>.prst"), regular
// files only, each with its stamp. The folder is read once and the files examined on a few threads,
// since a large library has a hundred thousand of them.
namespace LibraryScan {

struct File
{
    QByteArray name;
    FileStamp stamp;
    PatchId id = 0;
};

struct Result
{
    std::optional<File> document;
    QList<File> patches; // in no particular order
};

std::optional<Result> scan(int directoryFd, const QString& directory, QString& error);

} // namespace LibraryScan
