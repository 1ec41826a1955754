// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/PatchId.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

// What a library folder holds, checked from outside the storage: the records of its document
// against its patch files.
struct FolderConsistency
{
    QSet<PatchId> records;
    // Records whose file is not there, and patch files (by name) that no record names.
    QList<PatchId> missing;
    QStringList orphans;
    // More than one file for one id.
    QList<PatchId> doubled;
    bool readable = false;

    static FolderConsistency of(const QString& directory);
    bool whole() const { return readable && missing.isEmpty() && orphans.isEmpty() && doubled.isEmpty(); }
    std::string describe() const;
};

// Runs the event loop until `done` holds or the time is up; gives `done()` at the end.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);
