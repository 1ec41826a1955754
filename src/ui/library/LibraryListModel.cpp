// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/library/LibraryListModel.h"

#include "library/LibraryViewFilter.h"
#include "library/ListSplice.h"
#include "library/RavloLibrary.h"
#include "ui/library/PatchDescriptions.h"
#include "ui/library/SpokenRowText.h"
#include "ui/platform/MimeTypes.h"

#include <QMimeData>
#include <QUrl>
#include <algorithm>

// Maps each view row to a position in the library through m_rows and reads the patches from there.
// Removals take two steps: rows go while the library still holds the patches, then the remaining
// positions are shifted; insertions shift first and add rows after. The patchesChanged signal
// closes both and falls back to a full refilter when the rows did not keep up. While a collection
// is shown m_rows is unsorted, so the binary searches and these stepwise updates are used only
// without one. Drops change nothing here and leave as signals. The library and the filter must
// outlive the model.
LibraryListModel::LibraryListModel(RavloLibrary& library, const LibraryViewFilter& filter, QObject* parent)
    : QAbstractListModel(parent), m_library(library), m_filter(filter), m_spoken(new SpokenRowText(this))
{
    connect(&m_library, &RavloLibrary::patchesChanged, this, &LibraryListModel::patchesChanged);
    connect(&m_library, &RavloLibrary::patchesAboutToBeRemoved, this,
            &LibraryListModel::patchesAboutToBeRemoved);
    connect(&m_library, &RavloLibrary::patchesRemoved, this, &LibraryListModel::patchesRemoved);
    connect(&m_library, &RavloLibrary::patchesInserted, this, &LibraryListModel::patchesInserted);
    connect(&m_library, &RavloLibrary::libraryReset, this, &LibraryListModel::refilter);
    connect(&m_library, &RavloLibrary::patchChanged, this, &LibraryListModel::patchChanged);
    connect(&m_library, &RavloLibrary::multiSelectionChanged, this, &LibraryListModel::checksChanged);
    // Entering or leaving multi-selection mode switches the checked-only view on or off, so it
    // needs the same work as a changed check.
    connect(&m_library, &RavloLibrary::isMultiSelChanged, this, &LibraryListModel::checksChanged);
    connect(&m_library, &RavloLibrary::collectionsChanged, this, [this] {
        if (m_collection) {
            refilter();
        }
    });
    // Filled directly, without a model reset: no view can be attached during construction.
    m_rows = shownRows();
}

int LibraryListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

// The row must be a shown one, as at() does no fallback. The result refers to the library's own
// patch, so don't keep it across a library change.
const RavloPatch& LibraryListModel::patchAt(int row) const
{
    return m_library.patches().at(m_rows.at(row));
}

PatchId LibraryListModel::idAt(int row) const
{
    return patchAt(row).id;
}

QVariant LibraryListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size()) {
        return {};
    }
    const RavloPatch& patch = patchAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return patch.name;
    case Qt::ToolTipRole:
        return PatchDescriptions::rowToolTip(patch);
    case Qt::AccessibleTextRole:
        return m_spoken->of(patch, m_library.isMultiSel(),
                            m_library.isMultiSel() && m_library.multiSelections().isChecked(patch.id));
    case PatchIdRole:
        // Stored as quint64, so whoever reads this role must ask the variant for that type.
        return QVariant::fromValue<quint64>(patch.id);
    // Reports the check whatever the mode, unlike the spoken text above, which mentions it only in
    // multi-selection mode.
    case CheckedRole:
        return m_library.multiSelections().isChecked(patch.id);
    default:
        return {};
    }
}

Qt::ItemFlags LibraryListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) {
        // Drops land between rows, never onto one.
        return Qt::ItemIsDropEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList LibraryListModel::mimeTypes() const
{
    return {MimeTypes::transferablePatch, MimeTypes::uriList};
}

QMimeData* LibraryListModel::mimeData(const QModelIndexList& indexes) const
{
    QList<TransferablePatch> items;
    for (const QModelIndex& index : indexes) {
        if (index.isValid() && index.row() < m_rows.size()) {
            items << TransferablePatch::fromLibraryPatch(patchAt(index.row()));
        }
    }
    // Without a valid row there is nothing to drag, and a null result tells the view not to start
    // one. Otherwise the caller owns the new object.
    if (items.isEmpty()) {
        return nullptr;
    }
    auto* data = new QMimeData;
    data->setData(MimeTypes::transferablePatch, TransferablePatch::listToJsonBytes(items));
    return data;
}

QStringList LibraryListModel::localFiles(const QMimeData* data)
{
    QStringList paths;
    if (data == nullptr || !data->hasUrls()) {
        return paths;
    }
    for (const QUrl& url : data->urls()) {
        // Web links are left out, so a drop holding nothing else gives an empty list and
        // canDropMimeData() refuses it.
        if (url.isLocalFile()) {
            paths << url.toLocalFile();
        }
    }
    return paths;
}

bool LibraryListModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                       const QModelIndex&) const
{
    if (data == nullptr) {
        return false;
    }
    return data->hasFormat(MimeTypes::transferablePatch) || !localFiles(data).isEmpty();
}

