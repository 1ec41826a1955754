// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/content/RavloContentView.h"

#include "content/ContentDrop.h"
#include "content/RavloContent.h"
#include "content/TransferablePatch.h"
#include "library/RavloLibrary.h"
#include "library/history/LibraryListEdit.h"
#include "storage/install/CountText.h"
#include "ui/clipboard/ClipboardKeys.h"
#include "ui/clipboard/PatchClipboard.h"
#include "ui/content/ContentListModel.h"
#include "ui/content/ContentSlotDelegate.h"
#include "ui/history/ContentUndoStack.h"
#include "ui/layout/FlowLayout.h"
#include "ui/platform/Accessibility.h"
#include "ui/platform/FlagAlert.h"
#include "ui/platform/PatchListView.h"
#include "ui/platform/ProminentButton.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QVBoxLayout>
#include <algorithm>

// Builds the bank pane and turns clicks, drops and clipboard keys into operations on the content,
// nearly all of them run through the content's undo stack. Results come back by signal: the model
// updates the list, and refresh() sets the header and buttons. Failures and warnings are flags on
// the content or the pane, each followed by an alert. The list's selection is copied into the
// content as slot ids, which Reset works from. Content, library and dialogs are held by reference
// and must outlive the pane.
RavloContentView::RavloContentView(RavloContent& content, RavloLibrary& library, FileDialogs& dialogs,
                                   QWidget* parent)
    : QWidget(parent), m_content(content), m_library(library), m_dialogs(dialogs)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_header = new QLabel(this);
    m_header->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(m_header);

    m_model = new ContentListModel(m_content, this);
    // The model can't reach the library, so it hands foreign patches and files back to the pane
    // through these callbacks.
    m_model->setDropDest([this](PatchId id, qint64 location) { dropDest(id, location); });
    m_model->setFilesDropped([this](const QStringList& paths) { importFiles(paths); });
    m_list = new PatchListView(this);
    m_list->setObjectName(QStringLiteral("contentList"));
    Accessibility::describe(m_list, QCoreApplication::translate("RavloContentView", "Bank slots"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new ContentSlotDelegate(m_list));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setDragEnabled(true);
    m_list->setAcceptDrops(true);
    m_list->setDropIndicatorShown(true);
    m_list->setDragDropMode(QAbstractItemView::DragDrop);
    // A plain drag within the list means a reorder, so moving is the default, not copying.
    m_list->setDefaultDropAction(Qt::MoveAction);
    // Lets the view offer the gaps between rows as drop points, not just the rows themselves.
    m_list->setDragDropOverwriteMode(false);
    m_list->setUniformItemSizes(true);
    m_list->setMinimumWidth(220);
    layout->addWidget(m_list, 1);
    // Must come after setModel(), which gives the view the selection model that is connected here.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RavloContentView::listSelectionChanged);
    // A model reset clears the selection without a selectionChanged signal. Without this
    // connection the content would keep the ids of slots that are no longer selected.
    connect(m_model, &QAbstractItemModel::modelReset, this, &RavloContentView::listSelectionChanged);
    new ClipboardKeys(*m_list, {[this] { copySlots(false); }, [this] { copySlots(true); },
                                [this] { pasteOnCurrentSlot(); }});

    // Two lines of buttons when the column is narrower than its ideal width.
    auto* buttons = new FlowLayout;
    m_new = new ProminentButton(QCoreApplication::translate("RavloContentView", "New"), QStringLiteral("doc"),
                                this);
    m_import = new ProminentButton(QCoreApplication::translate("RavloContentView", "Import"),
                                   QStringLiteral("arrow.up.square"), this);
    m_export = new ProminentButton(QCoreApplication::translate("RavloContentView", "Export"),
                                   QStringLiteral("arrow.down.square"), this);
    m_reset = new ProminentButton(QCoreApplication::translate("RavloContentView", "Reset"),
                                  QStringLiteral("delete.left"), this);
    m_new->setToolTip(QCoreApplication::translate(
        "RavloContentView", "Start a new bank of 99 slots, each holding the library's default patch"));
    m_import->setToolTip(QCoreApplication::translate(
        "RavloContentView", "Read a preset file (.prst) into this window's bank (Ctrl+O)"));
    m_export->setToolTip(
        QCoreApplication::translate("RavloContentView", "Write this bank as a preset file for the device"));
    m_reset->setToolTip(
        QCoreApplication::translate("RavloContentView", "Put the default patch into the selected slots"));
    for (ProminentButton* b : {m_new, m_import, m_export, m_reset}) {
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(m_new, &QPushButton::clicked, this, &RavloContentView::newContent);
    connect(m_import, &QPushButton::clicked, this, &RavloContentView::importFile);
    connect(m_export, &QPushButton::clicked, this, &RavloContentView::toggleExport);
    connect(m_reset, &QPushButton::clicked, this, &RavloContentView::reset);

    RavloContent* c = &m_content;
    // Ties one alert to one flag of the content through member pointers: a getter, a setter that
    // is called with false, and the signal to follow. The inner lambdas copy `c` and the pointers,
    // since they live on after this helper's arguments are gone.
    auto contentAlert = [&](Alert which, const QString& text, bool (RavloContent::*get)() const,
                            void (RavloContent::*set)(bool), void (RavloContent::*changed)()) {
        auto* alert = new FlagAlert(
            this, text, [c, get] { return (c->*get)(); }, [c, set] { (c->*set)(false); });
        alert->follow(c, changed);
        m_alerts[int(which)] = alert;
    };
    contentAlert(Alert::openError, QCoreApplication::translate("RavloContentView", "Could not import file"),
                 &RavloContent::openError, &RavloContent::setOpenError, &RavloContent::openErrorChanged);
    contentAlert(Alert::saveError, QCoreApplication::translate("RavloContentView", "Could not export file"),
                 &RavloContent::saveError, &RavloContent::setSaveError, &RavloContent::saveErrorChanged);
    // The details can be attached only now, after contentAlert() has put both alerts into the
    // array.
    m_alerts[int(Alert::openError)]->setDetails([c] { return c->openErrorDetail(); });
    m_alerts[int(Alert::saveError)]->setDetails([c] { return c->saveErrorDetail(); });
    contentAlert(
        Alert::selectDefault,
        QCoreApplication::translate("RavloContentView", "You have to select a default patch in the library"),
        &RavloContent::selectDefault, &RavloContent::setSelectDefault, &RavloContent::selectDefaultChanged);
    contentAlert(
        Alert::mixVersions,
        QCoreApplication::translate("RavloContentView",
                                    "You should not mix various versions of Ravlo firmware in a preset file"),
        &RavloContent::mixVersions, &RavloContent::setMixVersions, &RavloContent::mixVersionsChanged);
    // This question belongs to the pane: its flag is m_confirmExport, and accepting it is what
    // starts the export. Declining has no action of its own.
    auto* confirm = new FlagAlert(
        this,
        QCoreApplication::translate(
            "RavloContentView",
            "I know that this file has not been created by a genuine Korvane product and I assume "
            "taking the risk of using it."),
        [this] { return m_confirmExport; }, [this] { setConfirmExport(false); },
        {FlagAlert::Button{
             QCoreApplication::translate("RavloContentView", "I don't accept"), QMessageBox::RejectRole, {}},
         FlagAlert::Button{QCoreApplication::translate("RavloContentView", "OK"),
                           QMessageBox::DestructiveRole, [this] { exportConfirmed(); }}});
    confirm->follow(this, &RavloContentView::confirmExportChanged);
    m_alerts[int(Alert::confirmExport)] = confirm;

    // The header and buttons depend on the slot count, the limit and the selection, so a change of
    // any of the three leads to refresh().
    connect(&m_content, &RavloContent::ravloContentPatchListChanged, this, &RavloContentView::refresh);
    connect(&m_content, &RavloContent::limitChanged, this, &RavloContentView::refresh);
    connect(&m_content, &RavloContent::selectionsChanged, this, &RavloContentView::refresh);
    // No signal has arrived yet, so the first state is set by hand.
    refresh();
    // A flag raised before the pane existed (a file named on the command line) shows at once.
    for (FlagAlert* a : m_alerts) {
        a->sync();
    }
}

RavloContentView::~RavloContentView() = default;

// Lets the translation choose the plural form for the count.
QString RavloContentView::headerText(qsizetype slotCount)
{
    return CountText::translated(
        "RavloContentView",
        QT_TRANSLATE_N_NOOP("RavloContentView", "Selection for your Ravlo (%n element(s))"), slotCount,
        QStringLiteral("Selection for your Ravlo (%1 elements)").arg(qint64(slotCount)));
}

FlagAlert* RavloContentView::alert(Alert which) const
{
    return m_alerts[int(which)];
}

void RavloContentView::setConfirmExport(bool value)
{
    // Setting the same value again emits nothing, so the alert that follows this flag isn't called
    // for a change that didn't happen.
    if (value == m_confirmExport) {
        return;
    }
    m_confirmExport = value;
    emit confirmExportChanged();
}

void RavloContentView::refresh()
{
    const qsizetype slotCount = m_content.ravloContentPatchList().size();
    m_header->setText(headerText(slotCount));
    // A preset file needs a completely filled bank. With a limit of 99, 98 slots keep Export
    // disabled; the test for zero covers an empty bank whose limit is 0 as well.
    m_export->setEnabled(slotCount != 0 && slotCount == m_content.limit());
    m_reset->setEnabled(!m_content.selections().isEmpty());
}

std::optional<RavloPatch> RavloContentView::defaultPatch() const
{
    const std::optional<PatchId> id = m_library.defaultPatch();
    // The library may have no default patch. Callers get an empty optional and raise the
    // selectDefault flag in response.
    if (!id) {
        return std::nullopt;
    }
    return m_library.getPatchFromId(id).patch;
}

void RavloContentView::newContent()
{
    const std::optional<RavloPatch> patch = defaultPatch();
    if (!patch) {
        // Raising the flag brings up the alert made in the constructor. Returning before record()
        // leaves the bank and its history untouched.
        m_content.setSelectDefault(true);
        return;
    }
    ContentUndoStack::of(m_content).record(ContentStep::Kind::newBank,
                                           [this, &patch] { m_content.createNew(*patch); });
}

void RavloContentView::importFile()
{
    // The dialog is opened inside the recorded call, so the undo stack sees the content before and
    // after the whole import.
    ContentUndoStack::of(m_content).recordImport([this] { m_content.openPresetFile(m_dialogs); });
}

void RavloContentView::toggleExport()
{
    // The slot can also be called without the button, so the rule for a full bank is checked
    // again.
    if (!m_export->isEnabled()) {
        return;
    }
    // Writes no file: it flips the flag the confirmation follows, and exportConfirmed() runs only
    // from that alert's OK button.
    setConfirmExport(!m_confirmExport);
}

void RavloContentView::exportConfirmed()
{
    ContentUndoStack::of(m_content).recordExport([this] { m_content.savePresetFile(m_dialogs); });
}

void RavloContentView::reset()
{
    if (m_content.selections().isEmpty()) {
        return;
    }
    const std::optional<RavloPatch> patch = defaultPatch();
    if (!patch) {
        m_content.setSelectDefault(true);
        return;
    }
    // A copy, because replacing slots can reset the list, and listSelectionChanged() would then
    // empty the content's selection in the middle of the loop.
    const QSet<QUuid> ids = m_content.selections();
    ContentUndoStack::of(m_content).record(ContentStep::Kind::resetSlots, [this, &ids, &patch] {
        // The loop runs over a snapshot, as replace() changes the list it was taken from.
        const QList<RavloContentPatch> before = m_content.ravloContentPatchList();
        for (const RavloContentPatch& slot : before) {
            // A slot that already holds the default patch keeps its place: a Reset of only such
            // slots changes nothing and leaves no step to take back.
            if (ids.contains(slot.id) && !LibraryListEdit::identical(slot.patch, *patch)) {
                m_content.replace(slot.id, *patch);
            }
        }
    });
    // Clears the selection after the work is done, whether or not a slot was changed; Reset is
    // disabled again until slots are selected.
    m_content.setSelections({});
}

void RavloContentView::dropDest(PatchId id, qint64 location)
{
    // Shared by drops from the model and by pasting, so both leave the same kind of step in the
    // history.
    ContentUndoStack::of(m_content).record(ContentStep::Kind::dropOntoSlots,
                                           [&] { ContentDrop(m_library, m_content).dropDest(id, location); });
}

void RavloContentView::importFiles(const QStringList& paths)
{
    if (paths.isEmpty()) {
        return;
    }
    // The first preset file by its name; failing that the first file, which then fails to read as
    // one and raises the import alert like any failed import.
    QString chosen = paths.constFirst();
    // Upper and lower case don't matter: from "a.txt", "B.PRST" and "c.prst" the second is taken.
    // The other files are ignored, since a bank is read from one file.
    for (const QString& path : paths) {
        if (QFileInfo(path).suffix().compare(QLatin1String("prst"), Qt::CaseInsensitive) == 0) {
            chosen = path;
            break;
        }
    }
    ContentUndoStack::of(m_content).recordImport([this, &chosen] { m_content.openPresetFile(chosen); });
}

void RavloContentView::listSelectionChanged()
{
    // Slot ids are kept, not rows, so the selection still names the same slots after a move.
    QSet<QUuid> ids;
    for (const QModelIndex& index : m_list->selectionModel()->selectedRows()) {
        ids.insert(index.data(ContentListModel::SlotIdRole).toUuid());
    }
    // Both copies have to agree before the update is skipped. Reset clears the content's selection
    // directly, so m_selections alone could match while the content is out of step.
    if (ids == m_selections && ids == m_content.selections()) {
        return;
    }
    m_selections = ids;
    m_content.setSelections(ids);
}

void RavloContentView::copySlots(bool cut)
{
    QList<int> rows;
    for (const QModelIndex& index : m_list->selectionModel()->selectedRows()) {
        rows << index.row();
    }
    // With nothing selected, the row that has the keyboard focus is copied.
    if (rows.isEmpty() && m_list->currentIndex().isValid()) {
        rows << m_list->currentIndex().row();
    }
    // Selected rows come in the order of selection; sorting puts the slots on the clipboard in
    // bank order.
    std::sort(rows.begin(), rows.end());
    QList<TransferablePatch> items;
    const QList<RavloContentPatch>& slotList = m_content.ravloContentPatchList();
    for (int row : std::as_const(rows)) {
        if (row >= 0 && row < slotList.size()) {
            items << TransferablePatch::fromContentSlot(slotList.at(row));
        }
    }
    // The cut mark travels with the data and no slot is removed here; pasteOnCurrentSlot() carries
    // out the move.
    PatchClipboard::put(items, cut);
}

void RavloContentView::pasteOnCurrentSlot()
{
    const QMimeData* data = PatchClipboard::current();
    QModelIndex target = m_list->currentIndex();
    // Without a current row, the first selected one is the target; without either, the paste does
    // nothing.
    if (!target.isValid() && !m_list->selectionModel()->selectedRows().isEmpty()) {
        target = m_list->selectionModel()->selectedRows().constFirst();
    }
    if (!data || !target.isValid()) {
        return;
    }
    const QList<TransferablePatch> items = PatchClipboard::items(data);
    // Empty items mean the clipboard holds no patches but perhaps files, which the model's drop
    // code sorts out.
    if (PatchClipboard::isCut(data) || items.isEmpty()) {
        // Slots cut from this content move onto the current slot, the slots between moving up or
        // down by one as a drag within the bank moves them; files copied in a file manager are
        // imported, as dropping them is.
        const QList<TransferablePatch> moved = items;
        // Goes through the model's drop so that a paste gets the same checks and undo step as a
        // drag. The row is never negative, so the empty parent index isn't looked at.
        m_model->dropMimeData(data, Qt::MoveAction, moveTarget(items, target.row()), 0, QModelIndex());
        if (!moved.isEmpty()) {
            PatchClipboard::put(moved); // a second paste puts them, it does not move them again
        }
        return;
    }
    // A plain copy puts its first patch onto the target slot, just as a drop from outside this
    // bank does.
    dropDest(items.constFirst().id, target.row());
}

// Finds the row to drop before, so that the first moved slot ends up at `chosen`. With slots 0 to
// 5, moving slot 1 to position 3 leaves 0, 2, 3, 4, 5; entry 3 of these is 4, and dropping before
// row 4 gives 0, 2, 3, 1, 4, 5.
int RavloContentView::moveTarget(const QList<TransferablePatch>& items, int chosen) const
{
    // A move drops before a row of the list as it stands; the first moved slot must end up at the
    // chosen position of the list as it will be, without the moved slots.
    const QList<RavloContentPatch>& slotList = m_content.ravloContentPatchList();
    QSet<QUuid> moving;
    for (const TransferablePatch& item : items) {
        if (item.cid) {
            moving.insert(*item.cid);
        }
    }
    // Rows that don't move, in ascending order; the index in this list is the position a slot has
    // once the moved ones are taken out.
    QList<int> staying;
    for (int row = 0; row < slotList.size(); ++row) {
        if (!moving.contains(slotList.at(row).id)) {
            staying << row;
        }
    }
    if (staying.size() == slotList.size()) {
        return chosen; // none of them is in this bank
    }
    // Past the last staying slot the move goes to the end: with one of 6 slots moving and position
    // 5 chosen, 5 slots stay, so the result is 6.
    return chosen < staying.size() ? staying.at(chosen) : int(slotList.size());
}
