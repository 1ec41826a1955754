// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/EditMenu.h"

#include "ui/clipboard/EditEntries.h"
#include "ui/content/RavloContentView.h"
#include "ui/history/ContentUndoStack.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/menu/Mnemonics.h"
#include "ui/window/WindowFeedback.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

// Keeps one Undo and one Redo action pointed at the history that belongs to the focused widget.
// Focus changes go through followFocus, which picks a content's history or the library's, and
// setActive then moves the signal connections to it. Any change in that history leads to update,
// which rereads its state and sets both titles and enabled states. The triggered handlers ask for
// the active history at the moment they run, so they need no rewiring.
EditMenu::EditMenu(RavloLibrary& library, LibraryStorage& storage, QObject* parent)
    : QObject(parent), m_library(library), m_storage(storage)
{
    m_undo = new QAction(undoTitle(QString()), this);
    m_undo->setObjectName(QStringLiteral("undoAction"));
    m_undo->setShortcut(QKeySequence::Undo);
    m_redo = new QAction(redoTitle(QString()), this);
    m_redo->setObjectName(QStringLiteral("redoAction"));
    // The first shortcut in the list is the one a menu displays; the second works as well.
    m_redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* a : {m_undo, m_redo}) {
        a->setShortcutContext(Qt::WindowShortcut);
    }
    // The status bar says what was taken back or made again: a step can change rows out of sight.
    connect(m_undo, &QAction::triggered, this, [this] {
        if (QUndoStack* stack = activeStack(); stack && stack->canUndo()) {
            // The text is read before the undo, because afterwards undoText() names the next older
            // step.
            const QString text = stack->undoText();
            stack->undo();
            WindowFeedback::showStatus(qobject_cast<QMainWindow*>(QApplication::activeWindow()),
                                       undoneText(text));
        }
    });
    connect(m_redo, &QAction::triggered, this, [this] {
        if (QUndoStack* stack = activeStack(); stack && stack->canRedo()) {
            // As with undo, redoText() moves on to the following step once this one has run.
            const QString text = stack->redoText();
            stack->redo();
            WindowFeedback::showStatus(qobject_cast<QMainWindow*>(QApplication::activeWindow()),
                                       redoneText(text));
        }
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { followFocus(now); });
    // followFocus leaves the choice alone when no widget has the focus, so the library's history
    // is set first as the starting point.
    setActive(&LibraryUndoStack::of(m_library, m_storage));
    followFocus(QApplication::focusWidget());
    m_entries = new EditEntries(m_library, this);
}

EditMenu::~EditMenu() = default;

QString EditMenu::undoTitle(const QString& text)
{
    return text.isEmpty() ? QCoreApplication::translate("EditMenu", "Undo")
                          : QCoreApplication::translate("EditMenu", "Undo ") + text;
}

QString EditMenu::undoneText(const QString& text)
{
    // For a step called "Sort" this gives "Undone: Sort. Redo makes it again."
    return QCoreApplication::translate("EditMenu", "Undone: %1. Redo makes it again.").arg(text);
}

QString EditMenu::redoneText(const QString& text)
{
    return QCoreApplication::translate("EditMenu", "Redone: %1. Undo takes it back.").arg(text);
}

QString EditMenu::redoTitle(const QString& text)
{
    return text.isEmpty() ? QCoreApplication::translate("EditMenu", "Redo")
                          : QCoreApplication::translate("EditMenu", "Redo ") + text;
}

void EditMenu::addTo(QMenuBar* bar)
{
    // The menu is new for each bar, while the two actions inside are shared, so one update
    // retitles them in every window.
    QMenu* edit = bar->addMenu(QCoreApplication::translate("EditMenu", "&Edit"));
    edit->addAction(m_undo);
    edit->addAction(m_redo);
    m_entries->addTo(edit);
}

QUndoStack* EditMenu::activeStack() const
{
    return m_active;
}

void EditMenu::followFocus(QWidget* focused)
{
    // A null widget means that the focus left the program, and a dialog is its own window(), so in
    // both cases the last history stays active.
    if (!focused || !qobject_cast<QMainWindow*>(focused->window())) {
        return;
    }
    // Alt+E gives the menu bar the focus while the menu is open, and hands it back to the pane
    // before the chosen entry runs: the entries keep naming the pane's history meanwhile.
    if (qobject_cast<QMenuBar*>(focused) || qobject_cast<QMenu*>(focused)) {
        return;
    }
    // Walks from the focused widget up through its parents, so a field nested deep inside a
    // content pane still finds that pane. Reaching the top without one selects the library's
    // history.
    for (QWidget* w = focused; w; w = w->parentWidget()) {
        if (auto* pane = qobject_cast<RavloContentView*>(w)) {
            setActive(&ContentUndoStack::of(pane->content()));
            return;
        }
    }
    setActive(&LibraryUndoStack::of(m_library, m_storage));
}

void EditMenu::setActive(QUndoStack* stack)
{
    if (stack == m_active) {
        return;
    }
    // A connection left on the former history would do harm later: when that history was
    // destroyed, its handler would switch the menu away from the one now active.
    for (const QMetaObject::Connection& c : std::as_const(m_connections)) {
        disconnect(c);
    }
    m_connections.clear();
    m_active = stack;
    if (stack) {
        m_connections << connect(stack, &QUndoStack::indexChanged, this, &EditMenu::update);
        m_connections << connect(stack, &QUndoStack::canUndoChanged, this, &EditMenu::update);
        m_connections << connect(stack, &QUndoStack::canRedoChanged, this, &EditMenu::update);
        m_connections << connect(stack, &QUndoStack::undoTextChanged, this, &EditMenu::update);
        m_connections << connect(stack, &QUndoStack::redoTextChanged, this, &EditMenu::update);
        // A window's content goes with its window: the library's history takes over (unless it is
        // the library's own history going, with the library).
        const bool ofContent = qobject_cast<ContentUndoStack*>(stack) != nullptr;
        // The kind of history is worked out beforehand because destroyed comes from the QObject
        // destructor, when the derived part is gone and a cast would fail. find() is used since it
        // makes no new history; it may give nullptr.
        m_connections << connect(stack, &QObject::destroyed, this, [this, ofContent] {
            setActive(ofContent ? LibraryUndoStack::find(m_library) : nullptr);
        });
    }
    update();
}

void EditMenu::update()
{
    const QUndoStack* stack = activeStack();
    const bool canUndo = stack && stack->canUndo();
    const bool canRedo = stack && stack->canRedo();
    m_undo->setEnabled(canUndo);
    m_redo->setEnabled(canRedo);
    // An empty text gives the bare "Undo", so a disabled entry names no step.
    Mnemonics::retitle(m_undo, undoTitle(canUndo ? stack->undoText() : QString()));
    Mnemonics::retitle(m_redo, redoTitle(canRedo ? stack->redoText() : QString()));
}
