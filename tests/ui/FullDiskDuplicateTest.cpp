// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryTestSupport.h"
#include "support/SmallFileSystem.h"
#include "ui/platform/FlagAlert.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMessageBox>

namespace {

QMap<QString, QByteArray> filesOfLibrary(const QString& directory)
{
    QMap<QString, QByteArray> contents;
    for (const QString& name : QDir(directory).entryList(QDir::Files | QDir::Hidden)) {
        QFile file(directory + QLatin1Char('/') + name);
        contents.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
    return contents;
}

// Duplicate in the library pane on a real disk with no room left: the duplicate stays in the
// window, the pane's alert says the library could not be saved and why, and the files of the
// library stay exactly as they were until there is room again.
TEST(FullDiskDuplicate, ThePaneAlertsWithTheReasonAndTheLibraryOnDiskIsUnchanged)
{
    SmallFileSystem disk(256);
    if (!disk.mounted()) {
        GTEST_SKIP() << "no privilege to mount a small file system";
    }
    const QString directory = disk.root() + QStringLiteral("/lib");
    MemoryPreferencesStore store;
    LibraryManagerPreferences prefs(store);
    prefs.setLibraryDirectory(directory);
    CountingStorage storage(prefs, LocalFileSystem::shared());
    storage.setSavePeriod(std::chrono::milliseconds(10));
    RavloLibrary library;
    for (const RavloPatch& patch : syntheticPatches(3)) {
        library.append(patch, false, false, -1, std::nullopt);
    }
    storage.save(library);
    ASSERT_FALSE(storage.writeError());
    RavloContent content;
    RavloLibraryView view(content, library, storage);
    view.resize(1000, 600);
    library.setSelection(library.patches().at(1).id);
    const auto before = filesOfLibrary(directory);
    ASSERT_TRUE(disk.fill());

    view.duplicateSelected();
    storage.waitForPendingSaves();
    QCoreApplication::processEvents();
    EXPECT_EQ(library.count(), 4) << "the duplicate stays in the window";
    EXPECT_TRUE(storage.writeError());
    FlagAlert* alert = view.writeErrorAlert();
    ASSERT_NE(alert, nullptr);
    ASSERT_NE(alert->box(), nullptr);
    EXPECT_EQ(alert->box()->text(), QStringLiteral("Could not save one or more library files"));
    EXPECT_TRUE(alert->box()->informativeText().contains(QStringLiteral("No space left on device")))
        << alert->box()->informativeText().toStdString();
    EXPECT_EQ(filesOfLibrary(directory), before);

    disk.makeRoom();
    EXPECT_TRUE(alert->press(QStringLiteral("OK")));
    storage.save(library);
    EXPECT_FALSE(storage.writeError());
    LibraryStorageManager reader(prefs, LocalFileSystem::shared());
    const auto loaded = reader.decodeLibrary();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->patches().size(), 4);
}

} // namespace
