// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TemporaryLibrary.h"
#include "content/RavloContent.h"
#include "format/SPresetFile.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "support/MemoryPreferencesStore.h"
#include "support/PresetFileBuilder.h"
#include "ui/library/RavloLibraryView.h"

#include <QHash>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// The real storage over a temporary directory, counting what the panes ask of it.
class CountingStorage : public LibraryStorageManager
{
public:
    using LibraryStorageManager::LibraryStorageManager;

    void delayedSave(const RavloLibrary& library) override
    {
        ++delayedSaves;
        LibraryStorageManager::delayedSave(library);
    }
    void save(const RavloLibrary& library) override
    {
        ++immediateSaves;
        LibraryStorageManager::save(library);
    }

    int delayedSaves = 0;
    int immediateSaves = 0;
};

// Patch records as a parsed synthetic bank gives them: "Patch 1", "Patch 2", ..., every third with
// a user IR.
inline QList<RavloPatch> syntheticPatches(int count, unsigned seed = 1)
{
    PresetFileBuilder builder;
    for (int i = 0; i < count; ++i) {
        builder.add(PatchSpec::make(QStringLiteral("Patch %1").arg(i + 1), 40, i % 3 == 2 ? 24 : 0,
                                    seed * 1000 + unsigned(i)));
    }
    const std::optional<SPresetFile> file = SPresetFile::fromData(builder.build());
    EXPECT_TRUE(file.has_value());
    QList<RavloPatch> patches;
    if (!file) {
        return patches;
    }
    for (qsizetype i = 0; i < file->patches.size(); ++i) {
        patches << RavloPatch(file->patches[i], file->userIRs[i], file->headerDesc);
    }
    return patches;
}

inline RavloPatch namedPatch(const QString& name, unsigned seed)
{
    PresetFileBuilder builder;
    builder.add(PatchSpec::make(name, 40, 0, seed));
    const std::optional<SPresetFile> file = SPresetFile::fromData(builder.build());
    EXPECT_TRUE(file.has_value());
    return file ? RavloPatch(file->patches[0], file->userIRs[0], file->headerDesc) : RavloPatch();
}

// One window's worth of models around a library pane, over a temporary library directory.
class LibraryPaneFixture : public ::testing::Test, protected TemporaryLibrary<CountingStorage>
{
protected:
    ~LibraryPaneFixture() override { view.reset(); }

    // Puts the patches into the library (as loading would) and opens the pane.
    void open(const QList<RavloPatch>& patches = {})
    {
        appendToLibrary(patches);
        view = std::make_unique<RavloLibraryView>(content, library, *storage);
        view->resize(1000, 600);
    }

    RavloContent content;
    std::unique_ptr<RavloLibraryView> view;
};
