// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListView>
#include <functional>

// The content and library lists: a drag shows a short picture of what travels (three names at
// most) held beside the pointer, and files dragged in from a file manager light the list up where
// they will land.
class PatchListView : public QListView
{
    Q_OBJECT
public:
    // The rows a drag carries, given the rows the list itself would drag.
    using DragRows = std::function<QModelIndexList(const QModelIndexList& selected)>;

    explicit PatchListView(QWidget* parent = nullptr);

    void setDragRows(DragRows rows) { m_dragRows = std::move(rows); }
    // The rows a drag started now would carry.
    QModelIndexList rowsToDrag() const;
    bool fileDropHighlighted() const { return m_fileHover; }

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setFileHover(bool hover);

    DragRows m_dragRows;
    bool m_fileHover = false;
};
