// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/collections/CollectionView.h"

#include "content/LibraryDrop.h"
#include "library/LibraryStorage.h"
#include "library/RavloLibrary.h"
#include "library/history/CollectionStep.h"
#include "ui/collections/CollectionChooser.h"
#include "ui/collections/CollectionCommands.h"
#include "ui/collections/CollectionMenus.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/library/LibraryListModel.h"

#include <QCoreApplication>
#include <QListView>
#include <QMenu>
#include <QSet>
#include <algorithm>

// Connects the library list with the collection that is shown in it. The chooser's choice is
// handed to the list model, and the model is then the one place that says which collection is
// shown; shown() reads it back for drops, removal, the menu and the delete text. Changes to a
// collection go through the commands object, except for added patches, which drop() records
// itself. The commands must be constructed before the chooser, which receives them by reference.
CollectionView::CollectionView(RavloLibrary& library, LibraryStorage& storage, LibraryUndoStack& history,
                               RavloContent& content, QListView& list, LibraryListModel& model,
                               std::function<void(const QString&)> status, QObject* parent)
    : QObject(parent), m_library(library), m_history(history), m_content(content), m_storage(storage),
      m_list(list), m_model(model),
      m_commands(new CollectionCommands(library, storage, history, &list, std::move(status), this)),
      m_chooser(new CollectionChooser(library, *m_commands, [this] { return &m_content; }))
{
    connect(m_chooser, &CollectionChooser::chosenChanged, this,
            [this](std::optional<quint64> collection) { m_model.setCollection(collection); });
    m_list.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_list, &QWidget::customContextMenuRequested, this, &CollectionView::contextMenu);
}

std::optional<quint64> CollectionView::shown() const
{
    return m_model.collection();
}

bool CollectionView::drop(const QList<TransferablePatch>& items, qint64 shownRow)
{
    const std::optional<quint64> collection = shown();
    // Null both when the whole library is shown and when the chosen id is no longer among the
    // collections; the pane then handles the drop itself.
    const PatchCollection* current = collection ? m_library.collections().find(*collection) : nullptr;
    if (!current || items.isEmpty()) {
        return false;
    }
    // Translates the list row into a place in the collection. With 5 patches, a drop below the
    // rows (-1), or on a row without a place, gives 5, which is the end.
    const qsizetype to = shownRow >= 0 && shownRow < m_model.rowCount()
                             ? m_model.collectionPlace(int(shownRow)).value_or(current->patches.size())
                             : current->patches.size();
    // A row dragged within the shown collection: the row being dragged is the current one.
    const QModelIndex dragged = m_list.currentIndex();
    // The payload holds patch ids but no row, so the current row has to match the single item's id
    // before the drop counts as a move. A bank patch fails the origin test and is added further
    // down.
    if (items.size() == 1 && items.constFirst().origin == TransferablePatch::kOriginLibrary &&
        dragged.isValid() && m_model.idAt(dragged.row()) == items.constFirst().id) {
        if (const std::optional<qsizetype> from = m_model.collectionPlace(dragged.row())) {
            m_commands->move(*collection, {*from}, to);
            return true;
        }
    }
    // Checked rows dragged within the shown collection move together.
    const bool allFromLibrary = std::all_of(items.cbegin(), items.cend(), [](const TransferablePatch& item) {
        return item.origin == TransferablePatch::kOriginLibrary;
    });
    // Testing the first item is enough to tell a drag of checked rows from others; the places to
    // move are then read from the check marks, not from the payload.
    if (allFromLibrary && m_library.isMultiSel() &&
        m_library.multiSelections().isChecked(items.constFirst().id)) {
        const QList<qsizetype> places = shownPlaces();
        if (!places.isEmpty()) {
            m_commands->move(*collection, places, to);
            return true;
        }
    }
    // Ids are collected in payload order, from the library and the bank alike, so that a mixed
    // drop is inserted in the order it was dragged.
    QList<PatchId> ids;
    for (const TransferablePatch& item : items) {
        ids.append(item.id);
    }
    const quint64 id = *collection;
    // Joining the library and joining the collection happen inside one record() call, so they form
    // a single step in the history. The lambda captures locals by reference and so has to run
    // before drop() returns.
    m_history.record(
        LibraryChangeKind::collection,
        [&] {
            QList<TransferablePatch> fromBank;
            for (const TransferablePatch& item : items) {
                if (item.origin != TransferablePatch::kOriginLibrary) {
                    fromBank.append(item);
                }
            }
            // Bank patches must enter the library first, since the filter below throws out ids the
            // library doesn't know.
            if (!fromBank.isEmpty()) {
                LibraryDrop(m_library, m_content, m_storage).drop(fromBank, -1);
            }
            // Drops ids that the library doesn't hold, even after the bank patches were added, so
            // the collection gets no entry without a patch behind it.
            ids.removeIf([this](PatchId patch) { return !m_library.indexOf(patch); });
            // The edit is made on a copy. It is put back and a save is scheduled only if
            // insertPatches() returns true; otherwise the collections stay as they were.
            PatchCollections all = m_library.collections();
            if (all.insertPatches(id, ids, to, RavloPatch::nowSeconds())) {
                m_library.setCollections(all);
                m_storage.delayedSave(m_library);
            }
        },
        CollectionStep::title(CollectionStep::Change::addPatches));
    return true;
}