bool LibraryListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                    const QModelIndex& parent)
{
    if (action == Qt::IgnoreAction || !canDropMimeData(data, action, row, column, parent)) {
        return false;
    }
    // A drop onto a row counts as a drop before it; a drop on the empty area below goes to the end.
    int at = row;
    if (at < 0) {
        at = parent.isValid() ? parent.row() : int(m_rows.size());
    }
    // With five rows shown, a drop on row 2 (row -1, valid parent) gives 2, one on the empty area
    // gives 5, and a row of 9 is cut to 5.
    at = std::clamp(at, 0, int(m_rows.size()));
    // The patch payload wins when the data carries files as well; the files are then ignored.
    if (data->hasFormat(MimeTypes::transferablePatch)) {
        const QList<TransferablePatch> items =
            TransferablePatch::listFromJsonBytes(data->data(MimeTypes::transferablePatch));
        if (items.isEmpty()) {
            return false;
        }
        emit patchesDropped(items, at);
        // The drop has been carried out here; the dragging view must not remove anything.
        return false;
    }
    // This signal carries no row, so the place computed above matters only for patch payloads.
    emit filesDropped(localFiles(data));
    return false;
}

Qt::DropActions LibraryListModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

Qt::DropActions LibraryListModel::supportedDragActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

void LibraryListModel::refilter()
{
    // The request is not remembered: setSuspended(false) refilters in any case.
    if (m_suspended) {
        return;
    }
    beginResetModel();
    m_rows = shownRows();
    endResetModel();
    emit refiltered();
}

void LibraryListModel::patchesChanged()
{
    // Says whether the removal or insertion handler already brought the rows up to date. When 3 of
    // 10 patches go, patchesRemoved() notes 7; finding 7 here, only the count needs telling, while
    // 8 would mean another change and a full refilter. The note is cleared at once so that it
    // serves a single signal.
    const bool followed = m_followedSize >= 0 && m_followedSize == m_library.patches().size();
    m_followedSize = -1;
    if (followed && !m_suspended) {
        emit refiltered();
        return;
    }
    refilter();
}

void LibraryListModel::patchesAboutToBeRemoved(const QList<qsizetype>& positions)
{
    // A shown collection is not in library order: patchesChanged computes its rows again.
    if (m_suspended || m_collection) {
        return;
    }
    // The shown rows whose patches go, found in one pass over both ascending lists.
    QList<int> gone;
    // For rows at positions 1, 4, 5, 9 and removed positions 4, 5, 7, this collects rows 1 and 2.
    // Both lists must be ascending, since neither cursor ever steps back.
    auto next = positions.cbegin();
    for (int row = 0; row < m_rows.size() && next != positions.cend(); ++row) {
        while (next != positions.cend() && *next < m_rows.at(row)) {
            ++next;
        }
        if (next != positions.cend() && *next == m_rows.at(row)) {
            gone.append(row);
        }
    }
    // From the back, so the rows of the runs still to remove keep their numbers; the library
    // still holds every patch, so each row reads what it showed.
    qsizetype end = gone.size();
    // Each pass takes the last remaining run of adjacent rows: for rows 1, 2 and 5 it removes 5
    // first, then 1 to 2 in one step.
    while (end > 0) {
        qsizetype start = end - 1;
        while (start > 0 && gone.at(start - 1) == gone.at(start) - 1) {
            --start;
        }
        const int first = gone.at(start);
        const int last = gone.at(end - 1);
        beginRemoveRows(QModelIndex(), first, last);
        m_rows.remove(first, last - first + 1);
        endRemoveRows();
        end = start;
    }
}

