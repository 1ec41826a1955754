// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/content/ContentListModel.h"

#include "content/RavloContent.h"
#include "content/TransferablePatch.h"
#include "ui/history/ContentUndoStack.h"
#include "ui/platform/MimeTypes.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

// Presents the content's slots to a Qt view and turns drops into content operations. It keeps no
// copy of the slots: rows are read from the content on demand, and the content's signals cause
// either a full reset or an update of one row. A drag carries the slots as a payload of patches;
// on a drop, ownRows() looks their slot ids up in the current list and so separates a reorder,
// which is recorded here, from a foreign patch, which goes to the pane's callback. The content is
// held by reference and must outlive the model.
ContentListModel::ContentListModel(RavloContent& content, QObject* parent)
    : QAbstractListModel(parent), m_content(content)
{
    // A change of the list may add, remove or move slots, so the whole model is reset; attached
    // views lose their selection with it.
    connect(&m_content, &RavloContent::ravloContentPatchListChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(&m_content, &RavloContent::slotChanged, this, [this](qsizetype i) {
        // Positions outside the current rows are ignored, so no change is announced for an invalid
        // index.
        if (i >= 0 && i < rowCount()) {
            const QModelIndex at = index(int(i));
            emit dataChanged(at, at);
        }
    });
}

QString ContentListModel::shownName(const QString& name)
{
    // User-perceived characters would be nicer, but the device's names are 16 plain characters.
    return name.left(16);
}

int ContentListModel::rowCount(const QModelIndex& parent) const
{
    // Qt's rule for flat lists: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_content.ravloContentPatchList().size());
}

QVariant ContentListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const RavloContentPatch& slot = m_content.ravloContentPatchList().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return shownName(slot.patch.name);
    case Qt::ToolTipRole:
    // Shares the tooltip's value, the uncut name, because the displayed one ends after 16
    // characters.
    case FullNameRole:
        return slot.patch.name;
    case PositionRole:
        // Bank 3, number 2 reads "3.2".
        return QStringLiteral("%1.%2").arg(slot.bank).arg(slot.number);
    case HasUserIRRole:
        return slot.patch.hasUserIR;
    case VersionRole:
        return slot.patch.version;
    case SlotIdRole:
        return slot.id;
    case Qt::AccessibleTextRole:
        // What the row shows as a colour and a badge, in words.
        return QCoreApplication::translate("ContentListModel", "%1.%2 %3%4, firmware version %5")
            .arg(slot.bank)
            .arg(slot.number)
            .arg(slot.patch.name,
                 slot.patch.hasUserIR ? QCoreApplication::translate("ContentListModel", ", user IR")
                                      : QString(),
                 slot.patch.version);
    default:
        return {};
    }
}

