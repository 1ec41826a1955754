// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows the real main window with the library pane in the states worth looking at and saves a PNG
// of each: patches with a selected one in the detail pane, multi-selection with checked rows, and
// a filter. Usage: library-screenshots LIBRARY_DIR BANK_FILE OUTPUT_DIR light|dark
// Run it on a real X server (scripts/screenshot starts one with Xvfb).
#include "content/RavloContent.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "support/MemoryPreferencesStore.h"
#include "ui/filter/LibraryViewFilterView.h"
#include "ui/library/LibraryListModel.h"
#include "ui/library/RavloLibraryView.h"
#include "ui/platform/ColorSchemes.h"
#include "ui/platform/ProminentButton.h"
#include "ui/window/ContentView.h"
#include "ui/window/LibraryContentMainView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QThread>
#include <cstdio>

namespace {

// Lets the window paint and the X server catch up.
void settle(int milliseconds = 400)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

bool shoot(QWidget& window, const QString& path)
{
    settle();
    const QPixmap grab = window.screen()->grabWindow(window.winId());
    if (grab.isNull() || !grab.save(path)) {
        std::fprintf(stderr, "cannot save %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: library-screenshots LIBRARY_DIR BANK_FILE OUTPUT_DIR light|dark\n");
        return 2;
    }
    const QString libraryDir = QString::fromLocal8Bit(argv[1]);
    const QString bank = QString::fromLocal8Bit(argv[2]);
    const QString out = QString::fromLocal8Bit(argv[3]);
    const QString scheme = QString::fromLocal8Bit(argv[4]);
    ColorSchemes::apply(scheme == QStringLiteral("dark") ? Appearance::dark : Appearance::light);

    MemoryPreferencesStore store;
    LibraryManagerPreferences prefs(store);
    prefs.setLibraryDirectory(libraryDir);
    LibraryStorageManager storage(prefs, LocalFileSystem::shared());
    RavloLibrary library;
    ContentView window(library, storage);
    window.resize(1400, 800);
    window.show();
    settle();
    RavloContent& content = window.ravloContent();
    content.openPresetFile(bank);
    RavloLibraryView& pane = *window.mainView()->libraryPane();
    if (library.count() < 4) {
        std::fprintf(stderr, "the library directory holds too few patches\n");
        return 1;
    }

    bool ok = true;
    // Patches, one selected: the detail pane.
    library.setSelection(library.patches().at(1).id);
    ok &= shoot(window, QStringLiteral("%1/library-detail-%2.png").arg(out, scheme));

    // Multi-selection with three rows checked.
    pane.findChild<ProminentButton*>(QStringLiteral("selectButton"))->click();
    for (int i : {0, 2, 3}) {
        library.setMultiSelection(library.patches().at(i).id, true);
    }
    ok &= shoot(window, QStringLiteral("%1/library-multiselect-%2.png").arg(out, scheme));
    pane.findChild<ProminentButton*>(QStringLiteral("selectButton"))->click();

    // A filter: a name text and the Guitar flag.
    pane.filterView()->findChild<QLineEdit*>(QStringLiteral("filterName"))->setText(QStringLiteral("a"));
    pane.filterView()->findChild<ProminentButton*>(QStringLiteral("filterFlagGuitar"))->click();
    if (pane.listModel()->rowCount() > 0) {
        library.setSelection(pane.listModel()->idAt(0));
    }
    ok &= shoot(window, QStringLiteral("%1/library-filter-%2.png").arg(out, scheme));

    window.close();
    storage.waitForPendingSaves();
    return ok ? 0 : 1;
}