void LibraryListModel::patchesRemoved(const QList<qsizetype>& positions)
{
    // A shown collection is not in library order: patchesChanged computes its rows again.
    if (m_suspended || m_collection) {
        return;
    }
    // The rows left still hold positions from before the removal. With 4, 5 and 7 gone, a row at 9
    // has to point to 6.
    ListSplice::shiftAfterRemoval(m_rows, positions);
    m_followedSize = m_library.patches().size();
}

void LibraryListModel::patchesInserted(const QList<qsizetype>& positions)
{
    // A shown collection is not in library order: patchesChanged computes its rows again.
    if (m_suspended || m_collection) {
        return;
    }
    // The positions count in the library as it is after the insertion, so the old rows must move
    // out of the way before any search. Rows 0, 1, 2 with arrivals at 1 and 2 become 0, 3, 4.
    ListSplice::shiftAfterInsertion(m_rows, positions);
    // Runs of arrivals that the filter lets through and that no shown row separates, front to
    // back: the rows before each run are already in place.
    qsizetype i = 0;
    while (i < positions.size()) {
        if (!passes(positions.at(i))) {
            ++i;
            continue;
        }
        const int row =
            int(std::lower_bound(m_rows.cbegin(), m_rows.cend(), positions.at(i)) - m_rows.cbegin());
        // The run may reach up to the next shown patch, or to the library's end behind the last
        // row. In the example the arrival at 1 finds row 1 and the limit 3, so 1 and 2 go in
        // together as rows 1 to 2.
        const qsizetype nextShown = row < m_rows.size() ? m_rows.at(row) : m_library.patches().size();
        QList<qsizetype> run;
        while (i < positions.size() && positions.at(i) < nextShown) {
            // A filtered-out arrival has no row and so does not split the run. The run is never
            // empty, because the arrival that started it passed the filter and lies below the
            // limit.
            if (passes(positions.at(i))) {
                run.append(positions.at(i));
            }
            ++i;
        }
        beginInsertRows(QModelIndex(), row, row + int(run.size()) - 1);
        // Makes room with placeholders that are overwritten before endInsertRows() lets the view
        // read them.
        m_rows.insert(row, run.size(), 0);
        std::copy(run.cbegin(), run.cend(), m_rows.begin() + row);
        endInsertRows();
    }
    m_followedSize = m_library.patches().size();
}

void LibraryListModel::setCollection(std::optional<quint64> collection)
{
    if (collection == m_collection) {
        return;
    }
    m_collection = collection;
    refilter();
}

std::optional<qsizetype> LibraryListModel::collectionPlace(int row) const
{
    // m_places keeps its old content after a collection is left, so the test of m_collection is
    // what prevents a stale answer.
    if (!m_collection || row < 0 || row >= m_places.size()) {
        return std::nullopt;
    }
    return m_places.at(row);
}

// Call only while a collection is set. Rows and places grow in step, so that places tells two rows
// of the same patch apart. A skipped entry still counts as a place: if the second of three patches
// is filtered out, places holds 0 and 2. A collection the library no longer finds gives no rows.
QList<qsizetype> LibraryListModel::collectionRows(QList<qsizetype>* places) const
{
    QList<qsizetype> rows;
    places->clear();
    const PatchCollection* collection = m_library.collections().find(*m_collection);
    if (!collection) {
        return rows;
    }
    const bool checkedOnly = m_checkedOnly && m_library.isMultiSel();
    for (qsizetype place = 0; place < collection->patches.size(); ++place) {
        const std::optional<qsizetype> position = m_library.indexOf(collection->patches.at(place));
        if (!position) {
            continue;
        }
        const RavloPatch& patch = m_library.patches().at(*position);
        if (patch.empty || !m_filter.show(patch) ||
            (checkedOnly && !m_library.multiSelections().isChecked(patch.id))) {
            continue;
        }
        rows.append(*position);
        places->append(place);
    }
    return rows;
}

void LibraryListModel::setSuspended(bool suspended)
{
    if (m_suspended == suspended) {
        return;
    }
    m_suspended = suspended;
    if (!suspended) {
        refilter();
    }
}

std::optional<int> LibraryListModel::rowOf(PatchId id) const
{
    const std::optional<qsizetype> position = m_library.indexOf(id);
    if (!position) {
        return std::nullopt;
    }
    if (m_collection) {
        // Collection rows are unsorted, which calls for a linear search; a patch held twice gives
        // its first row.
        const qsizetype row = m_rows.indexOf(*position);
        return row < 0 ? std::nullopt : std::optional<int>(int(row));
    }
    const auto found = std::lower_bound(m_rows.cbegin(), m_rows.cend(), *position);
    // lower_bound also stops at the next larger position, so only an equal value means that the
    // patch is shown.
    if (found == m_rows.cend() || *found != *position) {
        return std::nullopt;
    }
    return int(found - m_rows.cbegin());
}

