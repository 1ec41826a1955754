// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Ravlo_Library_ManagerApp.h"

#include "app/BankRecovery.h"
#include "app/KeptChangesOffer.h"
#include "app/RecoveredBanks.h"
#include "content/RavloContent.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/PreferencesStore.h"
#include "storage/recovery/KeptLibraryChanges.h"
#include "storage/recovery/UnsavedChangesKeeper.h"
#include "ui/duplicates/KeptSoundHashes.h"
#include "ui/history/ContentUndoStack.h"
#include "ui/history/UnsavedBanks.h"
#include "ui/layout/ScreenFit.h"
#include "ui/menu/Mnemonics.h"
#include "ui/menu/RavloLibraryManagerMenu.h"
#include "ui/menu/RecentBanks.h"
#include "ui/platform/ColorSchemes.h"
#include "ui/platform/DesktopServices.h"
#include "ui/platform/QtFileDialogs.h"
#include "ui/platform/SystemIcons.h"
#include "ui/window/ContentView.h"
#include "ui/window/FocusedContent.h"
#include "ui/window/WindowMemory.h"

#include <QApplication>
#include <QMenuBar>
#include <QSessionManager>

Ravlo_Library_ManagerApp::Ravlo_Library_ManagerApp(QObject* parent) : QObject(parent)
{
    // The start order: the storage reads the preferences and prepares the directory, then the
    // shared library (holding only the empty patch), then the shared preferences.
    m_ownStorage = std::make_unique<LibraryStorageManager>();
    m_storage = m_ownStorage.get();
    // The application's own library is backed up before the first change of every run.
    m_storage->setAutomaticBackups(true);
    m_library = &RavloLibrary::currentInstance();
    m_preferences = &LibraryManagerPreferences::instance();
    init(Platform{});
}

Ravlo_Library_ManagerApp::Ravlo_Library_ManagerApp(LibraryStorageManager& storage, RavloLibrary& library,
                                                   LibraryManagerPreferences& preferences, Platform platform,
                                                   QObject* parent)
    : QObject(parent), m_storage(&storage), m_library(&library), m_preferences(&preferences)
{
    init(platform);
}

Ravlo_Library_ManagerApp::~Ravlo_Library_ManagerApp()
{
    for (const QPointer<ContentView>& w : std::as_const(m_windows)) {
        delete w.data();
    }
    flush();
    m_storage->setFolderRevealer(nullptr);
    QtFileDialogs::setFolderStore(nullptr);
    RecentBanks::setStore(nullptr);
}

void Ravlo_Library_ManagerApp::init(Platform platform)
{
    SystemIcons::setUp();
    m_desktop = std::make_unique<DesktopServices>();
    m_storage->setFolderRevealer(platform.revealer ? platform.revealer : m_desktop.get());
    // A document that cannot be read keeps its bytes beside it from the moment the window sees it.
    m_storage->setKeepsUnreadableCopies(true);
    WebPageOpener* openURL = platform.openURL ? platform.openURL : m_desktop.get();
    m_sharedDialogs = platform.dialogs != nullptr;
    if (platform.dialogs) {
        m_dialogs = platform.dialogs;
    } else {
        m_ownDialogs = std::make_unique<QtFileDialogs>();
        m_dialogs = m_ownDialogs.get();
    }
    m_focused = new FocusedContent(this);
    m_memory = new WindowMemory(m_preferences->store(), this);
    QtFileDialogs::setFolderStore(&m_preferences->store());
    RecentBanks::setStore(&m_preferences->store());
    m_menu = new RavloLibraryManagerMenu(
        *openURL, *m_focused, *m_library, *m_preferences, *m_storage, *m_dialogs, [this] { openWindow(); },
        this);
    // The duplicates search finds the library's sound hashes ready: they are filled in the
    // background once the library has settled.
    KeptSoundHashes::of(*m_library);
    connect(m_preferences, &LibraryManagerPreferences::colorSchemeChanged, this,
            &Ravlo_Library_ManagerApp::applyColorScheme);
    applyColorScheme();
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Ravlo_Library_ManagerApp::backUpAtQuit);
#ifndef QT_NO_SESSIONMANAGER
    // The session is ending (logout, shutdown): what cannot be saved must not wait for a question
    // nobody may be there to answer.
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { keepForSessionEnd(); });
#endif
    // Every window's question was answered: what a session's end kept earlier in this run is not
    // to come back.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (!m_quittingWithoutQuestions) {
            m_sessionBanks.drop(m_preferences->store());
        }
    });
}

void Ravlo_Library_ManagerApp::backUpAtQuit()
{
    flush();
    if (!m_storage->automaticBackups()) {
        return;
    }
    // A library changed in this run (or made in it) is kept as it is left; an unchanged one
    // already is the newest backup.
    const BackupResult backup = m_storage->backupAtQuit();
    if (!backup.ok()) {
        m_storage->reportBackupFailure(backup.error);
    }
}

void Ravlo_Library_ManagerApp::applyColorScheme()
{
    ColorSchemes::apply(m_preferences->getColorScheme());
}

