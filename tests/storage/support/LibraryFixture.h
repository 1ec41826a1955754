// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/LibraryDocument.h"
#include "library/RavloPatch.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "support/FaultyFileSystem.h"
#include "support/MemoryPreferencesStore.h"

#include <QMap>
#include <QTemporaryDir>
#include <memory>
#include <optional>

// A patch read from a synthetic one-patch preset file: its blocks, its fingerprint id and a date.
RavloPatch makePatch(const QString& name, unsigned seed, bool withUserIR = false, int paramBytes = 64);
// `count` patches named "Patch 1".. with distinct contents, every third with a user IR.
LibraryDocument makeDocument(int count, unsigned firstSeed = 1, int paramBytes = 64);

// The document in a library directory, read independently of the storage; nothing when absent or
// unreadable.
std::optional<LibraryDocument> documentOnDisk(const QString& directory);
QByteArray fileBytes(const QString& path);
bool writeBytes(const QString& path, const QByteArray& bytes);
// The names of the entries of a directory, sorted.
QStringList entriesOf(const QString& directory);
// Every entry of a directory with its bytes (a subdirectory as an empty value).
QMap<QString, QByteArray> contentsOf(const QString& directory);

// A library directory in a temporary folder, preferences in memory, the faulty file system and the
// storage over them (made by start()).
struct StorageHarness
{
    QTemporaryDir temporary;
    QString directory;
    MemoryPreferencesStore store;
    std::unique_ptr<LibraryManagerPreferences> prefs;
    FaultyFileSystem fileSystem;
    std::unique_ptr<LibraryStorageManager> storage;

    // The library directory is <temporary>/<subpath>.
    explicit StorageHarness(const QString& subpath = QStringLiteral("library"));
    LibraryStorageManager& start();
    // A second run over the same directory: a fresh storage (the old one is flushed and dropped).
    LibraryStorageManager& restart();
    QString pathOf(const QString& name) const { return directory + QLatin1Char('/') + name; }
};
