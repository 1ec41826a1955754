// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole application in a real X server under a window manager, driven by real mouse and
// keyboard events that xdotool sends through the server: rows dragged onto a collection in the
// strip, the collection chosen, a bank made from it and exported, and the exported file read back
// by the tool. Runs as the test "collections_window_x11"; elsewhere (offscreen) it is skipped.
#include "AppTestSupport.h"
#include "LibraryTestSupport.h"
#include "ServingProcess.h"
#include "library/collections/DocumentCollections.h"
#include "ui/collections/CollectionChooser.h"
#include "ui/collections/CollectionChooserModel.h"
#include "ui/collections/CollectionView.h"
#include "ui/library/LibraryListModel.h"
#include "ui/library/RavloLibraryView.h"
#include "ui/window/ContentView.h"
#include "ui/window/LibraryContentMainView.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTest>
#include <nlohmann/json.hpp>

namespace {

bool waitFor(const std::function<bool()>& done, int milliseconds = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

class CollectionsWindowX11 : public AppFixture
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            GTEST_SKIP() << "needs a real X server (the test collections_window_x11)";
        }
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
            GTEST_SKIP() << "needs xdotool";
        }
        // Six patches, the last the default patch, and an empty collection "Gig".
        patches = syntheticPatches(6, 5);
        LibraryDocument document;
        document.patches = patches;
        document.defaultPatch = patches.last().id;
        PatchCollections collections;
        collections.add(QStringLiteral("Gig"), 1, &gig);
        DocumentCollections::put(document.extra, collections);
        storage->save(document);
        ASSERT_FALSE(storage->writeError());

        startApp();
        ASSERT_EQ(app->windows().size(), 1);
        window = app->windows().constFirst();
        window->resize(1100, 700);
        window->raise();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_TRUE(waitFor([&] { return window->libraryLoaded() && library.count() == 6; }));
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        pane = window->mainView()->libraryPane();
        list = pane->listView();
        chooser = pane->collectionView()->chooser();
        ASSERT_TRUE(list && chooser);
    }

    // Sends events through the X server while this process goes on serving its window.
    void xdotool(const QStringList& arguments)
    {
        const Finished run =
            runServing(QStringLiteral("xdotool"), arguments, QProcessEnvironment::systemEnvironment());
        ASSERT_TRUE(run.ok && run.exitCode == 0) << run.err.toStdString();
        // The last events may still be on their way from the server.
        waitFor([] { return false; }, 300);
    }
    static QStringList at(const QPoint& point)
    {
        return {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())};
    }
    QPoint onRow(int row) const
    {
        const QModelIndex index = list->model()->index(row, 0);
        return list->viewport()->mapToGlobal(list->visualRect(index).center());
    }
    QPoint onCollection(std::optional<quint64> collection) const
    {
        const QModelIndex index = chooser->model()->index(chooser->chooserModel()->rowOf(collection), 0);
        return chooser->viewport()->mapToGlobal(chooser->visualRect(index).center());
    }
    // Presses on the row, moves past the drag distance in small steps, then over the collection,
    // and lets go there.
    void dragRowOntoCollection(int row, quint64 collection)
    {
        const QPoint from = onRow(row);
        const QPoint to = onCollection(collection);
        QStringList steps = at(from) + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")};
        for (int step = 1; step <= 4; ++step) {
            steps +=
                QStringList{QStringLiteral("sleep"), QStringLiteral("0.05")} + at(from + QPoint(0, 6 * step));
        }
        for (int step = 1; step <= 5; ++step) {
            steps += QStringList{QStringLiteral("sleep"), QStringLiteral("0.05")} +
                     at(from + (to - from) * step / 5);
        }
        steps += QStringList{QStringLiteral("sleep"), QStringLiteral("0.2")} + at(to + QPoint(1, 0)) +
                 QStringList{QStringLiteral("sleep"), QStringLiteral("0.2"), QStringLiteral("mouseup"),
                             QStringLiteral("1")};
        xdotool(steps);
    }
    QList<PatchId> members() const
    {
        const PatchCollection* found = library.collections().find(gig);
        return found ? found->patches : QList<PatchId>{};
    }
    QStringList shownNames() const
    {
        QStringList names;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            names << list->model()->index(row, 0).data().toString();
        }
        return names;
    }

    QList<RavloPatch> patches;
    quint64 gig = 0;
    ContentView* window = nullptr;
    RavloLibraryView* pane = nullptr;
    QListView* list = nullptr;
    CollectionChooser* chooser = nullptr;
};