Qt::ItemFlags ContentListModel::flags(const QModelIndex& index) const
{
    // The area outside the rows has an invalid index; it must accept drops too, or nothing could
    // be dropped below the last slot.
    if (!index.isValid()) {
        return Qt::ItemIsDropEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QStringList ContentListModel::mimeTypes() const
{
    return {MimeTypes::transferablePatch, MimeTypes::uriList};
}

QMimeData* ContentListModel::mimeData(const QModelIndexList& indexes) const
{
    QList<int> rows;
    for (const QModelIndex& i : indexes) {
        // Skips stale rows and repeated ones, so each slot is in the payload once.
        if (i.isValid() && i.row() < rowCount() && !rows.contains(i.row())) {
            rows << i.row();
        }
    }
    if (rows.isEmpty()) {
        // With no data, the view starts no drag.
        return nullptr;
    }
    // Indexes come in selection order. Clicking rows 5, 2 and 9 still gives the payload 2, 5, 9,
    // as the bank shows them.
    std::sort(rows.begin(), rows.end());
    QList<TransferablePatch> items;
    for (int row : rows) {
        items << TransferablePatch::fromContentSlot(m_content.ravloContentPatchList().at(row));
    }
    auto* mime = new QMimeData;
    mime->setData(MimeTypes::transferablePatch, TransferablePatch::listToJsonBytes(items));
    QStringList names;
    for (const TransferablePatch& item : items) {
        names << item.name;
    }
    // Lets a plain text target take the names, one on each line.
    mime->setText(names.join(QLatin1Char('\n')));
    return mime;
}

Qt::DropActions ContentListModel::supportedDragActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

Qt::DropActions ContentListModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

bool ContentListModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                       const QModelIndex&) const
{
    if (!data || action == Qt::IgnoreAction) {
        return false;
    }
    // Only the format is checked while hovering; the payload is parsed at the drop, where one
    // without items has no effect.
    if (data->hasFormat(MimeTypes::transferablePatch)) {
        return true;
    }
    const QList<QUrl> urls = data->urls();
    // One local file is enough to accept the drop; dropMimeData() leaves out the other links.
    return std::any_of(urls.cbegin(), urls.cend(), [](const QUrl& u) { return u.isLocalFile(); });
}

// Turns Qt's two ways of naming a drop point into one row number. In a bank of 20, row 4 gives 4,
// row -1 on slot 7 gives 7, and row -1 without a parent gives 20.
qint64 ContentListModel::dropPosition(int row, const QModelIndex& parent) const
{
    if (row >= 0) {
        return row;
    }
    if (parent.isValid()) {
        return parent.row(); // dropped onto a row: that slot
    }
    return rowCount(); // below the last row
}

std::optional<QList<qint64>> ContentListModel::ownRows(const QByteArray& payload) const
{
    const QList<TransferablePatch> items = TransferablePatch::listFromJsonBytes(payload);
    // An empty payload must not count as a reorder of zero rows, so it gives nothing, as a foreign
    // one does.
    if (items.isEmpty()) {
        return std::nullopt;
    }
    QList<qint64> rows;
    const QList<RavloContentPatch>& slotList = m_content.ravloContentPatchList();
    for (const TransferablePatch& item : items) {
        if (item.origin != TransferablePatch::kOriginContent || !item.cid) {
            return std::nullopt;
        }
        // Slots are matched by id because they may have moved since the payload was made, for
        // instance when it comes from the clipboard.
        const auto it = std::find_if(slotList.cbegin(), slotList.cend(),
                                     [&](const RavloContentPatch& s) { return s.id == *item.cid; });
        if (it == slotList.cend()) {
            return std::nullopt;
        }
        // Rows follow the payload's order, which is ascending for a drag from mimeData() as long
        // as the slots haven't moved since.
        rows << qint64(it - slotList.cbegin());
    }
    return rows;
}

bool ContentListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                    const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, column, parent)) {
        return false;
    }
    // The patch payload takes precedence over file links when the data offers both.
    if (data->hasFormat(MimeTypes::transferablePatch)) {
        const QByteArray payload = data->data(MimeTypes::transferablePatch);
        const qint64 location = dropPosition(row, parent);
        // Rows of this very list dragged within it: a reorder. Anything else is a drop of patches.
        if (const auto rows = ownRows(payload)) {
            // Between rows the move lands before the row below; onto a row, before that row.
            ContentUndoStack::of(m_content).record(ContentStep::Kind::moveSlots,
                                                   [&] { m_content.actionMove(*rows, location); });
            return false; // the view must not remove the dragged rows: the content moved them
        }
        const QList<TransferablePatch> items = TransferablePatch::listFromJsonBytes(payload);
        // Just the first patch is handed on, with the row it was dropped at; without a callback
        // the drop has no effect.
        if (!items.isEmpty() && m_dropDest) {
            m_dropDest(items.constFirst().id, location);
        }
        return false;
    }
    QStringList paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            paths << url.toLocalFile();
        }
    }
    if (!paths.isEmpty() && m_filesDropped) {
        m_filesDropped(paths);
    }
    // Unlike the payload branch, files report success: they aren't rows of this list, so there is
    // nothing here the view could remove.
    return !paths.isEmpty();
}
