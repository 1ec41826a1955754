// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryDocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Patches of the size players' patches have, for benchmarks and tools that need many: a few hundred
// parameter bytes each, every third with an impulse response.
constexpr int kRealisticParamBytes = 300;
constexpr int kRealisticIRBytes = 1024;

// A bank of `count` such patches, "Patch 1", "Patch 2"... The same count always gives the same
// bytes.
QByteArray realisticBank(int count);

// A library of `count` such patches as players' libraries look: every one with a comment and every
// other one flagged for guitar. The same count always gives the same patches.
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
