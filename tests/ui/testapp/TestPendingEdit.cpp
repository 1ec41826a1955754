// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestPendingEdit.h"

#include "app/Ravlo_Library_ManagerApp.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryStorageManager.h"
#include "ui/window/ContentView.h"

#include <QSaveFile>
#include <chrono>
#include <memory>

namespace {

// Makes one edit whose save is still pending and announces it through a file. Arming either edits
// at once, if the first window already has its library, or waits for that window's load signal;
// with no window it does nothing.
void editNow(Ravlo_Library_ManagerApp& app, const QString& readyFile)
{
    RavloLibrary& library = app.ravloLibrary();
    // Set before the duplicate, so the edit's delayed save already gets the long period.
    app.storage().setSavePeriod(std::chrono::minutes(1));
    for (const RavloPatch& patch : library.patches()) {
        if (!patch.empty) {
            library.duplicateSelection(patch.id, app.storage());
            break;
        }
    }
    QSaveFile ready(readyFile);
    const QByteArray count = QByteArray::number(library.patches().size());
    // The file appears under its name only on commit, so a waiting test never reads a partial
    // count.
    if (ready.open(QIODevice::WriteOnly) && ready.write(count) == count.size()) {
        ready.commit();
    }
}

} // namespace

void armTestPendingEdit(Ravlo_Library_ManagerApp& app, const QString& readyFile)
{
    const QList<ContentView*> windows = app.windows();
    if (windows.isEmpty()) {
        return;
    }
    ContentView* window = windows.constFirst();
    if (window->libraryLoaded()) {
        editNow(app, readyFile);
        return;
    }
    // The handler must disconnect itself to edit only once, but its connection exists only after
    // connect() returns, hence the shared holder.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection =
        QObject::connect(window, &ContentView::libraryLoadedChanged, &app, [&app, readyFile, connection] {
            QObject::disconnect(*connection);
            editNow(app, readyFile);
        });
}
