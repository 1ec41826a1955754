// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/collections/CollectionChooser.h"

#include "content/RavloContent.h"
#include "library/RavloLibrary.h"
#include "ui/collections/CollectionChooserModel.h"
#include "ui/collections/CollectionCommands.h"
#include "ui/platform/Accessibility.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QScrollBar>

// Shows a one-row strip of collections above the library and turns clicks, keys, drops and menu
// choices into a chosen collection or a collection command. Each change of the current row, from
// the user or from code, arrives at choose(), which alone updates m_chosen and emits
// chosenChanged. The model supplies the rows and reports drops; CollectionCommands makes the
// changes, and a model reset then leads back through followRows() to choose().
CollectionChooser::CollectionChooser(RavloLibrary& library, CollectionCommands& commands,
                                     std::function<RavloContent*()> content, QWidget* parent)
    : QListView(parent), m_library(library), m_commands(commands), m_content(std::move(content)),
      m_model(new CollectionChooserModel(library, this))
{
    setObjectName(QStringLiteral("collectionChooser"));
    Accessibility::describe(
        this, QCoreApplication::translate("CollectionChooser", "Collections"),
        QCoreApplication::translate("CollectionChooser",
                                    "Show all patches or one collection; drop patches on a collection "
                                    "to add them"));
    setModel(m_model);
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setSpacing(2);
    setUniformItemSizes(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setDragDropMode(QAbstractItemView::DropOnly);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setFrameShape(QFrame::NoFrame);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Set before currentChanged is connected, so starting on "All patches" emits nothing; m_chosen
    // is already empty.
    setCurrentIndex(m_model->index(0));
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { choose(m_model->collectionAt(current.row())); });
    connect(m_model, &QAbstractItemModel::modelReset, this, &CollectionChooser::followRows);
    connect(m_model, &CollectionChooserModel::patchesDropped, this,
            [this](quint64 collection, const QList<TransferablePatch>& items) {
                // The bank is asked for at the moment of the drop; without one the drop does
                // nothing.
                if (RavloContent* bank = m_content()) {
                    m_commands.addDropped(collection, items, *bank);
                }
            });
}

// Works in two passes when the row must change. With ids 4 and 7, choose(7) finds row 2 and makes
// it current; currentChanged then calls choose(7) again, which finds the row already current,
// stores 7 and emits once. An id the library no longer has counts as no collection.
void CollectionChooser::choose(std::optional<quint64> collection)
{
    if (collection && !m_library.collections().find(*collection)) {
        collection.reset();
    }
    const QModelIndex row = m_model->index(m_model->rowOf(collection));
    if (currentIndex() != row) {
        // Comes back here through currentChanged.
        setCurrentIndex(row);
        return;
    }
    // Qt keeps the current row and the selected row apart, so the highlight is set here even when
    // the current row did not move.
    selectionModel()->select(row, QItemSelectionModel::ClearAndSelect);
    if (collection != m_chosen) {
        m_chosen = collection;
        emit chosenChanged(m_chosen);
    }
}

void CollectionChooser::followRows()
{
    // The chosen collection keeps its row; a deleted one gives way to "All patches".
    updateGeometry();
    choose(m_chosen);
}

// Room for the horizontal scroll bar is always included, so the strip keeps its height when the
// bar appears. A row of 20, a bar of 14, no frame and a spacing of 2 give 20 + 14 + 0 + 4 = 38.
QSize CollectionChooser::sizeHint() const
{
    const int row = sizeHintForRow(0) > 0 ? sizeHintForRow(0) : fontMetrics().height() + 8;
    const int bar = horizontalScrollBar()->sizeHint().height();
    return {QListView::sizeHint().width(), row + bar + 2 * frameWidth() + 2 * spacing()};
}

QSize CollectionChooser::minimumSizeHint() const
{
    return {fontMetrics().horizontalAdvance(CollectionChooserModel::allPatchesText()) * 2,
            sizeHint().height()};
}

void CollectionChooser::contextMenuEvent(QContextMenuEvent* event)
{
    // A menu opened from the keyboard has no pointer position to go by, so it acts on the current
    // row.
    const QModelIndex at =
        event->reason() == QContextMenuEvent::Mouse ? indexAt(event->pos()) : currentIndex();
    const std::optional<quint64> collection = at.isValid() ? m_model->collectionAt(at.row()) : std::nullopt;
    QMenu menu(this);
    menu.addAction(QCoreApplication::translate("CollectionChooser", "&New Collection..."), this,
                   [this] { m_commands.create(); });
    if (collection) {
        // The actions keep the id, not the row, because rows can shift if the model is rebuilt
        // while the menu is open.
        const quint64 id = *collection;
        menu.addAction(QCoreApplication::translate("CollectionChooser", "&Rename Collection..."), this,
                       [this, id] { m_commands.rename(id); });
        menu.addAction(QCoreApplication::translate("CollectionChooser", "&Delete Collection"), this,
                       [this, id] { m_commands.remove(id); });
        menu.addSeparator();
        menu.addAction(QCoreApplication::translate("CollectionChooser", "New &Bank from Collection"), this,
                       [this, id] {
                           if (RavloContent* bank = m_content()) {
                               m_commands.newBank(id, *bank);
                           }
                       });
    }
    menu.exec(event->globalPos());
}
