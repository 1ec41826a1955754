// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class DuplicatesWindow;
class EditMenu;
class FileDialogs;
class FocusedContent;
class LibraryManagerPreferences;
class LibraryStorageManager;
class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class RavloContent;
class RavloLibrary;
class RavloLibraryView;
class WebPageOpener;

// The application's commands: content commands in File, sorting and the colour scheme in View, a
// "Library" menu and the two Help pages. One set of actions serves every window: each window's
// menu bar is filled with the same actions, so titles, checks and enablement agree everywhere and
// follow the models at once.
class RavloLibraryManagerMenu : public QObject
{
    Q_OBJECT
public:
    enum class Command
    {
        newWindow,
        newFile,
        importFile,
        exportFile,
        normalTailBit,
        invertedTailBit,
        closeWindow,
        quit,
        sort,
        schemeSystem,
        schemeLight,
        schemeDark,
        showCheckedOnly,
        showLibraryFolder,
        exportOnePatch,
        setDefaultPatch,
        duplicatePatch,
        findSimilar,
        findDuplicates,
        selectAll,
        deletePatch,
        importFolder,
        restoreBackup,
        donate,
        onlineHelp,
        about,
    };

    RavloLibraryManagerMenu(WebPageOpener& openURL, FocusedContent& focused, RavloLibrary& library,
                            LibraryManagerPreferences& preferences, LibraryStorageManager& storage,
                            FileDialogs& dialogs, std::function<void()> newWindow, QObject* parent = nullptr);
    ~RavloLibraryManagerMenu() override;

    // Adds File, View, Library and Help to a window's menu bar.
    void populate(QMenuBar* bar);

    QAction* action(Command command) const;
    // Undo and Redo, between File and View.
    EditMenu* editMenu() const { return m_edit; }
    bool inverseTailBit() const { return m_inverseTailBit; }
    static QString sortTitle(int inverseSort);

    // The commands whose work is more than one call, as the entries run them.
    void newFile();
    void exportOnePatch();
    void findSimilar();
    // Opens the application's one duplicates window, or brings it to the front.
    void findDuplicates();
    DuplicatesWindow* duplicatesWindow() const;
    void selectAll();
    void setInverseTailBit(bool value);

private:
    QAction* make(Command command, const QString& title);
    RavloContent* content() const;
    // The library pane of the window the commands act on, if any.
    RavloLibraryView* focusedLibraryPane() const;
    void update();

    WebPageOpener& m_openURL;
    FocusedContent& m_focused;
    RavloLibrary& m_library;
    LibraryManagerPreferences& m_preferences;
    LibraryStorageManager& m_storage;
    FileDialogs& m_dialogs;
    std::function<void()> m_newWindow;
    bool m_inverseTailBit = false;

    QList<QAction*> m_actions; // indexed by Command
    EditMenu* m_edit = nullptr;
    QActionGroup* m_tailBitGroup = nullptr;
    QActionGroup* m_schemeGroup = nullptr;
    QList<QPointer<QMenu>> m_tailBitMenus;
    QList<QMetaObject::Connection> m_contentConnections;
    QPointer<DuplicatesWindow> m_duplicates;
};
