// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window over a large library answers at once: the list fills from the document, the filter
// works while the patch files are still being read, the status bar shows how far the reading is,
// and a patch whose file could not be loaded is named in the alert once the load ends.
#include "LibraryTestSupport.h"
#include "storage/LocalFileSystem.h"
#include "support/GatedFileSystem.h"
#include "support/LibraryFixture.h"
#include "ui/library/RavloLibraryView.h"
#include "ui/platform/FlagAlert.h"
#include "ui/window/ContentView.h"
#include "ui/window/LibraryContentMainView.h"
#include "ui/window/LibraryLoadStatus.h"

#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

class LibraryLoadingTest : public ::testing::Test
{
protected:
    LibraryLoadingTest()
    {
        directory = dir.path() + QStringLiteral("/lib");
        prefs.setLibraryDirectory(directory);
    }
    // A library of `count` patches, written as an earlier run left it through the real file system.
    void writeLibrary(int count)
    {
        document = makeDocument(count);
        document.patches[count / 2].comment = QStringLiteral("the one to find");
        LibraryStorageManager writer(prefs, LocalFileSystem::shared());
        writer.save(document);
        EXPECT_FALSE(writer.writeError());
    }
    ~LibraryLoadingTest() override
    {
        gate.open();
        delete window;
        if (storage) {
            storage->waitForPendingSaves();
        }
    }

    void openWindow()
    {
        storage = std::make_unique<LibraryStorageManager>(prefs, gate);
        window = new ContentView(library, *storage);
        window->show();
    }
    QListView* list() const { return window->mainView()->libraryPane()->listView(); }
    QLineEdit* nameFilter() const { return window->findChild<QLineEdit*>(QStringLiteral("filterName")); }
    QLineEdit* commentFilter() const
    {
        return window->findChild<QLineEdit*>(QStringLiteral("filterComment"));
    }

    QTemporaryDir dir;
    QString directory;
    MemoryPreferencesStore store;
    LibraryManagerPreferences prefs{store};
    LibraryDocument document;
    GatedFileSystem gate;
    std::unique_ptr<LibraryStorageManager> storage;
    RavloLibrary library;
    ContentView* window = nullptr;
};

TEST_F(LibraryLoadingTest, TheFilterAnswersWhileThePatchFilesAreStillBeingRead)
{
    // Large enough that several threads read it; the gate, not the size, keeps the load going.
    constexpr int kPatches = 1500;
    writeLibrary(kPatches);
    gate.close();
    openWindow();
    PaintCounter painted;
    list()->viewport()->installEventFilter(&painted);
    ASSERT_TRUE(QTest::qWaitFor([&] { return library.count() == kPatches; }, 30000))
        << "the records come from the document alone";
    ASSERT_TRUE(gate.waitForBlockedReader());
    ASSERT_TRUE(QTest::qWaitFor([&] { return painted.paints > 0; }, 30000));
    EXPECT_TRUE(storage->loading());
    EXPECT_EQ(list()->model()->rowCount(), kPatches);

    // The status bar tells the load is under way.
    LibraryLoadStatus* status = window->loadStatus();
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->isShown());
    auto* label = window->statusBar()->findChild<QLabel*>(QStringLiteral("libraryLoadingLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Loading library..."));
    ASSERT_NE(status->progressBar(), nullptr);
    EXPECT_LT(status->progressBar()->value(), status->progressBar()->maximum());

    // Typed as a user types, before any patch file is in.
    QTest::keyClicks(commentFilter(), QStringLiteral("one to find"));
    EXPECT_TRUE(storage->loading());
    ASSERT_EQ(list()->model()->rowCount(), 1);
    EXPECT_EQ(list()->model()->index(0, 0).data().toString(), document.patches[kPatches / 2].name);
    QTest::keyClicks(nameFilter(), QStringLiteral("Patch %1").arg(kPatches / 2 + 1));
    EXPECT_EQ(list()->model()->rowCount(), 1);
    commentFilter()->clear();
    nameFilter()->clear();
    EXPECT_EQ(list()->model()->rowCount(), kPatches);
    EXPECT_TRUE(storage->loading());

    gate.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !storage->loading(); }, 60000));
    EXPECT_FALSE(status->isShown());
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Library loaded: 1,500 patches"));
    for (const RavloPatch& patch : library.patches()) {
        ASSERT_TRUE(patch.patchData) << patch.name.toStdString();
    }
    EXPECT_EQ(library.patches().at(kPatches / 2).comment, QStringLiteral("the one to find"));
    EXPECT_EQ(window->mainView()->libraryPane()->readErrorAlert()->box(), nullptr) << "nothing to tell";
}

TEST_F(LibraryLoadingTest, APatchWhoseFileCannotBeLoadedIsNamedInTheAlertAndKeptInTheList)
{
    constexpr int kPatches = 200;
    writeLibrary(kPatches);
    const RavloPatch& lost = document.patches[10];
    ASSERT_TRUE(QFile::remove(directory + QLatin1Char('/') +
                              LibraryStorageManager::patchFileName(lost.id, lost.name)));
    openWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return library.count() == kPatches && !storage->loading(); }, 60000));
    FlagAlert* alert = window->mainView()->libraryPane()->readErrorAlert();
    ASSERT_TRUE(QTest::qWaitFor([&] { return alert->box() != nullptr; }, 10000));
    EXPECT_EQ(alert->box()->text(), QStringLiteral("Could not access to library directory."));
    const QString details = alert->box()->informativeText();
    EXPECT_TRUE(details.startsWith(QStringLiteral("1 patch could not be loaded."))) << details.toStdString();
    EXPECT_TRUE(details.contains(QStringLiteral("\"Patch 11\""))) << details.toStdString();
    EXPECT_TRUE(details.contains(QStringLiteral("its file is missing"))) << details.toStdString();
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QStringLiteral("Library loaded: 200 patches, 1 could not be loaded"));
    EXPECT_EQ(library.count(), kPatches) << "the record stays in the list";
    EXPECT_EQ(library.patches().at(10), lost);

    EXPECT_TRUE(alert->press(QStringLiteral("OK")));
    EXPECT_TRUE(storage->unreadablePatches().isEmpty());
    EXPECT_FALSE(storage->readError());
    EXPECT_EQ(alert->box(), nullptr);
}

} // namespace
