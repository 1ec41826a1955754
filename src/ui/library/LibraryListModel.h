// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/TransferablePatch.h"
#include "library/PatchId.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <optional>

class LibraryViewFilter;
class SpokenRowText;
class RavloLibrary;
struct RavloPatch;

// The library list as the pane shows it: the library's patches that the filter lets through, in
// library order. Holds only the positions of the shown patches; the patches are read from the
// library. Rows drag out as library payloads; payloads and files dropped between rows are handed
// on through signals, with the row they were dropped before.
class LibraryListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        PatchIdRole = Qt::UserRole + 1,
        CheckedRole,
    };

    LibraryListModel(RavloLibrary& library, const LibraryViewFilter& filter, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;

    // Applies the filter again (after the filter changed).
    void refilter();
    // A view filter on top of the library filter: in multi-selection mode, only the checked rows.
    void setCheckedOnly(bool checkedOnly);
    bool checkedOnly() const { return m_checkedOnly; }
    // A view of one collection: its patches in its order (a patch it holds twice shows twice),
    // still through the filter. Nothing: the whole library, in library order.
    void setCollection(std::optional<quint64> collection);
    std::optional<quint64> collection() const { return m_collection; }
    // The place in the collection of a shown row, while a collection is shown.
    std::optional<qsizetype> collectionPlace(int row) const;
    // While suspended, library changes are not followed; resuming refilters once.
    void setSuspended(bool suspended);

    const RavloPatch& patchAt(int row) const;
    PatchId idAt(int row) const;
    // The shown row of the first patch with this id, if it is shown.
    std::optional<int> rowOf(PatchId id) const;
    // Where in the full list a drop before shown row `row` lands: before the patch shown there, or
    // after the last shown patch for a row past the end.
    qint64 libraryPosition(int row) const;

    // Local files of a file-manager drop, nothing when the data holds none.
    static QStringList localFiles(const QMimeData* data);

signals:
    void patchesDropped(const QList<TransferablePatch>& items, int row);
    void filesDropped(const QStringList& paths);
    // The shown rows were recomputed (the count line follows).
    void refiltered();

private:
    // Many rows going or coming at once: one removal or insertion per run of adjacent shown rows,
    // so the view keeps its scroll position and selection; the patchesChanged that follows then
    // only tells the count line.
    void patchesAboutToBeRemoved(const QList<qsizetype>& positions);
    void patchesRemoved(const QList<qsizetype>& positions);
    void patchesInserted(const QList<qsizetype>& positions);
    void patchesChanged();
    void patchChanged(qsizetype index);
    void checksChanged();
    // The filter's rows, less the unchecked ones while only checked rows are shown.
    QList<qsizetype> shownRows() const;
    QList<qsizetype> collectionRows(QList<qsizetype>* places) const;
    bool passes(qsizetype index) const;

    RavloLibrary& m_library;
    const LibraryViewFilter& m_filter;
    // Positions in the library's patches: ascending, except while a collection is shown.
    QList<qsizetype> m_rows;
    bool m_suspended = false;
    bool m_checkedOnly = false;
    // The library's size once the rows followed a removal or insertion, -1 when they did not: a
    // patchesChanged finding another size brought a change the rows have not followed.
    qsizetype m_followedSize = -1;
    std::optional<quint64> m_collection;
    // While a collection is shown: for each shown row, its place in the collection (computed with
    // the rows).
    mutable QList<qsizetype> m_places;
    // The words of what a screen reader says for a row, translated once.
    SpokenRowText* m_spoken;
};
