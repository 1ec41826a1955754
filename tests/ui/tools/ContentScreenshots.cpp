// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Puts the real window in the content pane's states and grabs the screen for each: slots 1.1 and
// 1.3 selected, the export disclaimer, a mixed-versions warning.
// Usage: content-screenshots LIBRARY_DIR BANK OUTPUT_DIR light|dark
#include "app/Ravlo_Library_ManagerApp.h"
#include "content/RavloContent.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "support/MemoryPreferencesStore.h"
#include "ui/content/ContentListModel.h"
#include "ui/content/RavloContentView.h"
#include "ui/window/ContentView.h"
#include "ui/window/LibraryContentMainView.h"

#include <QApplication>
#include <QEventLoop>
#include <QHash>
#include <QItemSelectionModel>
#include <QListView>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>

namespace {

// Waits in a nested event loop, so painting, timers and queued calls go on meanwhile; a plain
// sleep would hold them up and the picture would show a stale window.
void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Window id 0 grabs the whole screen, so whatever stands over the main window is in the picture
// too. The result is false if the PNG cannot be saved.
bool grab(const QString& path)
{
    wait(600);
    return QGuiApplication::primaryScreen()->grabWindow(0).save(path);
}

} // namespace

int main(int argc, char** argv)
{
    // QApplication takes Qt's own options out of argc and argv, so it comes before the count is
    // checked.
    QApplication application(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: content-screenshots LIBRARY_DIR BANK OUTPUT_DIR light|dark\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[3]);
    const QString scheme = QString::fromLocal8Bit(argv[4]);
    MemoryPreferencesStore store;
    // Set before the application starts, so the window comes up in this scheme. Words other than
    // "dark" count as light here, but the file names carry the word as given.
    store.setValue(LibraryManagerPreferences::kColorSchemeKey, scheme == QLatin1String("dark") ? 1 : 2);
    LibraryManagerPreferences prefs(store);
    prefs.setLibraryDirectory(QString::fromLocal8Bit(argv[1]));
    LibraryStorageManager storage(prefs, LocalFileSystem::shared());
    RavloLibrary library;
    Ravlo_Library_ManagerApp app(storage, library, prefs, {});
    app.start({QString::fromLocal8Bit(argv[2])});
    // constFirst() needs a non-empty list, so this must follow start().
    ContentView* window = app.windows().constFirst();
    RavloContentView* pane = window->mainView()->contentPane();
    wait(300);

    QItemSelection rows;
    // Rows 0 and 2 are added as two ranges, since a single range from 0 to 2 would select row 1 as
    // well.
    for (int row : {0, 2}) {
        rows.select(pane->model()->index(row), pane->model()->index(row));
    }
    pane->listView()->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    bool ok = grab(QStringLiteral("%1/content-selection-%2.png").arg(out, scheme));

    pane->toggleExport();
    // The grab stands left of &&, so an earlier failure does not skip this picture but still
    // counts in the end.
    ok = grab(QStringLiteral("%1/content-disclaimer-%2.png").arg(out, scheme)) && ok;
    pane->setConfirmExport(false);

    // A library patch of another firmware version dropped on slot 2.1.
    const RavloPatch other = library.patches().constLast();
    // Slots count from 0 with three to a bank: 1.1, 1.2 and 1.3 are 0 to 2, so 2.1 is 3.
    pane->dropDest(other.id, 3);
    ok = grab(QStringLiteral("%1/content-mixed-%2.png").arg(out, scheme)) && ok;
    // Comes after the grab, as the warning must still be up when the picture is taken.
    window->ravloContent().setMixVersions(false);
    return ok ? 0 : 1;
}
