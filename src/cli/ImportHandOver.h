// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/owner/LibraryOwnership.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

// `library import` as the one writer of its library: with the library's lock held, `importHere`
// does the work and the lock is released when it returns; while the application holds the
// library, the files are handed to it and its answer is printed as if the work had been done
// here. Returns the exit code; when the application took the files but did not answer within
// `waits`, "handed over, result unknown" and ExitResultUnknown. With `noBackup`, the application
// too goes on when the backup before the import fails.
int importAsOneWriter(const QString& directory, const QStringList& absolutePaths,
                      LibraryOwnership::Waits waits, const std::function<int()>& importHere,
                      bool noBackup = false);

// `library import FOLDER...` the same way. Handed over, the files below the folders are read and
// checked here first, only those that hold patches go to the application, and the answer is
// printed with the summary and the refused files a run here prints.
int importFoldersAsOneWriter(const QString& directory, const QStringList& folders,
                             LibraryOwnership::Waits waits, const std::function<int()>& importHere,
                             bool noBackup = false);

// "3 added, 1 already in the library"
QString importSummaryLine(int added, int alreadyThere);
