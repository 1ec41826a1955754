// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AfterLibraryLoad.h"

#include "storage/LibraryStorageManager.h"
#include "ui/window/ContentView.h"

#include <QPointer>
#include <QTimer>

// Waits in two stages, first for the window to report its library loaded, then for the storage to
// finish loading. Both connections are single-shot, so one call runs `then` at most once, however
// often the signals come again.
void afterLibraryLoad(ContentView& window, LibraryStorageManager& storage, std::function<void()> then)
{
    const QPointer<ContentView> target(&window);
    const auto run = [target, then] {
        if (target) {
            then();
        }
    };
    const auto afterLoad = [target, &storage, run] {
        if (!target) {
            return;
        }
        if (storage.loading()) {
            // The window is the context object, so Qt drops the connection and any queued call
            // when it is destroyed.
            QObject::connect(&storage, &LibraryStorageManager::libraryLoaded, target, run,
                             Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        } else {
            QTimer::singleShot(0, target, run);
        }
    };
    if (window.libraryLoaded()) {
        afterLoad();
    } else {
        QObject::connect(&window, &ContentView::libraryLoadedChanged, &window, afterLoad,
                         Qt::SingleShotConnection);
    }
}
