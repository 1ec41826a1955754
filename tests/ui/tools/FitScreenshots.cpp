// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows the real main window as a first start sizes it on the screen it is given, with a patch
// selected so the detail pane shows, and saves a PNG of the whole screen: whether the window fits
// a small or high-DPI screen is seen at a glance. With --maximized the window fills the screen.
// Usage: fit-screenshots LIBRARY_DIR BANK_FILE OUTPUT_PNG light|dark [--maximized]
// Run it on a real X server with a window manager (scripts/screenshot starts both).

#include "app/Ravlo_Library_ManagerApp.h"
#include "content/RavloContent.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "storage/install/Translations.h"
#include "support/MemoryPreferencesStore.h"
#include "ui/window/ContentView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QThread>
#include <cstdio>

namespace {

// Lets the window paint and the window manager place it.
void settleFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // In the language the environment names, as the application itself (SCREENSHOT_LANGUAGE).
    Translations::install();
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr,
                     "usage: fit-screenshots LIBRARY_DIR BANK_FILE OUTPUT_PNG light|dark [--maximized]\n");
        return 2;
    }
    const QString libraryDir = QString::fromLocal8Bit(argv[1]);
    const QString bank = QString::fromLocal8Bit(argv[2]);
    const QString out = QString::fromLocal8Bit(argv[3]);
    const bool dark = QString::fromLocal8Bit(argv[4]) == QStringLiteral("dark");
    const bool maximized = argc == 6 && QString::fromLocal8Bit(argv[5]) == QStringLiteral("--maximized");

    // Nothing remembered: the application sizes its window as at a first start.
    MemoryPreferencesStore store;
    store.setValue(LibraryManagerPreferences::kColorSchemeKey, dark ? 1 : 2);
    LibraryManagerPreferences prefs(store);
    prefs.setLibraryDirectory(libraryDir);
    LibraryStorageManager storage(prefs, LocalFileSystem::shared());
    RavloLibrary library;
    Ravlo_Library_ManagerApp app(storage, library, prefs, {});
    app.start({bank});
    ContentView& window = *app.windows().constFirst();
    settleFor(400);
    if (maximized) {
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    }
    settleFor(800);
    if (library.count() < 2) {
        std::fprintf(stderr, "the library directory holds too few patches\n");
        return 1;
    }
    library.setSelection(library.patches().at(1).id);
    settleFor(600);

    const QPixmap grab = window.screen()->grabWindow(0);
    if (grab.isNull() || !grab.save(out)) {
        std::fprintf(stderr, "cannot save %s\n", qPrintable(out));
        return 1;
    }
    const QSize least = window.minimumSizeHint();
    const QRect frame = window.frameGeometry();
    const QRect screen = window.screen()->availableGeometry();
    std::printf("%s: window %dx%d (frame %dx%d at %d,%d), least %dx%d, screen %dx%d\n", qPrintable(out),
                window.width(), window.height(), frame.width(), frame.height(), frame.x(), frame.y(),
                least.width(), least.height(), screen.width(), screen.height());
    window.discardChanges();
    window.close();
    storage.waitForPendingSaves();
    // A maximized frame may stand a pixel past a screen whose size the scale does not divide.
    return maximized || screen.contains(frame) ? 0 : 3;
}
