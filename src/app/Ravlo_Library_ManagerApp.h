// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/SessionBanks.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class ContentView;
class DesktopServices;
class FileDialogs;
class FocusedContent;
class FolderRevealer;
class LibraryManagerPreferences;
class LibraryStorageManager;
class QtFileDialogs;
class RavloLibrary;
class RavloLibraryManagerMenu;
class WebPageOpener;
class WindowMemory;

// The application root: the three shared models, made in this order (storage, library,
// preferences), the windows, the menu commands and the colour scheme that every window follows.
class Ravlo_Library_ManagerApp : public QObject
{
    Q_OBJECT
public:
    // What the application needs of the desktop; null members: the desktop's own.
    struct Platform
    {
        FileDialogs* dialogs = nullptr;
        WebPageOpener* openURL = nullptr;
        FolderRevealer* revealer = nullptr;
    };

    // The shared instances: a new storage, then the library and the preferences of the run.
    explicit Ravlo_Library_ManagerApp(QObject* parent = nullptr);
    // Given models (tests); they must outlive the application object.
    Ravlo_Library_ManagerApp(LibraryStorageManager& storage, RavloLibrary& library,
                             LibraryManagerPreferences& preferences, Platform platform,
                             QObject* parent = nullptr);
    ~Ravlo_Library_ManagerApp() override;

    // Opens the first window, or one window per file named, each importing its file, and one per
    // bank the last session kept when it quit without asking (said in their status bars).
    void start(const QStringList& files);
    ContentView* openWindow();
    QList<ContentView*> windows() const;

    LibraryStorageManager& storage() const { return *m_storage; }
    RavloLibrary& ravloLibrary() const { return *m_library; }
    LibraryManagerPreferences& preferences() const { return *m_preferences; }
    FocusedContent& focused() const { return *m_focused; }
    RavloLibraryManagerMenu& menu() const { return *m_menu; }

    // Pending library saves are written; the application runs it before it quits.
    void flush();
    // Writes what is pending, then backs the library up when it changed since the newest backup.
    void backUpAtQuit();
    // Quits as File > Quit does but asks nothing, for when nobody may be there to answer (the
    // session ends): changed banks are kept in recovery files, pending library saves written.
    void quitWithoutQuestions();
    // Where quitWithoutQuestions() keeps changed banks (BankRecovery::folder() unless set); the
    // next start() opens them again.
    void setRecoveryFolder(const QString& folder) { m_recoveryFolder = folder; }
    QString recoveryFolder() const;
    // Library changes that cannot be saved when the application must quit without asking (or the
    // session asks it to keep its data) go into a file in this folder (KeptLibraryChanges'
    // default unless set), outside the library folder; the next start offers them back.
    void setKeptChangesFolder(const QString& folder) { m_keptChangesFolder = folder; }
    QString keptChangesFolder() const;
    // One more save of the unsaved library changes, and when it fails, the file for the next start
    // (replacing the one this run wrote before).
    void keepUnsavedLibrary();
    // What the session manager's request to keep the data does (a logout, which may yet be
    // cancelled): the changed banks into recovery files, in place of those kept before in this
    // run, and keepUnsavedLibrary(). The windows keep their changes.
    void keepForSessionEnd();
    // The changed banks kept in this run for the next start.
    QStringList keptBanks() const { return m_sessionBanks.kept(); }

private:
    void init(Platform platform);
    ContentView* openImporting(const QString& file);
    void offerKeptChanges(ContentView* window);
    void applyColorScheme();

    std::unique_ptr<LibraryStorageManager> m_ownStorage;
    LibraryStorageManager* m_storage = nullptr;
    RavloLibrary* m_library = nullptr;
    LibraryManagerPreferences* m_preferences = nullptr;
    std::unique_ptr<DesktopServices> m_desktop;
    std::unique_ptr<QtFileDialogs> m_ownDialogs;
    FileDialogs* m_dialogs = nullptr;
    FocusedContent* m_focused = nullptr;
    RavloLibraryManagerMenu* m_menu = nullptr;
    QList<QPointer<ContentView>> m_windows;
    WindowMemory* m_memory = nullptr;
    // Whether windows are given the test-supplied dialogs (else each makes its own).
    bool m_sharedDialogs = false;
    QString m_recoveryFolder;
    QString m_keptChangesFolder;
    // The file of kept library changes this run wrote last.
    QString m_keptChangesPath;
    bool m_keptChangesOffered = false;
    SessionBanks m_sessionBanks;
    bool m_quittingWithoutQuestions = false;
};
