// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include "app/HandedOverCollectionChange.h"
#include "app/Ravlo_Library_ManagerApp.h"
#include "format/Diagnostics.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryStorageManager.h"
#include "storage/backup/LibraryBackups.h"
#include "storage/owner/LibraryOwnership.h"
#include "storage/owner/OwnerChannel.h"
#include "storage/owner/OwnerClient.h"
#include "storage/sync/LibrarySync.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/library/RavloLibraryView.h"
#include "ui/window/ContentView.h"
#include "ui/window/LibraryContentMainView.h"
#include "ui/window/WindowFeedback.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <memory>

SingleInstance::SingleInstance(Ravlo_Library_ManagerApp& app, QObject* parent)
    : QObject(parent), m_app(app), m_lock(app.storage().libDirectory()),
      m_server([this](const HandOverRequest& request, const OwnerServer::Answer& answer) {
          handle(request, answer);
      })
{}

SingleInstance::~SingleInstance()
{
    m_server.close();
    m_app.flush();
    // The storage outlives the lock it follows: it must not look at it once it is gone (the
    // application's own last flush would read freed memory, take the lock for replaced and try
    // its save again for ever).
    m_app.storage().sync().setLock(nullptr);
}

SingleInstance::Start SingleInstance::claim(const QStringList& files, std::chrono::milliseconds wait)
{
    HandOverRequest request;
    request.kind = files.isEmpty() ? HandOverRequest::Kind::OpenWindow : HandOverRequest::Kind::OpenFiles;
    request.paths = files;
    const LibraryOwnership::Claim claim =
        LibraryOwnership::claim(m_lock, request, LibraryOwnership::Waits{wait, kWindowsReplyTimeout});
    switch (claim.outcome) {
    case LibraryOwnership::Outcome::HandedOver:
        m_handOverReply = claim.reply;
        return Start::HandedOver;
    case LibraryOwnership::Outcome::HandedOverUnknown:
        return Start::HandedOverUnknown;
    case LibraryOwnership::Outcome::InUse:
        return Start::InUse;
    case LibraryOwnership::Outcome::Failed: {
        m_error = claim.error;
        // Without a lock to decide, a running application that answers still comes first: listening
        // here would take its socket's name away.
        const OwnerClient::Result sent =
            OwnerClient::send(OwnerChannel::socketPath(m_app.storage().libDirectory()), request, 1000,
                              int(kWindowsReplyTimeout.count()));
        if (sent.outcome == OwnerClient::Outcome::Answered) {
            m_handOverReply = sent.reply;
            return Start::HandedOver;
        }
        if (sent.outcome == OwnerClient::Outcome::Silent) {
            return Start::HandedOverUnknown;
        }
        break;
    }
    case LibraryOwnership::Outcome::Owner:
        // A sync tool may delete or replace the lock file while the application runs.
        m_app.storage().sync().setLock(&m_lock);
        break;
    }
    // Listening also without the lock (a library folder the user may only read): a second start
    // still finds this one.
    if (!m_server.listen(OwnerChannel::socketPath(m_app.storage().libDirectory(), true))) {
        Diagnostics::line(
            QStringLiteral("Other programs cannot reach this one: %1").arg(m_server.errorString()));
    }
    return claim.outcome == LibraryOwnership::Outcome::Owner ? Start::Owner : Start::Unlocked;
}

ContentView* SingleInstance::targetWindow() const
{
    const QList<ContentView*> windows = m_app.windows();
    for (ContentView* window : windows) {
        if (window->isActiveWindow()) {
            return window;
        }
    }
    return windows.isEmpty() ? nullptr : windows.constLast();
}

void SingleInstance::handle(const HandOverRequest& request, const OwnerServer::Answer& answer)
{
    switch (request.kind) {
    case HandOverRequest::Kind::OpenWindow:
    case HandOverRequest::Kind::OpenFiles: {
        // As the second start would have done on its own: one window, or a window per file. The
        // last one it opened comes to the front, not the window that was active before. A
        // request naming a thousand files would open a thousand windows: the first few only.
        m_app.start(request.paths.mid(0, kMaxWindowsPerHandOver));
        const QList<ContentView*> windows = m_app.windows();
        if (!windows.isEmpty()) {
            windows.constLast()->raise();
            windows.constLast()->activateWindow();
        }
        HandOverReply reply;
        if (request.paths.size() > kMaxWindowsPerHandOver) {
            reply.exitCode = 1;
            reply.error =
                QCoreApplication::translate(
                    "SingleInstance", "%1 files were not opened: the running application opens at most %2 "
                                      "windows for one start (it opened the first %2)")
                    .arg(request.paths.size() - kMaxWindowsPerHandOver)
                    .arg(kMaxWindowsPerHandOver);
        }
        answer(reply);
        return;
    }
    case HandOverRequest::Kind::Import:
    case HandOverRequest::Kind::ImportWithoutBackup:
    case HandOverRequest::Kind::CollectionChange:
        m_imports.append({request, answer});
        runNext();
        return;
    }
}

