// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SyntheticLibrary.h"

#include "format/SPresetFile.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "support/MemoryPreferencesStore.h"
#include "support/PresetFileBuilder.h"

#include <QFile>
#include <map>
#include <memory>

// Content depends on the index alone, so equal counts give equal patches. With a count of 4,
// patches 1 and 4 carry a user IR and patches 1 and 3 have guitar set.
LibraryDocument syntheticLibrary(int count)
{
    LibraryDocument document;
    document.patches.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QByteArray bytes =
            PresetFileBuilder()
                .add(PatchSpec::make(QStringLiteral("Patch %1").arg(i + 1), 300, i % 3 == 0 ? 1024 : 0,
                                     static_cast<unsigned>(i + 1)))
                .build();
        const auto file = SPresetFile::fromData(bytes);
        RavloPatch patch(file->patches.at(0), file->userIRs.at(0), file->headerDesc);
        patch.comment = QStringLiteral("A comment of some length for patch %1").arg(i + 1);
        patch.guitar = i % 2 == 0;
        document.patches.append(patch);
    }
    return document;
}

SavedSyntheticLibrary& SavedSyntheticLibrary::of(int count)
{
    static std::map<int, std::unique_ptr<SavedSyntheticLibrary>> libraries;
    // A count not seen before inserts a null pointer, which triggers the build and save below.
    // Later calls with that count get the same object and directory, so a change made by one
    // caller is seen by the next.
    auto& library = libraries[count];
    if (!library) {
        library = std::make_unique<SavedSyntheticLibrary>(count);
    }
    return *library;
}

SavedSyntheticLibrary::SavedSyntheticLibrary(int count)
    : directory(temporary.path() + QStringLiteral("/library")), document(syntheticLibrary(count))
{
    MemoryPreferencesStore store({{LibraryManagerPreferences::kLibraryDirectoryKey, directory}});
    LibraryManagerPreferences prefs(store);
    // The store, preferences and storage are local and end with the constructor; the directory and
    // document remain for the callers.
    LibraryStorageManager storage(prefs, LocalFileSystem::shared());
    // An empty library is not saved here, yet the document's path is still listed below; the read
    // loop skips it if it cannot be opened.
    if (count > 0) {
        storage.save(document);
    }
    files.append(directory + QStringLiteral("/ravlolibrary.json"));
    for (const RavloPatch& patch : document.patches) {
        // Paths are computed from id and name, not listed from the directory, so they follow the
        // order of the document's patches.
        files.append(directory + QLatin1Char('/') +
                     LibraryStorageManager::patchFileName(patch.id, patch.name));
    }
    for (const QString& path : files) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            // The bytes are dropped: reading each file once brings it into the system's file
            // cache, so later reads are less likely to wait for the disk.
            static_cast<void>(file.readAll());
        }
    }
}
