// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A real window whose library folder is changed under it as a sync tool changes it: the new
// patches show in the library list and the status bar says what came in. Runs offscreen with the
// other window tests, and in a real X server as the test "sync_window_x11".
#include "ContentTestSupport.h"
#include "LibraryTestSupport.h"
#include "TemporaryLibrary.h"
#include "storage/sync/FolderWatcher.h"
#include "storage/sync/LibrarySync.h"
#include "ui/window/ContentView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QStatusBar>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

bool waitFor(const std::function<bool()>& done, int milliseconds = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

class SyncWindow : public ::testing::Test, protected TemporaryLibrary<>
{
protected:
    SyncWindow()
    {
        storage->sync().watcher()->setQuietPeriod(std::chrono::milliseconds(50));
        LibraryDocument document;
        document.patches = syntheticPatches(5, 1);
        storage->save(document);
        window = new ContentView(library, *storage, &dialogs);
        window->show();
    }
    ~SyncWindow() override { delete window; }

    QAbstractItemModel* libraryModel() const
    {
        auto* list = window->findChild<QListView*>(QStringLiteral("libraryList"));
        return list ? list->model() : nullptr;
    }
    QStringList shownNames() const
    {
        QStringList names;
        for (int row = 0; libraryModel() && row < libraryModel()->rowCount(); ++row) {
            names.append(libraryModel()->index(row, 0).data().toString());
        }
        return names;
    }

    ScriptedDialogs dialogs;
    ContentView* window = nullptr;
};

TEST_F(SyncWindow, PatchesBroughtIntoTheFolderShowAndTheStatusBarSaysSo)
{
    ASSERT_TRUE(waitFor([&] { return library.count() == 5 && !storage->loading(); }));
    ASSERT_NE(libraryModel(), nullptr);

    // What a sync tool brings from another machine: the patch files, then the document, whole,
    // renamed over the one the window read.
    LibraryDocument elsewhere = library.document();
    const QList<RavloPatch> brought = syntheticPatches(12, 700);
    for (const RavloPatch& patch : brought) {
        ASSERT_TRUE(LocalFileSystem::shared().writePatchFile(
            patch, prefs.getLibraryDirectory() + QLatin1Char('/') +
                       LibraryStorageManager::patchFileName(patch.id, patch.name)));
        elsewhere.patches.append(patch);
    }
    const QString temporary =
        prefs.getLibraryDirectory() + QStringLiteral("/.syncthing.ravlolibrary.json.tmp");
    QFile file(temporary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(elsewhere.toJsonText()), elsewhere.toJsonText().size());
    file.close();
    ASSERT_EQ(
        std::rename(QFile::encodeName(temporary).constData(),
                    QFile::encodeName(prefs.getLibraryDirectory() + QStringLiteral("/ravlolibrary.json"))
                        .constData()),
        0);

    ASSERT_TRUE(waitFor([&] { return libraryModel()->rowCount() == 17; })) << libraryModel()->rowCount();
    const QStringList names = shownNames();
    for (const RavloPatch& patch : brought) {
        EXPECT_TRUE(names.contains(patch.name)) << patch.name.toStdString();
    }
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QStringLiteral("Took in changes made elsewhere: 12 added"));
    EXPECT_TRUE(std::all_of(library.patches().begin(), library.patches().end(), [](const RavloPatch& p) {
        return p.patchData.has_value();
    })) << "their sounds came with them";
}

} // namespace