// Returns places in the collection, not list rows, because the commands work on places. Checked
// rows count in multi-selection mode, otherwise just the selected current row.
QList<qsizetype> CollectionView::shownPlaces() const
{
    QList<qsizetype> places;
    // This early return also protects the lines below, which dereference collectionPlace() and so
    // need a shown collection.
    if (!shown()) {
        return places;
    }
    if (m_library.isMultiSel()) {
        for (int row = 0; row < m_model.rowCount(); ++row) {
            if (m_library.multiSelections().isChecked(m_model.idAt(row))) {
                places.append(*m_model.collectionPlace(row));
            }
        }
        return places;
    }
    const QModelIndex current = m_list.currentIndex();
    // Qt can keep a current row that is no longer selected, for example after a Ctrl+click, so
    // validity alone doesn't mean the row was chosen.
    if (current.isValid() && m_list.selectionModel()->isSelected(current)) {
        places.append(*m_model.collectionPlace(current.row()));
    }
    return places;
}

void CollectionView::removeFromShown()
{
    const QList<qsizetype> places = shownPlaces();
    // Both conditions guard the command: no shown collection or no chosen row leaves everything
    // unchanged.
    if (const std::optional<quint64> collection = shown(); collection && !places.isEmpty()) {
        m_commands->removePlaces(*collection, places);
    }
}

void CollectionView::fillAddTo(QMenu* menu)
{
    CollectionMenus::fillAddTo(menu, m_library, *m_commands, [this] { return m_commands->actedOn(); });
}

qsizetype CollectionView::outsideShown(const QList<PatchId>& patches) const
{
    const std::optional<quint64> collection = shown();
    const PatchCollection* current = collection ? m_library.collections().find(*collection) : nullptr;
    if (!current) {
        return 0;
    }
    // A set keeps the count quick for long lists. With members A and B, the patches A, C and D
    // give 2.
    const QSet<PatchId> members(current->patches.cbegin(), current->patches.cend());
    return std::count_if(patches.cbegin(), patches.cend(), [&](PatchId id) { return !members.contains(id); });
}

QString CollectionView::outsideShownText() const
{
    const std::optional<quint64> collection = shown();
    const PatchCollection* current = collection ? m_library.collections().find(*collection) : nullptr;
    if (!current) {
        return {};
    }
    // Counts over the same patches the commands act on, so the text agrees with the choice in the
    // list.
    const qsizetype outside = outsideShown(m_commands->actedOn());
    if (outside == 0) {
        return {};
    }
    if (outside == 1) {
        return QCoreApplication::translate(
                   "CollectionView", "1 of them is not in the collection “%1”; Delete takes it out of the "
                                     "library as well.")
            .arg(current->name);
    }
    // The name is filled in last, so a percent sign followed by a digit inside it isn't taken for
    // a placeholder.
    return QCoreApplication::translate(
               "CollectionView", "%1 of them are not in the collection “%2”; Delete takes them out of the "
                                 "library as well.")
        .arg(outside)
        .arg(current->name);
}

void CollectionView::contextMenu(const QPoint& pos)
{
    QMenu menu(&m_list);
    QMenu* addTo = menu.addMenu(QCoreApplication::translate("CollectionView", "&Add to Collection"));
    // Filled right away, not on opening, because this menu is built anew for each request and is
    // gone when the function returns.
    fillAddTo(addTo);
    if (shown()) {
        QAction* remove =
            menu.addAction(QCoreApplication::translate("CollectionView", "&Remove from Collection"), this,
                           &CollectionView::removeFromShown);
        remove->setEnabled(!shownPlaces().isEmpty());
    }
    // For a scroll area such as the list, the position is relative to the viewport; mapping from
    // the list itself would shift the menu by the frame.
    menu.exec(m_list.viewport()->mapToGlobal(pos));
}
