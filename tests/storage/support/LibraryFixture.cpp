// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/LibraryFixture.h"

#include "format/SPresetFile.h"
#include "support/PresetFileBuilder.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

// Builds patches and documents for storage tests, looks at library folders with plain Qt file
// calls, and runs a storage over a temporary folder. A patch is built as preset file bytes and
// parsed back, so its contents come through the real reader. The harness puts its directory into
// the preferences when constructed, and start() must be called before the storage is used.
RavloPatch makePatch(const QString& name, unsigned seed, bool withUserIR, int paramBytes)
{
    const QByteArray bytes =
        PresetFileBuilder().add(PatchSpec::make(name, paramBytes, withUserIR ? 128 : 0, seed)).build();
    const auto file = SPresetFile::fromData(bytes);
    Q_ASSERT(file);
    return RavloPatch(file->patches.at(0), file->userIRs.at(0), file->headerDesc);
}

LibraryDocument makeDocument(int count, unsigned firstSeed, int paramBytes)
{
    LibraryDocument document;
    document.patches.reserve(count);
    for (int i = 0; i < count; ++i) {
        // With count 4 and firstSeed 1, the seeds run from 1 to 4, and "Patch 1" and "Patch 4" (i
        // = 0 and 3) get the user IR.
        document.patches.append(makePatch(QStringLiteral("Patch %1").arg(i + 1),
                                          firstSeed + static_cast<unsigned>(i), i % 3 == 0, paramBytes));
    }
    return document;
}

std::optional<LibraryDocument> documentOnDisk(const QString& directory)
{
    QFile file(directory + QStringLiteral("/ravlolibrary.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return LibraryDocument::read(file.readAll());
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that cannot be opened looks the same as an empty one.
        return {};
    }
    return file.readAll();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed or short write leaves the old
    // file.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QMap<QString, QByteArray> contentsOf(const QString& directory)
{
    QMap<QString, QByteArray> contents;
    for (const QString& name : entriesOf(directory)) {
        contents.insert(name, fileBytes(directory + QLatin1Char('/') + name));
    }
    return contents;
}

QStringList entriesOf(const QString& directory)
{
    // Hidden and System also bring in dot files and broken links, so leftovers show up.
    QStringList names =
        QDir(directory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

StorageHarness::StorageHarness(const QString& subpath)
    : directory(temporary.path() + QLatin1Char('/') + subpath)
{
    store.setValue(LibraryManagerPreferences::kLibraryDirectoryKey, directory);
    prefs = std::make_unique<LibraryManagerPreferences>(store);
}

LibraryStorageManager& StorageHarness::start()
{
    storage = std::make_unique<LibraryStorageManager>(*prefs, fileSystem);
    return *storage;
}

LibraryStorageManager& StorageHarness::restart()
{
    // Dropped first, because the assignment in start() would construct the new storage while the
    // old one still lived.
    storage.reset();
    return start();
}
