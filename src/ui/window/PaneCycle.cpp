// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/PaneCycle.h"

#include "ui/content/RavloContentView.h"
#include "ui/detail/RavloPatchDetailView.h"
#include "ui/library/RavloLibraryView.h"
#include "ui/window/LibraryContentMainView.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QShortcut>

namespace {

// Moves the keyboard focus round three numbered panes: 0 the bank, 1 the library list, 2 the patch
// details. Each shortcut calls move(), which asks current() where the focus is, steps on, reveals
// the pane reached and focuses what target() gives for it. No position is remembered, so a click
// or Tab also changes where the next step starts. The three methods must agree on the numbers.
constexpr int kPanes = 3;

bool within(const QWidget* widget, const QWidget* ancestor)
{
    return widget && ancestor && (widget == ancestor || ancestor->isAncestorOf(widget));
}

} // namespace

PaneCycle::PaneCycle(LibraryContentMainView& view) : QObject(&view), m_view(view)
{
    auto* next = new QShortcut(QKeySequence(Qt::Key_F6), &view, [this] { move(true); });
    next->setContext(Qt::WindowShortcut);
    auto* previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), &view, [this] { move(false); });
    previous->setContext(Qt::WindowShortcut);
}

QWidget* PaneCycle::target(int pane) const
{
    switch (pane) {
    case 0:
        return m_view.contentPane()->listView();
    case 1:
        return m_view.libraryPane()->listView();
    default:
        if (RavloPatchDetailView* detail = m_view.libraryPane()->detailView()) {
            auto* name = detail->findChild<QLineEdit*>(QStringLiteral("nameField"));
            return name && name->isVisibleTo(m_view.window()) ? name : nullptr;
        }
        return nullptr;
    }
}

// Focus outside the bank and the details, or no focus at all, counts as the list: F6 then tries
// the details first, Shift+F6 the bank.
int PaneCycle::current() const
{
    const QWidget* focus = QApplication::focusWidget();
    if (within(focus, m_view.contentPane())) {
        return 0;
    }
    if (RavloPatchDetailView* detail = m_view.libraryPane()->detailView(); within(focus, detail)) {
        return 2;
    }
    return 1;
}

void PaneCycle::move(bool forward)
{
    int pane = current();
    for (int step = 0; step < kPanes; ++step) {
        // Backwards adds 2 instead of taking 1 away, so the remainder never goes negative: from
        // pane 0, (0 + 2) % 3 is 2.
        pane = (pane + (forward ? 1 : kPanes - 1)) % kPanes;
        // A short pane shows the list or the detail pane, not both: the one reached comes back.
        if (pane == 1) {
            m_view.libraryPane()->revealList();
        } else if (pane == 2) {
            // Has to come before target(), which accepts the name field only when it is visible
            // within the window.
            m_view.libraryPane()->revealDetail();
        }
        if (QWidget* widget = target(pane)) {
            widget->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}
