// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryDocument.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A library as players' libraries look, for benchmarks and tools that need many patches: a few
// hundred parameter bytes each, every third with an impulse response, every one with a comment and
// every other one flagged for guitar. The same count always gives the same patches.
LibraryDocument syntheticLibrary(int count);

// A synthetic library saved by the storage into a temporary folder of its own, made once per size
// and kept for the run. Every file was read once, so whichever measure runs first does not pay
// alone for bringing the new files into the system's caches.
struct SavedSyntheticLibrary
{
    QTemporaryDir temporary;
    QString directory;
    LibraryDocument document;
    // The document and every patch file, as absolute paths.
    QStringList files;

    static SavedSyntheticLibrary& of(int count);

    explicit SavedSyntheticLibrary(int count);
};
