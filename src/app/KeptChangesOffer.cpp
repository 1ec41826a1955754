// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KeptChangesOffer.h"

#include "app/AfterLibraryLoad.h"
#include "format/Diagnostics.h"
#include "storage/LibraryStorageManager.h"
#include "storage/recovery/KeptLibraryChanges.h"
#include "storage/recovery/UnsavedChangesKeeper.h"
#include "ui/platform/FlagAlert.h"
#include "ui/recovery/KeptChangesQuestion.h"
#include "ui/window/ContentView.h"
#include "ui/window/WindowFeedback.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <memory>

// Offers library changes kept in files by an earlier session back to the open library, one
// question per kept set. whenLoaded() checks that something is waiting and defers to offer(),
// which skips, discards or puts back each set in turn. A put-back whose save fails ends the round
// and hands its file to removeOnceSaved(), which waits for the storage to have nothing unsaved.
// Windows are held through QPointer because one can be destroyed while a question is open.
QString KeptChangesOffer::putBackText()
{
    return QCoreApplication::translate("KeptChangesOffer",
                                       "The library changes of the last session are back in the library");
}

void KeptChangesOffer::removeOnceSaved(LibraryStorageManager& storage, const QString& path)
{
    // The handler must disconnect itself, but its connection exists only once connect() has
    // returned. The shared pointer is captured empty and filled by the assignment, so the handler
    // finds the finished handle when it runs.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        &storage, &LibraryStorageManager::unsavedChanged, &storage, [&storage, path, connection] {
            // A signal that comes while changes are still unsaved leaves both the file and the
            // connection in place for a later one.
            if (storage.unsaved()) {
                return;
            }
            // Disconnected before the removal, so the file gets a single attempt: a failure is
            // logged and later saves do not retry it.
            QObject::disconnect(*connection);
            KeptLibraryChanges kept;
            kept.path = path;
            QString error;
            if (!kept.remove(error)) {
                Diagnostics::line(QStringLiteral("Cannot remove %1: %2").arg(path, error));
            }
        });
}

void KeptChangesOffer::whenLoaded(ContentView& window, RavloLibrary& library, LibraryStorageManager& storage,
                                  const QString& folder)
{
    // Only decides whether waiting for the load is worthwhile; offer() reads the list afresh when
    // it runs.
    if (KeptLibraryChanges::forLibrary(folder, storage.libDirectory()).isEmpty()) {
        return;
    }
    const QPointer<ContentView> target(&window);
    afterLibraryLoad(window, storage,
                     [target, &library, &storage, folder] { offer(*target, library, storage, folder); });
}

void KeptChangesOffer::offer(ContentView& window, RavloLibrary& library, LibraryStorageManager& storage,
                             const QString& folder)
{
    if (storage.documentHeld()) {
        // The library itself cannot be read yet: the changes wait until it can.
        return;
    }
    const QPointer<ContentView> target(&window);
    for (const KeptLibraryChanges& kept : KeptLibraryChanges::forLibrary(folder, storage.libDirectory())) {
        if (!target) {
            return;
        }
        switch (KeptChangesQuestion::ask(kept, target)) {
        case KeptChangesQuestion::Answer::notNow:
            break;
        case KeptChangesQuestion::Answer::discard: {
            QString error;
            // A failed removal is logged and the loop still goes on to the next set.
            if (!kept.remove(error)) {
                Diagnostics::line(QStringLiteral("Cannot remove %1: %2").arg(kept.path, error));
            }
            break;
        }
        case KeptChangesQuestion::Answer::putBack: {
            const UnsavedChangesKeeper::PutBack done = UnsavedChangesKeeper::putBack(kept, library, storage);
            if (!target) {
                return;
            }
            if (done.saved) {
                WindowFeedback::showStatus(target, putBackText());
                break;
            }
            QMessageBox box(QMessageBox::Warning, FlagAlert::kWindowTitle,
                            QCoreApplication::translate("KeptChangesOffer",
                                                        "The library changes of the last session could not "
                                                        "be saved"),
                            QMessageBox::Ok, target);
            box.setInformativeText(
                QCoreApplication::translate("KeptChangesOffer",
                                            "%1.\n\nThey are in the library while the program runs, which "
                                            "goes on trying to save them, and stay kept in %2 until they "
                                            "are saved.")
                    .arg(done.error, QDir::toNativeSeparators(kept.path)));
            // Connected before exec(), whose event loop keeps the program running: a save that
            // succeeds while the box is open would otherwise go unnoticed and leave the file
            // behind.
            removeOnceSaved(storage, kept.path);
            box.exec();
            // Ends the whole round, not just this set: if the second of three cannot be saved, the
            // third is not asked about now and its file stays.
            return;
        }
        }
    }
}
