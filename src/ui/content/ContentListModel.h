// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"

#include <QAbstractListModel>
#include <QStringList>
#include <functional>

class RavloContent;

// The slots of a content as list rows, in slot order. Rows are drag sources of the content-row
// payload; drops of payloads and of files from a file manager are handed to the pane.
class ContentListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role
    {
        PositionRole = Qt::UserRole + 1, // "bank.number"
        HasUserIRRole,
        VersionRole,
        SlotIdRole,
        FullNameRole,
    };

    // The pane's drop operation: a patch id and the row before which it was dropped.
    using DropDest = std::function<void(PatchId id, qint64 location)>;
    // Files dropped from a file manager: their local paths, in drop order.
    using FilesDropped = std::function<void(const QStringList& paths)>;

    explicit ContentListModel(RavloContent& content, QObject* parent = nullptr);

    void setDropDest(DropDest dropDest) { m_dropDest = std::move(dropDest); }
    void setFilesDropped(FilesDropped filesDropped) { m_filesDropped = std::move(filesDropped); }

    // The name as the row shows it: its first 16 characters.
    static QString shownName(const QString& name);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    qint64 dropPosition(int row, const QModelIndex& parent) const;
    // The rows of the payload items that are slots of this content, or nothing when any item is not.
    std::optional<QList<qint64>> ownRows(const QByteArray& payload) const;

    RavloContent& m_content;
    DropDest m_dropDest;
    FilesDropped m_filesDropped;
};