qint64 LibraryListModel::libraryPosition(int row) const
{
    if (m_collection) {
        // A collection's order is not the library's: what comes in joins the library at its end.
        return -1;
    }
    if (row >= 0 && row < m_rows.size()) {
        return m_rows.at(row);
    }
    if (m_rows.isEmpty()) {
        return m_library.patches().size();
    }
    // With rows at positions 2, 5 and 8, row 1 gives 5 and row 3 gives 9, even if hidden patches
    // follow. A negative row is treated like one past the end.
    return m_rows.last() + 1;
}

void LibraryListModel::patchChanged(qsizetype index)
{
    if (m_suspended || index < 0 || index >= m_library.patches().size()) {
        return;
    }
    if (m_collection) {
        // A collection's view is short: its rows are computed again.
        if (m_rows.contains(index) || passes(index)) {
            refilter();
        }
        return;
    }
    // Serves two purposes: the patch's row if it is shown, otherwise the row where it has to be
    // inserted to keep m_rows ascending.
    const auto found = std::lower_bound(m_rows.cbegin(), m_rows.cend(), index);
    const bool shown = found != m_rows.cend() && *found == index;
    const bool passes = this->passes(index);
    if (shown && passes) {
        const QModelIndex at = this->index(int(found - m_rows.cbegin()));
        emit dataChanged(at, at);
        return;
    }
    if (shown != passes) {
        // An edit moved the patch into or out of the filter: insert or remove only that row.
        const int row = int(found - m_rows.cbegin());
        if (passes) {
            beginInsertRows(QModelIndex(), row, row);
            m_rows.insert(row, index);
            endInsertRows();
        } else {
            beginRemoveRows(QModelIndex(), row, row);
            m_rows.removeAt(row);
            endRemoveRows();
        }
        emit refiltered();
    }
}

QList<qsizetype> LibraryListModel::shownRows() const
{
    if (m_collection) {
        // Refills m_places although the method is const. Callers must therefore store the returned
        // rows in m_rows, or find them equal, to keep both lists in step.
        return collectionRows(&m_places);
    }
    QList<qsizetype> rows = m_filter.filterIndexes(m_library);
    // Outside multi-selection mode the flag has no effect, so leaving the mode brings back the
    // unchecked rows without clearing it.
    if (m_checkedOnly && m_library.isMultiSel()) {
        const MultiSelections& checks = m_library.multiSelections();
        rows.removeIf(
            [this, &checks](qsizetype i) { return !checks.isChecked(m_library.patches().at(i).id); });
    }
    return rows;
}

// Decides for one patch what shownRows() decides for the whole list. Change the two together, or
// rows updated one by one will differ from those after a refilter. The index must be a valid
// library position.
bool LibraryListModel::passes(qsizetype index) const
{
    const RavloPatch& patch = m_library.patches().at(index);
    if (!m_filter.show(patch)) {
        return false;
    }
    if (m_collection) {
        const PatchCollection* collection = m_library.collections().find(*m_collection);
        if (!collection || !collection->patches.contains(patch.id)) {
            return false;
        }
    }
    return !(m_checkedOnly && m_library.isMultiSel()) || m_library.multiSelections().isChecked(patch.id);
}

void LibraryListModel::setCheckedOnly(bool checkedOnly)
{
    if (checkedOnly == m_checkedOnly) {
        return;
    }
    m_checkedOnly = checkedOnly;
    refilter();
}

void LibraryListModel::checksChanged()
{
    if (m_checkedOnly && !m_suspended) {
        // Rows come and go with their checks; checks of patches not shown (a delete unchecks the
        // patches it removed) leave the rows as they are.
        QList<qsizetype> rows = shownRows();
        // A reset makes the view lose its scroll position and selection, so it happens only when
        // the rows really differ.
        if (rows != m_rows) {
            beginResetModel();
            m_rows = std::move(rows);
            endResetModel();
            emit refiltered();
            return;
        }
    }
    // Without rows there is no first or last index to name in the signal below.
    if (m_suspended || m_rows.isEmpty()) {
        return;
    }
    emit dataChanged(index(0), index(int(m_rows.size()) - 1), {CheckedRole});
}
