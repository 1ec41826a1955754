// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/collections/CollectionChooserModel.h"

#include "library/RavloLibrary.h"
#include "storage/install/CountText.h"
#include "ui/platform/MimeTypes.h"

#include <QCoreApplication>
#include <QMimeData>
#include <algorithm>

// Presents the library's collections as a flat list with a fixed "All patches" row on top, and
// accepts patches dropped on a collection. Only the ids are kept, in m_ids, where row r stands for
// entry r - 1; names and counts are read from the library whenever data() is asked. Library
// signals run rebuild(), which refreshes or resets the rows, while a drop is checked, decoded and
// passed on by patchesDropped without changing anything here.
CollectionChooserModel::CollectionChooserModel(RavloLibrary& library, QObject* parent)
    : QAbstractListModel(parent), m_library(library)
{
    connect(&m_library, &RavloLibrary::collectionsChanged, this, &CollectionChooserModel::rebuild);
    connect(&m_library, &RavloLibrary::libraryReset, this, &CollectionChooserModel::rebuild);
    rebuild();
}

QString CollectionChooserModel::allPatchesText()
{
    return QCoreApplication::translate("CollectionChooserModel", "All patches");
}

QString CollectionChooserModel::rowText(const QString& name, qsizetype count)
{
    return QStringLiteral("%1 (%2)").arg(name).arg(count);
}

QString CollectionChooserModel::spokenText(const QString& name, qsizetype count)
{
    // One pass over the text, so that a name holding "%2" stays as it is.
    const QString english =
        count == 1 ? QStringLiteral("Collection %1, 1 patch; drop patches here to add them").arg(name)
                   : QStringLiteral("Collection %1, %2 patches; drop patches here to add them")
                         .arg(name, QString::number(count));
    // The macro only marks the text for Qt's translation tools and leaves it unchanged; %n is the
    // place of the count.
    return CountText::translated(
        "CollectionChooserModel",
        QT_TRANSLATE_N_NOOP("CollectionChooserModel",
                            "Collection %1, %n patch(es); drop patches here to add them"),
        count, english, {name});
}

// Resets the model only when the ids or their order differ, because a reset makes views lose their
// current row. Going from 4, 7 to 4, 7 after a rename just refreshes rows 1 and 2; adding 9 or
// swapping the two resets.
void CollectionChooserModel::rebuild()
{
    QList<quint64> ids;
    for (const PatchCollection& collection : m_library.collections().list()) {
        ids.append(collection.id);
    }
    if (std::equal(ids.cbegin(), ids.cend(), m_ids.cbegin(), m_ids.cend())) {
        // Same rows: only names or counts may have changed.
        if (!m_ids.isEmpty()) {
            emit dataChanged(index(1), index(int(m_ids.size())));
        }
        return;
    }
    beginResetModel();
    // The ids must change between the begin and end calls, so that views drop their old indexes
    // first and read the new rows afterwards.
    m_ids = ids;
    endResetModel();
}

int CollectionChooserModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size()) + 1;
}

// With ids 4 and 7, row 1 gives 4 and row 2 gives 7. Row 0, row 3 and the -1 of an invalid index
// all give nothing.
std::optional<quint64> CollectionChooserModel::collectionAt(int row) const
{
    if (row <= 0 || row > m_ids.size()) {
        return std::nullopt;
    }
    return m_ids.at(row - 1);
}

// The reverse of collectionAt(). An unknown id gives row 0, just as no collection does, so a
// caller that must tell them apart has to check the id first.
int CollectionChooserModel::rowOf(std::optional<quint64> collection) const
{
    if (!collection) {
        return 0;
    }
    const qsizetype at = m_ids.indexOf(*collection);
    return at < 0 ? 0 : int(at) + 1;
}

QVariant CollectionChooserModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const std::optional<quint64> id = collectionAt(index.row());
    // Null for row 0, and also for a kept id that the library has already deleted before rebuild()
    // has run; both then show the "All patches" texts.
    const PatchCollection* collection = id ? m_library.collections().find(*id) : nullptr;
    switch (role) {
    case Qt::DisplayRole:
        return collection ? rowText(collection->name, collection->patches.size()) : allPatchesText();
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        if (!collection) {
            return QCoreApplication::translate("CollectionChooserModel", "Show every patch of the library");
        }
        return spokenText(collection->name, collection->patches.size());
    case CollectionIdRole:
        return QVariant::fromValue<quint64>(id.value_or(0));
    default:
        return {};
    }
}

Qt::ItemFlags CollectionChooserModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (collectionAt(index.row())) {
        flags |= Qt::ItemIsDropEnabled;
    }
    return flags;
}

QStringList CollectionChooserModel::mimeTypes() const
{
    return {MimeTypes::transferablePatch};
}

// Qt reports a drop on an item as row -1 with that item as parent, and a drop between items as a
// row of 0 or more.
bool CollectionChooserModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                                             const QModelIndex& parent) const
{
    // Only onto a collection's row, never between rows.
    return data && data->hasFormat(MimeTypes::transferablePatch) && row < 0 && parent.isValid() &&
           collectionAt(parent.row());
}

bool CollectionChooserModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                          const QModelIndex& parent)
{
    if (action == Qt::IgnoreAction || !canDropMimeData(data, action, row, column, parent)) {
        return false;
    }
    const QList<TransferablePatch> items =
        TransferablePatch::listFromJsonBytes(data->data(MimeTypes::transferablePatch));
    if (!items.isEmpty()) {
        // The id can be taken without a check because canDropMimeData() has already required a
        // collection's row.
        emit patchesDropped(*collectionAt(parent.row()), items);
    }
    // Nothing is taken from where the drag started.
    return false;
}

// Move is accepted as well, so that a drag offering only a move can land here; the false from
// dropMimeData() keeps it from counting as one.
Qt::DropActions CollectionChooserModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}
