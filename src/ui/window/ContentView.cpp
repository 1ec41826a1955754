// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/ContentView.h"

#include "content/RavloContent.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryStorageManager.h"
#include "storage/sync/LibrarySync.h"
#include "ui/history/ContentUndoStack.h"
#include "ui/history/UnsavedBanks.h"
#include "ui/recovery/UnsavedLibraryQuestion.h"
#include "ui/recovery/UnsavedLibraryStatus.h"
#include "ui/window/LibraryContentMainView.h"
#include "ui/window/LibraryLoadStatus.h"
#include "ui/window/SyncStatus.h"
#include "ui/window/WindowFeedback.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

ContentView::ContentView(RavloLibrary& library, LibraryStorageManager& storage, FileDialogs* dialogs,
                         QWidget* parent)
    : QMainWindow(parent), m_library(library), m_storage(storage)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // "[*]" shows while the bank differs from what was made, imported or exported.
    setWindowTitle(kTitle + QStringLiteral("[*]"));
    m_main = new LibraryContentMainView(library, storage, dialogs, this);
    connect(&ContentUndoStack::of(m_main->ravloContent()), &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });
    setCentralWidget(m_main);
    new WindowFeedback(*this, m_main->ravloContent());
    statusBar(); // the library pane reports file drops here
    menuBar()->setAccessibleName(QCoreApplication::translate("ContentView", "Menu bar"));
    m_loadStatus = new LibraryLoadStatus(*this, storage);
    new SyncStatus(*this, storage.sync());
    new UnsavedLibraryStatus(*this, storage);
    resize(1200, 760);
}

ContentView::~ContentView() = default;

RavloContent& ContentView::ravloContent() const
{
    return m_main->ravloContent();
}

void ContentView::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_loadScheduled) {
        m_loadScheduled = true;
        // After the first paint: the window is on screen before the directory is read.
        QTimer::singleShot(0, this, &ContentView::loadLibrary);
    }
}

void ContentView::closeEvent(QCloseEvent* event)
{
    if (isWindowModified()) {
        switch (UnsavedBanks::ask(this, {UnsavedBanks::bankOf(*this)})) {
        case UnsavedBanks::Answer::exportBank:
            if (!exportBank()) {
                event->ignore();
                return;
            }
            break;
        case UnsavedBanks::Answer::discard:
            discardChanges();
            break;
        case UnsavedBanks::Answer::cancel:
            event->ignore();
            return;
        }
    }
    if (isLastWindow() && !UnsavedLibraryQuestion::confirmQuit(m_storage, this)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

bool ContentView::isLastWindow() const
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != this && qobject_cast<ContentView*>(widget) && widget->isVisible()) {
            return false;
        }
    }
    return true;
}

bool ContentView::exportBank()
{
    RavloContent& content = ravloContent();
    if (content.ravloContentPatchList().isEmpty()) {
        return false;
    }
    return ContentUndoStack::of(content).recordExport(
        [this, &content] { content.savePresetFile(m_main->dialogs()); });
}

void ContentView::discardChanges()
{
    setWindowModified(false);
}

void ContentView::loadLibrary()
{
    m_loadScheduled = true;
    if (m_loaded) {
        return;
    }
    m_loaded = true;
    // The document now, so the list fills and answers at once; the patch files arrive in the
    // background, with their progress in the status bar.
    if (m_storage.startLoading(m_library)) {
        // The texts the filter searches are lower-cased once the rows are on screen, before the
        // first keystroke is likely to come.
        QTimer::singleShot(0, this, [this] { m_library.searchIndex(); });
    }
    emit libraryLoadedChanged();
}
