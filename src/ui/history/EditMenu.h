// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

class EditEntries;
class LibraryStorage;
class QAction;
class QMenuBar;
class QUndoStack;
class QWidget;
class RavloLibrary;

// The Edit menu: "Undo <what>" and "Redo <what>", titled after the step they take back or make
// again, disabled when there is none. They act on the history of the pane that has the focus: a
// content pane's own history, else the library's (shared by every window). One pair of actions
// serves every window's menu bar.
class EditMenu : public QObject
{
    Q_OBJECT
public:
    EditMenu(RavloLibrary& library, LibraryStorage& storage, QObject* parent = nullptr);
    ~EditMenu() override;

    // Adds "Edit" with both entries to a menu bar (the caller places it after File).
    void addTo(QMenuBar* bar);

    QAction* undoAction() const { return m_undo; }
    QAction* redoAction() const { return m_redo; }
    // Cut, Copy, Paste and Rename, named after what they act on.
    EditEntries* entries() const { return m_entries; }
    // The history the entries act on now.
    QUndoStack* activeStack() const;
    // Follows the focus: a widget inside a content pane selects its history, any other widget of a
    // main window the library's; widgets outside the main windows (menus, dialogs) change nothing.
    void followFocus(QWidget* focused);

    static QString undoTitle(const QString& text);
    static QString redoTitle(const QString& text);
    // What the status bar says after the entries ran.
    static QString undoneText(const QString& text);
    static QString redoneText(const QString& text);

private:
    void setActive(QUndoStack* stack);
    void update();

    RavloLibrary& m_library;
    LibraryStorage& m_storage;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    EditEntries* m_entries = nullptr;
    QPointer<QUndoStack> m_active;
    QList<QMetaObject::Connection> m_connections;
};