void SingleInstance::runNext()
{
    if (m_importing || m_imports.isEmpty()) {
        return;
    }
    ContentView* window = targetWindow();
    if (!window) {
        window = m_app.openWindow();
    }
    if (!window->libraryLoaded()) {
        // The files go into the library as it is on disk, not into the empty one of a window that
        // has not read it yet.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(window, &ContentView::libraryLoadedChanged, this, [this, connection] {
            disconnect(*connection);
            runNext();
        });
        return;
    }
    const auto [request, answer] = m_imports.takeFirst();
    if (request.kind == HandOverRequest::Kind::CollectionChange) {
        const QPointer<ContentView> shown(window);
        answer(HandedOverCollectionChange::apply(m_app.ravloLibrary(), m_app.storage(), request,
                                                 [shown](const QString& text) {
                                                     if (shown) {
                                                         WindowFeedback::showStatus(shown, text);
                                                     }
                                                 }));
        runNext();
        return;
    }
    importInto(window, request, answer);
}

namespace {

// The newest step of the library's history, to tell whether an import recorded one.
const QUndoCommand* topStep(const RavloLibrary& library)
{
    const LibraryUndoStack* history = LibraryUndoStack::find(library);
    return history && history->index() > 0 ? history->command(history->index() - 1) : nullptr;
}

} // namespace

std::optional<QString> SingleInstance::refusal(const HandOverRequest& request)
{
    LibraryStorageManager& storage = m_app.storage();
    if (storage.documentHeld()) {
        // As the tool says on its own: its records may be the whole library.
        return QCoreApplication::translate("SingleInstance", "%1; nothing imported")
            .arg(storage.documentHeldReason());
    }
    if (!storage.automaticBackups() || request.kind == HandOverRequest::Kind::ImportWithoutBackup) {
        return std::nullopt;
    }
    // Every `library import` is backed up first, also when the application does it.
    const BackupResult backup = storage.backupNow(LibraryBackups::reasonBeforeImporting(request.paths));
    if (backup.ok()) {
        return std::nullopt;
    }
    storage.reportBackupFailure(backup.error);
    return QCoreApplication::translate(
               "SingleInstance", "the library could not be backed up before the import: %1; nothing imported "
                                 "(--no-backup imports without a backup)")
        .arg(backup.error);
}

void SingleInstance::importInto(ContentView* window, const HandOverRequest& request,
                                const OwnerServer::Answer& answer)
{
    m_importing = true;
    const QPointer<ContentView> guarded(window);
    LibraryStorageManager& storage = m_app.storage();
    if (const auto refused = refusal(request)) {
        HandOverReply reply;
        reply.exitCode = 1;
        reply.error = *refused;
        answer(reply);
        m_importing = false;
        runNext();
        return;
    }
    const QUndoCommand* stepBefore = topStep(m_app.ravloLibrary());
    const LibraryFileImport::Result result = window->mainView()->libraryPane()->importFiles(request.paths);
    // On disk before the answer: the command returns when its patches are saved, all or none.
    storage.setWholeSaves(true);
    storage.save(m_app.ravloLibrary());
    storage.setWholeSaves(false);
    const bool saveFailed = storage.unsaved();
    const QString saveFailure = storage.unsavedReason();
    if (saveFailed && topStep(m_app.ravloLibrary()) != stepBefore) {
        // The command is told the import failed: the patches must not stay in the window and
        // reach the disk with a later save behind its back. Taken back as Undo would (Redo brings
        // them in again), so what was unsaved before stays as it was.
        LibraryUndoStack::find(m_app.ravloLibrary())->undo();
        // When that was all there was to save, the window says "Not saved" no more.
        storage.forgetUnsavedIfOnDisk(m_app.ravloLibrary());
    }
    HandOverReply reply;
    reply.added = result.added;
    reply.alreadyThere = result.alreadyThere;
    if (saveFailed) {
        // This save's own result, not an alert still open from an earlier one.
        reply.exitCode = 1;
        reply.added = 0;
        reply.alreadyThere = 0;
        reply.error = QCoreApplication::translate(
                          "SingleInstance", "the library could not be saved in %1: %2; nothing imported "
                                            "(the application took the patches out of its window again)")
                          .arg(storage.libDirectory(), saveFailure);
    } else if (!result.unreadable.isEmpty()) {
        reply.exitCode = 1;
        reply.error =
            QCoreApplication::translate("SingleInstance", "%1 could not be imported by the application")
                .arg(result.unreadable.join(QStringLiteral(", ")));
    } else if (result.cancelled) {
        reply.exitCode = 1;
        reply.error = QCoreApplication::translate(
                          "SingleInstance", "the import was stopped in the application after %1 patches")
                          .arg(result.added + result.alreadyThere);
    }
    answer(reply);
    if (guarded) {
        guarded->raise();
    }
    m_importing = false;
    runNext();
}
