// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/PatchListView.h"

#include "ui/platform/DragPreview.h"
#include "ui/platform/NamedColors.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>

// A list view that builds its own drag, with a compact picture of the rows, and highlights itself
// while files hover over it. startDrag() takes its rows from rowsToDrag() and their data from the
// model. The drag events let QListView decide on acceptance and keep m_fileHover in step, which
// paintEvent() reads.
PatchListView::PatchListView(QWidget* parent) : QListView(parent) {}

QModelIndexList PatchListView::rowsToDrag() const
{
    QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    // With nothing selected the current row travels alone. The m_dragRows function, when set, has
    // the last word and may return other rows, or none to prevent the drag.
    if (selected.isEmpty() && currentIndex().isValid()) {
        selected << currentIndex();
    }
    return m_dragRows ? m_dragRows(selected) : selected;
}

void PatchListView::startDrag(Qt::DropActions supportedActions)
{
    const QModelIndexList rows = rowsToDrag();
    if (rows.isEmpty() || !model()) {
        return;
    }
    QMimeData* data = model()->mimeData(rows);
    if (!data) {
        return;
    }
    QStringList names;
    for (const QModelIndex& row : rows) {
        names << row.data(Qt::DisplayRole).toString();
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(DragPreview::render(names, palette(), devicePixelRatioF()));
    drag->setHotSpot(DragPreview::hotSpot());
    Qt::DropAction fallback = defaultDropAction();
    // The default action must be one the drag supports: a default of move with only copy supported
    // becomes copy.
    if (!(supportedActions & fallback)) {
        fallback = Qt::CopyAction;
    }
    // The models carry every drop out themselves: nothing is removed here after the drag.
    drag->exec(supportedActions, fallback);
}

void PatchListView::setFileHover(bool hover)
{
    // Move events arrive in a stream, so only a real change causes a repaint.
    if (hover != m_fileHover) {
        m_fileHover = hover;
        viewport()->update();
    }
}

void PatchListView::dragEnterEvent(QDragEnterEvent* event)
{
    // The base class goes first because it accepts or ignores the event, and the next line reads
    // that verdict.
    QListView::dragEnterEvent(event);
    setFileHover(event->isAccepted() && event->mimeData() && event->mimeData()->hasUrls());
}

void PatchListView::dragMoveEvent(QDragMoveEvent* event)
{
    QListView::dragMoveEvent(event);
    setFileHover(event->isAccepted() && event->mimeData() && event->mimeData()->hasUrls());
}

void PatchListView::dragLeaveEvent(QDragLeaveEvent* event)
{
    QListView::dragLeaveEvent(event);
    setFileHover(false);
}

void PatchListView::dropEvent(QDropEvent* event)
{
    // A drop is not followed by a leave event, so the highlight has to be cleared here, before the
    // model handles the data.
    setFileHover(false);
    QListView::dropEvent(event);
}

void PatchListView::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    if (!m_fileHover) {
        return;
    }
    // The whole list is the target of a file drop: it is framed and tinted in the accent colour.
    QPainter painter(viewport());
    QColor accent = NamedColors::color(NamedColors::accent);
    painter.setPen(QPen(accent, 3));
    accent.setAlphaF(0.12f);
    painter.setBrush(accent);
    // The pen reaches 1.5 to either side of its line, so an inset of 2 keeps the frame inside the
    // viewport.
    painter.drawRoundedRect(viewport()->rect().adjusted(2, 2, -2, -2), 6, 6);
}
