// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/TransferablePatch.h"

#include <QAbstractListModel>
#include <QList>
#include <optional>

class RavloLibrary;

// The chooser's rows: "All patches" first, then each collection with its count. Patches dragged
// from the library or a bank onto a collection's row are handed on through a signal.
class CollectionChooserModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        CollectionIdRole = Qt::UserRole + 1, // 0 for "All patches"
    };

    explicit CollectionChooserModel(RavloLibrary& library, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;

    // The collection of a row; nothing for "All patches".
    std::optional<quint64> collectionAt(int row) const;
    int rowOf(std::optional<quint64> collection) const;

    static QString allPatchesText();
    static QString rowText(const QString& name, qsizetype count);
    // What a screen reader says of a collection's row and its tooltip shows.
    static QString spokenText(const QString& name, qsizetype count);

signals:
    void patchesDropped(quint64 collection, const QList<TransferablePatch>& items);

private:
    void rebuild();

    RavloLibrary& m_library;
    QList<quint64> m_ids;
};
