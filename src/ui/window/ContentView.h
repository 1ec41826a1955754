// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>

class FileDialogs;
class LibraryContentMainView;
class LibraryLoadStatus;
class LibraryStorageManager;
class RavloContent;
class RavloLibrary;

// One main window: the three panes over a content of its own, with its own menu bar and status
// bar. The first time it comes on screen it reads the library directory again; a library read
// from disk replaces the shared library's contents for every window.
class ContentView : public QMainWindow
{
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Ravlo Library Manager");

    ContentView(RavloLibrary& library, LibraryStorageManager& storage, FileDialogs* dialogs = nullptr,
                QWidget* parent = nullptr);
    ~ContentView() override;

    LibraryContentMainView* mainView() const { return m_main; }
    RavloContent& ravloContent() const;

    // Reads the library directory; a library found replaces the shared one: its records at once,
    // its patch files in the background. Runs once, just after the window first shows (also
    // callable directly).
    void loadLibrary();
    LibraryLoadStatus* loadStatus() const { return m_loadStatus; }
    bool libraryLoaded() const { return m_loaded; }

    // Exports the window's bank through its file dialog; true once it is written.
    bool exportBank();
    // Closing asks no more: the changes are let go.
    void discardChanges();

signals:
    void libraryLoadedChanged();

protected:
    void showEvent(QShowEvent* event) override;
    // A window whose bank changed asks whether to export it first.
    void closeEvent(QCloseEvent* event) override;

private:
    // No other main window is open: closing this one quits.
    bool isLastWindow() const;
    RavloLibrary& m_library;
    LibraryStorageManager& m_storage;
    LibraryContentMainView* m_main = nullptr;
    LibraryLoadStatus* m_loadStatus = nullptr;
    bool m_loadScheduled = false;
    bool m_loaded = false;
};
