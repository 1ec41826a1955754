// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/RavloLibrary.h"
#include "library/RavloPatch.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "support/MemoryPreferencesStore.h"

#include <QList>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

// A library folder of its own in a temporary directory, the preferences that name it, a storage
// that saves soon after a change and the library model: what the tests of real windows and panes
// stand on. A fixture derives from it beside ::testing::Test and keeps the names; whatever the
// fixture adds on top goes before the storage has finished saving.
template <class Storage = LibraryStorageManager> class TemporaryLibrary
{
protected:
    explicit TemporaryLibrary(std::chrono::milliseconds savePeriod = std::chrono::milliseconds(10))
    {
        prefs.setLibraryDirectory(dir.path() + QStringLiteral("/lib"));
        storage = std::make_unique<Storage>(prefs, LocalFileSystem::shared());
        storage->setSavePeriod(savePeriod);
    }
    ~TemporaryLibrary()
    {
        if (storage) {
            storage->waitForPendingSaves();
        }
    }
    TemporaryLibrary(const TemporaryLibrary&) = delete;
    TemporaryLibrary& operator=(const TemporaryLibrary&) = delete;

public:
    // The patches appended to the library as loading puts them there.
    void appendToLibrary(const QList<RavloPatch>& patches)
    {
        for (const RavloPatch& p : patches) {
            library.append(p, false, false, -1, std::nullopt);
        }
    }

    QTemporaryDir dir;
    MemoryPreferencesStore store;
    LibraryManagerPreferences prefs{store};
    std::unique_ptr<Storage> storage;
    RavloLibrary library;
};