TEST_F(CollectionsWindowX11, RowsDraggedOntoACollectionMakeTheBankThatIsExported)
{
    // Patch 4, Patch 2, then Patch 4 again: a setlist may repeat a sound.
    const QList<int> dragged{3, 1, 3};
    QList<PatchId> expected;
    for (int row : dragged) {
        dragRowOntoCollection(row, gig);
        expected << patches.at(row).id;
        ASSERT_TRUE(waitFor([&] { return members().size() == expected.size(); }))
            << "the drop of row " << row << " did not arrive; the collection holds " << members().size();
    }
    // With rows checked, dragging one of them brings every checked row, in the list's order.
    library.setIsMultiSel(true);
    library.setMultiSelection(patches.at(4).id, true);
    library.setMultiSelection(patches.at(0).id, true);
    dragRowOntoCollection(4, gig);
    expected << patches.at(0).id << patches.at(4).id;
    ASSERT_TRUE(waitFor([&] { return members().size() == expected.size(); }))
        << "the checked rows did not arrive; the collection holds " << members().size();
    library.setIsMultiSel(false);

    const QList<PatchId> held = members();
    EXPECT_TRUE(std::equal(held.begin(), held.end(), expected.begin(), expected.end()));
    EXPECT_EQ(chooser->model()->index(chooser->chooserModel()->rowOf(gig), 0).data().toString(),
              QStringLiteral("Gig (5)"));
    EXPECT_EQ(library.count(), 6) << "dragging onto a collection adds nothing to the library";

    // A click on the collection in the strip shows its patches, in its order.
    xdotool(at(onCollection(gig)) + QStringList{QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(waitFor([&] { return list->model()->rowCount() == 5; })) << list->model()->rowCount();
    EXPECT_EQ(shownNames(),
              (QStringList{QStringLiteral("Patch 4"), QStringLiteral("Patch 2"), QStringLiteral("Patch 4"),
                           QStringLiteral("Patch 1"), QStringLiteral("Patch 5")}));

    // File > New Bank from Collection > Gig.
    auto* newBank = window->menuBar()->findChild<QMenu*>(QStringLiteral("newBankFromCollection"));
    ASSERT_NE(newBank, nullptr);
    emit newBank->aboutToShow();
    QAction* entry = nullptr;
    for (QAction* action : newBank->actions()) {
        if (action->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Gig"))) {
            entry = action;
        }
    }
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    const QList<RavloContentPatch> slots_ = window->ravloContent().ravloContentPatchList();
    ASSERT_EQ(slots_.size(), 99);

    // Export with the keyboard shortcut, typed through the X server.
    const QString exported = dir.filePath(QStringLiteral("gig.prst"));
    dialogs.saveAnswer = exported;
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    ASSERT_TRUE(waitFor([&] { return QFileInfo(exported).size() > 0; })) << "nothing was exported";

    // The tool reads the file the window wrote: the collection from slot 1.1, the default patch after.
    const Finished info = runServing(QStringLiteral(RAVLO_PRST_PATH),
                                     {QStringLiteral("info"), QStringLiteral("--json"), exported},
                                     QProcessEnvironment::systemEnvironment());
    ASSERT_TRUE(info.ok && info.exitCode == 0) << info.err.toStdString();
    const auto described = nlohmann::json::parse(info.out.toStdString(), nullptr, false);
    ASSERT_FALSE(described.is_discarded()) << info.out.toStdString();
    const auto& written = described.at("patches");
    ASSERT_EQ(written.size(), 99u);
    for (qsizetype slot = 0; slot < 99; ++slot) {
        const PatchId id = slot < expected.size() ? expected.at(slot) : patches.last().id;
        ASSERT_EQ(written.at(slot).at("id").get<quint64>(), id) << "slot " << slot;
    }
    EXPECT_EQ(written.at(0).at("name").get<std::string>(), "Patch 4");
    EXPECT_EQ(written.at(1).at("name").get<std::string>(), "Patch 2");
    EXPECT_EQ(written.at(2).at("name").get<std::string>(), "Patch 4");
    EXPECT_EQ(written.at(3).at("name").get<std::string>(), "Patch 1");
    EXPECT_EQ(written.at(4).at("name").get<std::string>(), "Patch 5");
}

} // namespace
