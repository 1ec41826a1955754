// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/SpokenMenuEntry.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWindow>

namespace {

// Lets an action be announced by words other than its visible title. The words are kept as a
// dynamic property on the action under this key; name() writes it and also registers the factory,
// and of() reads it back. When Qt asks for an action's interface, the factory answers with a
// SpokenMenuItem if the property is not empty. That item stores only a guarded pointer to the
// action and looks up the state and the menu anew at each query.
const char* const kProperty = "ravloSpokenName";

// The menu item of such an action, as Qt's own would be, with the spoken name.
class SpokenMenuItem : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit SpokenMenuItem(QAction* action) : m_action(action) {}

    // Turns false once the action is deleted or no menu holds it any more.
    bool isValid() const override { return m_action && menu(); }
    QObject* object() const override { return m_action; }
    QWindow* window() const override
    {
        const QMenu* shown = menu();
        return shown ? shown->windowHandle() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return menu() ? QAccessible::queryAccessibleInterface(menu()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        // A screen reader may still hold this interface after the action is gone.
        if (!m_action) {
            return {};
        }
        switch (t) {
        case QAccessible::Name:
            return SpokenMenuEntry::of(m_action);
        case QAccessible::Description:
            return m_action->toolTip();
        case QAccessible::Accelerator:
            return m_action->shortcut().toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        QMenu* shown = menu();
        if (!shown || !m_action) {
            return {};
        }
        const QRect r = shown->actionGeometry(m_action);
        // actionGeometry() is relative to the menu, while accessibility clients expect screen
        // coordinates.
        return QRect(shown->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        QMenu* shown = menu();
        if (!m_action || !shown) {
            s.invalid = true;
            return s;
        }
        s.invisible = !m_action->isVisible() || !shown->isVisible();
        s.disabled = !m_action->isEnabled();
        s.focusable = true;
        // The menu's active action is the highlighted one, reached by keyboard or pointer, so it
        // counts as focused and hot-tracked alike.
        if (shown->activeAction() == m_action) {
            s.focused = true;
            s.hotTracked = true;
        }
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // Qt finds doAction() through this cast. The static_cast matters: the action interface is
        // the second base, so its address differs from `this`, and a void pointer could not
        // correct that later.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (m_action && m_action->isEnabled() && name == pressAction()) {
            // The menu closes before the action runs, as with a real click, so a dialog the action
            // opens does not compete with an open popup.
            if (QMenu* shown = menu()) {
                shown->hide();
            }
            m_action->trigger();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The menu the entry is read in: one action serves the menus of every window, so the one on
    // screen, else the first.
    QMenu* menu() const
    {
        if (!m_action) {
            return nullptr;
        }
        QMenu* first = nullptr;
        // The associated objects can include widgets that are not menus, which the cast skips.
        // With a hidden menu in one window and an open one in another, the hidden one is only
        // remembered and the open one is returned.
        for (QObject* o : m_action->associatedObjects()) {
            if (auto* m = qobject_cast<QMenu*>(o)) {
                if (m->isVisible()) {
                    return m;
                }
                if (!first) {
                    first = m;
                }
            }
        }
        return first;
    }

    QPointer<QAction> m_action;
};

// Null passes the object on to the other factories and Qt's own handling. A returned item is owned
// by Qt's accessibility cache.
QAccessibleInterface* spokenFactory(const QString& key, QObject* object)
{
    auto* action = qobject_cast<QAction*>(object);
    if (key != QLatin1String("QAction") || !action || SpokenMenuEntry::of(action).isEmpty()) {
        return nullptr;
    }
    return new SpokenMenuItem(action);
}

} // namespace

namespace SpokenMenuEntry {

void name(QAction* action, const QString& spoken)
{
    // The initialiser runs on the first call only, so naming many actions installs the factory
    // once.
    static const bool installed = [] {
        QAccessible::installFactory(spokenFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Needs a real action, while of() accepts null. An empty name makes the factory pass the
    // action over.
    action->setProperty(kProperty, spoken);
}

QString of(const QAction* action)
{
    return action ? action->property(kProperty).toString() : QString();
}

} // namespace SpokenMenuEntry