ContentView* Ravlo_Library_ManagerApp::openWindow()
{
    auto* window = new ContentView(*m_library, *m_storage, m_sharedDialogs ? m_dialogs : nullptr);
    m_windows.removeAll(nullptr);
    // Where the user left the last window, or most of the screen at the first start.
    m_memory->attach(*window);
    if (!m_windows.isEmpty()) {
        // Cascaded from the last window, so a new window (or one per file at start) is seen.
        // Inside the screen's free area: at a scale factor of 2 a laptop screen holds little more
        // than one window, and the cascade ran the new one off its bottom.
        ScreenFit::keepInside(*window, m_windows.constLast()->pos() + QPoint(32, 32));
    }
    m_windows << window;
    m_focused->track(window, &window->ravloContent());
    m_menu->populate(window->menuBar());
    // Whatever menus the window now has, each gets an Alt+letter of its own.
    Mnemonics::assign(window->menuBar());
    window->show();
    m_focused->activate(window);
    return window;
}

QList<ContentView*> Ravlo_Library_ManagerApp::windows() const
{
    QList<ContentView*> out;
    for (const QPointer<ContentView>& w : m_windows) {
        if (w) {
            out << w.data();
        }
    }
    return out;
}

void Ravlo_Library_ManagerApp::start(const QStringList& files)
{
    // What the last session kept when it had to quit without asking comes back too, after the
    // files named: the user never saw it being kept.
    const QStringList recovered = RecoveredBanks::take(m_preferences->store());
    if (files.isEmpty() && recovered.isEmpty()) {
        offerKeptChanges(openWindow());
        return;
    }
    for (const QString& file : files) {
        openImporting(file);
    }
    QList<ContentView*> opened;
    for (const QString& file : recovered) {
        ContentView* window = openImporting(file);
        if (!window->ravloContent().openError()) {
            opened << window;
        }
    }
    for (ContentView* window : std::as_const(opened)) {
        RecoveredBanks::announce(*window, *m_storage, RecoveredBanks::noticeText(opened.size()));
    }
    if (!m_windows.isEmpty()) {
        offerKeptChanges(m_windows.constLast().data());
    }
}

void Ravlo_Library_ManagerApp::offerKeptChanges(ContentView* window)
{
    // Once a run: later starts handed over here open windows only.
    if (m_keptChangesOffered || !window) {
        return;
    }
    m_keptChangesOffered = true;
    KeptChangesOffer::whenLoaded(*window, *m_library, *m_storage, keptChangesFolder());
}

ContentView* Ravlo_Library_ManagerApp::openImporting(const QString& file)
{
    ContentView* window = openWindow();
    RavloContent& content = window->ravloContent();
    ContentUndoStack::of(content).recordImport([&content, &file] { content.openPresetFile(file); });
    return window;
}

void Ravlo_Library_ManagerApp::flush()
{
    m_storage->flush();
}

void Ravlo_Library_ManagerApp::quitWithoutQuestions()
{
    // A bank is no library data and may have no file yet: rather than a question that would hold
    // up a logout, its changes go into a file of their own.
    m_quittingWithoutQuestions = true;
    const QList<ContentView*> changed = UnsavedBanks::changedWindows();
    m_sessionBanks.keep(m_preferences->store(), recoveryFolder());
    for (ContentView* window : changed) {
        window->discardChanges();
    }
    // What closing would have remembered. The windows are not closed here: this may run inside a
    // dialog's or an import's own loop, under code that still uses its window; they go with the
    // application once every loop has ended.
    for (ContentView* window : windows()) {
        m_memory->remember(*window);
    }
    flush();
    keepUnsavedLibrary();
    // Ends every loop running now, a dialog's too, then the application's.
    QCoreApplication::exit(0);
}

QString Ravlo_Library_ManagerApp::recoveryFolder() const
{
    return m_recoveryFolder.isEmpty() ? BankRecovery::folder() : m_recoveryFolder;
}

QString Ravlo_Library_ManagerApp::keptChangesFolder() const
{
    return m_keptChangesFolder.isEmpty() ? KeptLibraryChanges::defaultFolder() : m_keptChangesFolder;
}

void Ravlo_Library_ManagerApp::keepForSessionEnd()
{
    // The windows stay as they are: the session may yet go on (a cancelled logout).
    m_sessionBanks.keep(m_preferences->store(), recoveryFolder());
    keepUnsavedLibrary();
}

void Ravlo_Library_ManagerApp::keepUnsavedLibrary()
{
    const std::optional<KeptLibraryChanges> kept =
        UnsavedChangesKeeper::keep(*m_storage, keptChangesFolder());
    if (!kept) {
        return;
    }
    // The newer file holds every change the older one did.
    if (!m_keptChangesPath.isEmpty()) {
        KeptLibraryChanges older;
        older.path = m_keptChangesPath;
        QString error;
        older.remove(error);
    }
    m_keptChangesPath = kept->path;
    // Should the session go on after all and a save work, the changes are on disk and the file
    // would offer them for nothing.
    KeptChangesOffer::removeOnceSaved(*m_storage, kept->path);
}
