// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QWidget;
class RavloContentView;
class RavloLibrary;
class RavloLibraryView;

// Cut, Copy, Paste and Rename in the Edit menu, titled after what they act on in the pane that had
// the focus ("Copy 3 Slots", "Paste into Library", "Rename “Lead”"). The keys themselves belong to
// the lists (Ctrl+X, Ctrl+C, Ctrl+V) and to the window (F2): the entries show them beside their
// titles without taking them, so a text field keeps its own Ctrl+C. One set of actions serves every
// window's Edit menu.
class EditEntries : public QObject
{
    Q_OBJECT
public:
    explicit EditEntries(RavloLibrary& library, QObject* parent = nullptr);

    // Adds the four entries, under a separator, to an Edit menu.
    void addTo(QMenu* edit);
    // Titles and enablement for the pane that has (or last had) the focus.
    void update();
    // Follows the focus within the main windows; menus and dialogs change nothing.
    void followFocus(QWidget* focused);

    QAction* cutAction() const { return m_cut; }
    QAction* copyAction() const { return m_copy; }
    QAction* pasteAction() const { return m_paste; }
    QAction* renameAction() const { return m_rename; }

private:
    RavloContentView* contentPane() const;
    RavloLibraryView* libraryPane() const;

    QAction* m_cut = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
    QAction* m_rename = nullptr;
    RavloLibrary& m_library;
    QPointer<QWidget> m_focus;
};
