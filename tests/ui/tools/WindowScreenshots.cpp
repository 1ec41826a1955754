// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows the real application on the synthetic data, puts it in each state named on the command
// line and saves a PNG of the whole screen for each, menus and dialogs included:
//   main             the window as a first start sizes it, a patch selected
//   edit-menu        the Edit menu open after a patch was duplicated
//   find-duplicates  Find Duplicates over the library with copies of two patches
//   restore-backup   the Restore from Backup dialog with a backup made by hand
//   collection       "Saturday gig" chosen in the strip above the library list
//   delete-hidden    the delete question for every patch while a filter hides most of them
//   about            Help > About
// Usage: window-screenshots LIBRARY_DIR BANK_FILE OUTPUT_DIR light|dark STATE...
// (files STATE-SCHEME.png). Run it on a real X server with a window manager (scripts/screenshot).

#include "app/Ravlo_Library_ManagerApp.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "storage/backup/LibraryBackups.h"
#include "storage/install/Translations.h"
#include "support/MemoryPreferencesStore.h"
#include "ui/collections/CollectionChooser.h"
#include "ui/filter/LibraryViewFilterView.h"
#include "ui/library/RavloLibraryView.h"
#include "ui/menu/RavloLibraryManagerMenu.h"
#include "ui/window/ContentView.h"
#include "ui/window/LibraryContentMainView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

using Command = RavloLibraryManagerMenu::Command;

// Lets the windows paint and the window manager place them.
void settleFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

bool grabScreen(const QString& path)
{
    const QPixmap grab = QGuiApplication::primaryScreen()->grabWindow(0);
    if (grab.isNull() || !grab.save(path)) {
        std::fprintf(stderr, "cannot save %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Opens something (a dialog that may run its own loop, a menu, a window), grabs the screen once it
// has settled, then closes whatever it opened: the popup, the dialog, other windows than `main`.
bool shootOpened(QWidget& main, const QString& path, const std::function<void()>& open)
{
    bool ok = false;
    QTimer::singleShot(1200, &main, [&main, &ok, path] {
        ok = grabScreen(path);
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != &main && w->isVisible() && w->isWindow()) {
                w->close();
            }
        }
    });
    open();
    settleFor(1500);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // In the language the environment names, as the application itself (SCREENSHOT_LANGUAGE), and
    // with its version and icon, which About shows.
    Translations::install();
    QCoreApplication::setApplicationVersion(QStringLiteral(RAVLO_VERSION));
    QApplication::setApplicationDisplayName(QStringLiteral("Ravlo Library Manager"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/io.github.ravlo.LibraryManager.svg")));
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: window-screenshots LIBRARY_DIR BANK_FILE OUTPUT_DIR light|dark STATE...\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[3]);
    const QString scheme = QString::fromLocal8Bit(argv[4]);
    MemoryPreferencesStore store;
    store.setValue(LibraryManagerPreferences::kColorSchemeKey, scheme == QLatin1String("dark") ? 1 : 2);
    LibraryManagerPreferences prefs(store);
    prefs.setLibraryDirectory(QString::fromLocal8Bit(argv[1]));
    LibraryStorageManager storage(prefs, LocalFileSystem::shared());
    RavloLibrary library;
    Ravlo_Library_ManagerApp app(storage, library, prefs, {});
    app.start({QString::fromLocal8Bit(argv[2])});
    ContentView& window = *app.windows().constFirst();
    RavloLibraryView& pane = *window.mainView()->libraryPane();
    settleFor(1200);
    if (library.count() < 6) {
        std::fprintf(stderr, "the library directory holds too few patches\n");
        return 1;
    }
    const auto file = [&out, &scheme](const QString& state) {
        return QStringLiteral("%1/%2-%3.png").arg(out, state, scheme);
    };
    const auto trigger = [&app](Command command) { app.menu().action(command)->trigger(); };

    bool ok = true;
    for (int i = 5; i < argc; ++i) {
        const QString state = QString::fromLocal8Bit(argv[i]);
        library.setSelection(library.patches().at(1).id);
        settleFor(300);
        if (state == QLatin1String("main")) {
            ok = grabScreen(file(state)) && ok;
        } else if (state == QLatin1String("edit-menu")) {
            trigger(Command::duplicatePatch);
            // The library list has the focus: the menu names the library's change and patch.
            pane.findChild<QWidget*>(QStringLiteral("libraryList"))->setFocus(Qt::OtherFocusReason);
            settleFor(300);
            QMenuBar* bar = window.menuBar();
            ok =
                shootOpened(window, file(state), [bar] { bar->setActiveAction(bar->actions().at(1)); }) && ok;
        } else if (state == QLatin1String("find-duplicates")) {
            for (int copy : {3, 3, 5}) {
                library.setSelection(library.patches().at(copy).id);
                trigger(Command::duplicatePatch);
            }
            settleFor(300);
            ok = shootOpened(window, file(state), [&trigger] { trigger(Command::findDuplicates); }) && ok;
        } else if (state == QLatin1String("restore-backup")) {
            storage.backupNow(LibraryBackups::kReasonByHand);
            settleFor(300);
            ok = shootOpened(window, file(state), [&trigger] { trigger(Command::restoreBackup); }) && ok;
        } else if (state == QLatin1String("collection")) {
            for (const PatchCollection& collection : library.collections().list()) {
                if (collection.name == QLatin1String("Saturday gig")) {
                    pane.findChild<CollectionChooser*>()->choose(collection.id);
                }
            }
            library.setSelection(std::nullopt);
            settleFor(600);
            ok = grabScreen(file(state)) && ok;
            pane.findChild<CollectionChooser*>()->choose(std::nullopt);
        } else if (state == QLatin1String("delete-hidden")) {
            auto* name = pane.filterView()->findChild<QLineEdit*>(QStringLiteral("filterName"));
            name->setText(QStringLiteral("Chorus"));
            trigger(Command::selectAll);
            settleFor(300);
            ok = shootOpened(window, file(state), [&trigger] { trigger(Command::deletePatch); }) && ok;
            library.setIsMultiSel(false);
            name->clear();
        } else if (state == QLatin1String("filter-open") || state == QLatin1String("details-open")) {
            // In a pane too short for everything, the filter or the detail pane shown by its toggle.
            auto* toggle = pane.findChild<QAbstractButton*>(state == QLatin1String("filter-open")
                                                                ? QStringLiteral("filterToggle")
                                                                : QStringLiteral("detailToggle"));
            const bool folded = toggle && toggle->isVisible();
            if (folded) {
                toggle->click();
            }
            settleFor(600);
            ok = grabScreen(file(state)) && ok;
            if (folded) {
                toggle->click();
            }
        } else if (state == QLatin1String("about")) {
            ok = shootOpened(window, file(state), [&trigger] { trigger(Command::about); }) && ok;
        } else {
            std::fprintf(stderr, "unknown state %s\n", qPrintable(state));
            ok = false;
        }
    }
    window.discardChanges();
    window.close();
    storage.waitForPendingSaves();
    return ok ? 0 : 1;
}
