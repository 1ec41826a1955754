// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/library/LibraryCheckGestures.h"

#include "library/RavloLibrary.h"
#include "ui/library/LibraryListModel.h"

#include <QListView>
#include <QMouseEvent>

// Turns modified clicks on a list into check changes in the library. eventFilter() picks out
// left-button events over a row with Ctrl or Shift held, and sends a press to extendTo() if Shift
// is down, else to toggle(). Both make sure multi-selection is on before they write checks, and
// the anchor left by a toggle is where the next range starts.
LibraryCheckGestures::LibraryCheckGestures(QListView& list, LibraryListModel& model, RavloLibrary& library)
    : QObject(&list), m_list(list), m_model(model), m_library(library)
{
    // An item view receives its mouse events on the viewport, so a filter on the list itself would
    // miss them.
    list.viewport()->installEventFilter(this);
}

void LibraryCheckGestures::enterMultiSelection()
{
    if (m_library.isMultiSel()) {
        return;
    }
    // As the Select button turns the mode on: every patch listed, unchecked.
    m_library.setIsMultiSel(true);
    MultiSelections unchecked;
    for (const RavloPatch& patch : m_library.patches()) {
        unchecked.set(patch.id, false);
    }
    // The row the user had selected is part of what they are gathering: Delete then acts on it
    // too, as the detail pane showing it suggests.
    if (const std::optional<PatchId> selected = m_library.selection()) {
        const PatchLookup found = m_library.getPatchFromId(selected);
        if (found.patch && !found.patch->empty) {
            unchecked.set(*selected, true);
        }
    }
    m_library.setMultiSelections(unchecked);
}

void LibraryCheckGestures::toggle(int row)
{
    if (row < 0 || row >= m_model.rowCount() || m_model.patchAt(row).empty) {
        return;
    }
    const PatchId id = m_model.idAt(row);
    const bool entering = !m_library.isMultiSel();
    enterMultiSelection();
    // Ctrl-click on the selected row itself, as multi-selection starts, checks it once.
    if (!(entering && m_library.multiSelections().isChecked(id))) {
        m_library.setMultiSelection(id, !m_library.multiSelections().isChecked(id));
    }
    m_anchor = id;
}

void LibraryCheckGestures::extendTo(int row)
{
    if (row < 0 || row >= m_model.rowCount() || m_model.patchAt(row).empty) {
        return;
    }
    const std::optional<int> from = m_anchor ? m_model.rowOf(*m_anchor) : std::nullopt;
    if (!from) {
        // Nothing flipped yet, or that row is hidden now: the click starts a range of one.
        toggle(row);
        return;
    }
    enterMultiSelection();
    MultiSelections checks = m_library.multiSelections();
    // Works in both directions: an anchor at row 7 and a click on row 3 check rows 3 to 7. Checks
    // outside the range stay, and the anchor does not move, so a further Shift-click extends from
    // the same row.
    for (int r = qMin(*from, row); r <= qMax(*from, row); ++r) {
        checks.set(m_model.idAt(r), true);
    }
    m_library.setMultiSelections(checks);
}

bool LibraryCheckGestures::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick) {
        return QObject::eventFilter(watched, event);
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    const Qt::KeyboardModifiers mods = mouse->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    if (mouse->button() != Qt::LeftButton || mods == Qt::NoModifier) {
        return QObject::eventFilter(watched, event);
    }
    const QModelIndex index = m_list.indexAt(mouse->position().toPoint());
    if (!index.isValid()) {
        return QObject::eventFilter(watched, event);
    }
    // The whole click is ours: the list's own selection does not move, so no drag starts either.
    if (type == QEvent::MouseButtonPress) {
        m_list.setFocus(Qt::MouseFocusReason);
        if (mods & Qt::ShiftModifier) {
            extendTo(index.row());
        } else {
            toggle(index.row());
        }
    }
    // Releases and double-clicks are swallowed without acting. The second press of a double-click
    // arrives as its own event type, so a Ctrl double-click flips the row once.
    return true;
}
