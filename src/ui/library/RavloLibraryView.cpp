// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/library/RavloLibraryView.h"

#include "content/LibraryDrop.h"
#include "content/RavloContent.h"
#include "library/LibraryViewFilter.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryStorageManager.h"
#include "storage/backup/LibraryBackups.h"
#include "storage/install/CountText.h"
#include "ui/clipboard/ClipboardKeys.h"
#include "ui/clipboard/PatchClipboard.h"
#include "ui/collections/CollectionChooser.h"
#include "ui/collections/CollectionView.h"
#include "ui/detail/RavloPatchDetailView.h"
#include "ui/filter/LibraryViewFilterView.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/layout/FlowLayout.h"
#include "ui/layout/ReflowSplitter.h"
#include "ui/layout/VerticalScrollArea.h"
#include "ui/library/DeleteQuestion.h"
#include "ui/library/LibraryCheckGestures.h"
#include "ui/library/LibraryFileImport.h"
#include "ui/library/LibraryListModel.h"
#include "ui/library/LibraryRowDelegate.h"
#include "ui/library/NoMatchNotice.h"
#include "ui/library/ShortDetailFold.h"
#include "ui/library/ShortPaneFold.h"
#include "ui/library/StoppableProgress.h"
#include "ui/platform/Accessibility.h"
#include "ui/platform/ColorSchemes.h"
#include "ui/platform/FlagAlert.h"
#include "ui/platform/NamedColors.h"
#include "ui/platform/PatchListView.h"
#include "ui/platform/ProminentButton.h"
#include "ui/reasons/StorageReasonText.h"
#include "ui/recovery/HeldLibraryAlert.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMimeData>
#include <QPointer>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

// Above this many patches a file drop shows its progress.
constexpr int kProgressThreshold = 200;

// The list's least height; in a short pane three rows at double scale, so that the pane need not
// scroll as a whole.
constexpr int kListHeight = 120;
// This is three rows of 32, as the crowded height below is two of them.
constexpr int kShortListHeight = 96;
// Two rows at double scale, while an unfolded filter shares a short pane with the list.
constexpr int kCrowdedListHeight = 64;
// The detail pane's least height under the list in a short pane: its name field and a line.
constexpr int kShortDetailHeight = 56;

} // namespace

// What the pane works with, kept out of the header. The references are to objects the pane does
// not own, so the content, the library, the storage and the history must outlive it; the filter is
// held by value. The plain pointers start as null and are filled in by the constructor, so a
// callback that reads one must not run before that line has been reached. The two QPointers are
// for objects that come and go, or come late.
struct RavloLibraryView::Parts
{
    Parts(RavloContent& c, RavloLibrary& l, LibraryStorageManager& s)
        : content(c), library(l), storage(s), history(LibraryUndoStack::of(l, s)),
          filter(RavloPatch(QString(), false))
    {}

    RavloContent& content;
    RavloLibrary& library;
    LibraryStorageManager& storage;
    LibraryUndoStack& history;
    LibraryViewFilter filter;

    LibraryViewFilterView* filterView = nullptr;
    QLabel* countLine = nullptr;
    QSplitter* split = nullptr;
    QListView* list = nullptr;
    LibraryListModel* model = nullptr;
    LibraryRowDelegate* delegate = nullptr;
    QStackedWidget* detailColumn = nullptr;
    QLabel* placeholder = nullptr;
    // Null until showDetail() first finds a selected patch. After that the one pane is kept, even
    // while the placeholder is on top, so a set pointer does not mean that the pane is showing:
    // detailView() tells that.
    QPointer<RavloPatchDetailView> detail;
    ProminentButton* sortButton = nullptr;
    ProminentButton* selectButton = nullptr;
    ProminentButton* deleteButton = nullptr;
    ProminentButton* duplicateButton = nullptr;
    FlagAlert* readAlert = nullptr;
    FlagAlert* writeAlert = nullptr;
    HeldLibraryAlert* heldAlert = nullptr;
    // Set while a delete confirmation is open. The alert deletes itself after it has closed, and
    // the QPointer then turns null by itself.
    QPointer<FlagAlert> deleteAlert;
    QVariantAnimation* listAnimation = nullptr;
    LibraryCheckGestures* gestures = nullptr;
    CollectionView* collections = nullptr;
    ShortPaneFold* fold = nullptr;
    ShortDetailFold* detailFold = nullptr;
    QAbstractButton* filterToggle = nullptr;
    // True while syncSelectionToList() writes the library's selection into the list, so that
    // listSelectionChanged() does not take that for a choice of the user and write it back.
    bool syncingSelection = false;
};

// Builds the pane from top to bottom, then connects it. Most actions run in a circle: a click, a
// key or a drop changes the library, and the library's own signals bring the list, the detail pane
// and the buttons up to date. A handler therefore seldom touches a widget itself, and a change
// made elsewhere shows here in the same way. The order of the lines matters where a later part
// takes an earlier one by reference or reads its model.
RavloLibraryView::RavloLibraryView(RavloContent& content, RavloLibrary& library,
                                   LibraryStorageManager& storage, QWidget* parent)
    : QWidget(parent), m_parts(std::make_unique<Parts>(content, library, storage))
{
    Parts& p = *m_parts;
    setObjectName(QStringLiteral("RavloLibraryView"));
    // The whole pane scrolls up and down when the window is too short for it: nothing is cut off.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("libraryBody"));
    auto* stack = new QVBoxLayout(body);
    stack->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new VerticalScrollArea(body));

    p.filterView = new LibraryViewFilterView(48, 18, p.filter);
    stack->addWidget(p.filterView);

    p.countLine = new QLabel;
    p.countLine->setObjectName(QStringLiteral("countLine"));
    QFont footnote = p.countLine->font();
    footnote.setPointSizeF(footnote.pointSizeF() * 0.85);
    p.countLine->setFont(footnote);
    p.countLine->setForegroundRole(QPalette::PlaceholderText);
    p.countLine->setContentsMargins(6, 0, 0, 0);
    auto* filterToggle = new ProminentButton(QCoreApplication::translate("LibraryViewFilterView", "Filter"),
                                             QStringLiteral("line.3.horizontal.decrease.circle"));
    filterToggle->setObjectName(QStringLiteral("filterToggle"));
    filterToggle->setToolTip(
        QCoreApplication::translate("RavloLibraryView", "Show or hide the filter (Ctrl+K shows it)"));
    stack->addWidget(p.countLine);
    // The callback reads the splitter and the detail fold, which are created further down, so it
    // must not run until the constructor has passed them.
    p.fold = new ShortPaneFold(*this, *body, *p.filterView, *filterToggle, [this](bool isShort) {
        // Short, the detail pane under the list folds away or takes the list's place; beside it,
        // it keeps no more than the patch's name and a line above its scroll bar.
        if (auto* detail = qobject_cast<VerticalScrollArea*>(m_parts->split->widget(1))) {
            detail->setLeastHeight(isShort ? kShortDetailHeight : VerticalScrollArea::kDefaultLeastHeight);
        }
        m_parts->detailFold->setShort(isShort);
        shareShortRoom();
    });

    // The detail pane stands beside the list, or under it in a narrow window.
    p.split = new ReflowSplitter;
    p.split->setObjectName(QStringLiteral("librarySplit"));
    p.split->setChildrenCollapsible(false);
    auto* list = new PatchListView;
    p.list = list;
    p.list->setObjectName(QStringLiteral("libraryList"));
    Accessibility::describe(p.list, QCoreApplication::translate("RavloLibraryView", "Library"));
    // Names are cut with an ellipsis and shown whole in the tooltip: rows never scroll sideways.
    p.list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    p.model = new LibraryListModel(p.library, p.filter, this);
    p.delegate = new LibraryRowDelegate(p.library, this);
    p.list->setModel(p.model);
    p.list->setItemDelegate(p.delegate);
    // One measured row stands for the whole list, which keeps the layout quick for a big library.
    // It holds only as long as the delegate gives every row the same height.
    p.list->setUniformItemSizes(true);
    // The list's own selection is the single patch shown in the detail pane. Checks for working on
    // several patches live in the library's multiSelections(), not in the view.
    p.list->setSelectionMode(QAbstractItemView::SingleSelection);
    p.list->setDragDropMode(QAbstractItemView::DragDrop);
    p.list->setDefaultDropAction(Qt::MoveAction);
    // A drop goes in between rows and does not replace the row under the pointer.
    p.list->setDragDropOverwriteMode(false);
    p.list->setDropIndicatorShown(true);
    p.list->setDragEnabled(true);
    p.list->setAcceptDrops(true);
    p.list->setFrameShape(QFrame::NoFrame);
    p.list->setMinimumWidth(220);
    p.list->setMinimumHeight(kListHeight);
    // Key presses of the list reach eventFilter() below before the list handles them.
    p.list->installEventFilter(this);
    p.gestures = new LibraryCheckGestures(*p.list, *p.model, p.library);
    p.collections = new CollectionView(
        p.library, p.storage, p.history, p.content, *p.list, *p.model,
        [this](const QString& text) { showStatus(text); }, this);
    // The chooser takes the count line's index and pushes the line down, so it stands between the
    // filter and the count.
    stack->insertWidget(stack->indexOf(p.countLine), p.collections->chooser());
    connect(p.collections->chooser(), &CollectionChooser::chosenChanged, this, [this] {
        // The selected patch may not belong to the newly chosen collection, so the selection is
        // dropped first.
        deselect();
        animateList();
    });
    // In multi-selection mode a checked row drags every checked row shown with it.
    list->setDragRows([this](const QModelIndexList& selected) {
        Parts& parts = *m_parts;
        // With rows A, B, C and D shown and A, C and D checked, dragging A takes A, C and D, while
        // dragging B takes B alone. A checked patch that has no row at the moment is not reached
        // by the loop and stays behind.
        if (!parts.library.isMultiSel() || selected.isEmpty() ||
            !parts.library.multiSelections().isChecked(parts.model->idAt(selected.constFirst().row()))) {
            return selected;
        }
        QModelIndexList checked;
        for (int row = 0; row < parts.model->rowCount(); ++row) {
            if (parts.library.multiSelections().isChecked(parts.model->idAt(row))) {
                checked << parts.model->index(row);
            }
        }
        return checked;
    });
    new ClipboardKeys(*p.list, {[this] { copyToClipboard(); }, {}, [this] { pasteFromClipboard(); }});
    // The notice connects to the list's model as it is made, so this has to come after setModel().
    // It becomes a child of the list's viewport and is deleted with it, which is why no pointer is
    // kept.
    new NoMatchNotice(
        *p.list, [this] { return m_parts->library.count() > 0; }, [this] { m_parts->filterView->clear(); });
    p.split->addWidget(p.list);

    p.detailColumn = new QStackedWidget;
    p.detailColumn->setObjectName(QStringLiteral("detailColumn"));
    // No fixed least width: the detail pane's own least size rules, so the splitter never squeezes
    // its buttons and texts below what they need to be read whole.
    p.placeholder = new QLabel;
    p.placeholder->setObjectName(QStringLiteral("detailPlaceholder"));
    p.placeholder->setWordWrap(true);
    p.placeholder->setAlignment(Qt::AlignCenter);
    p.placeholder->setMargin(16);
    p.detailColumn->addWidget(p.placeholder);
    // A detail pane taller than the room it gets scrolls.
    auto* detailScroll = new VerticalScrollArea(p.detailColumn);
    detailScroll->setObjectName(QStringLiteral("detailScroll"));
    // The list is widget 0 of the splitter and this scroll area is widget 1; the fold's callback
    // above finds it by that index.
    p.split->addWidget(detailScroll);
    p.split->setStretchFactor(0, 1);
    p.split->setStretchFactor(1, 1);
    stack->addWidget(p.split, 1);

    // The buttons wrap onto a second line in a narrow pane.
    auto* actions = new FlowLayout;
    actions->setContentsMargins(6, 4, 6, 6);
    p.sortButton = new ProminentButton(QCoreApplication::translate("RavloLibraryView", "Sort"),
                                       QStringLiteral("arrow.up"));
    p.sortButton->setObjectName(QStringLiteral("sortButton"));
    p.selectButton = new ProminentButton(QCoreApplication::translate("RavloLibraryView", "Select (0)"),
                                         QStringLiteral("circle"));
    p.selectButton->setObjectName(QStringLiteral("selectButton"));
    p.deleteButton = new ProminentButton(QCoreApplication::translate("RavloLibraryView", "Delete"),
                                         QStringLiteral("trash"));
    p.deleteButton->setObjectName(QStringLiteral("deleteButton"));
    p.duplicateButton = new ProminentButton(QCoreApplication::translate("RavloLibraryView", "Duplicate"),
                                            QStringLiteral("doc.on.doc"));
    p.duplicateButton->setObjectName(QStringLiteral("duplicateButton"));
    p.sortButton->setToolTip(QCoreApplication::translate(
        "RavloLibraryView", "Sort the library by name; press again for the other order"));
    p.selectButton->setToolTip(QCoreApplication::translate(
        "RavloLibraryView", "Check several patches at once (or Ctrl-click rows, Shift-click for a range)"));
    p.deleteButton->setToolTip(QCoreApplication::translate(
        "RavloLibraryView", "Delete the selected patch, or the checked ones (Delete)"));
    p.duplicateButton->setToolTip(QCoreApplication::translate(
        "RavloLibraryView", "Add a copy of the selected patch to the library (Ctrl+D)"));
    for (ProminentButton* button : {p.sortButton, p.selectButton, p.deleteButton, p.duplicateButton}) {
        actions->addWidget(button);
    }
    // Where the filter folds away, its toggle stands with the pane's buttons (a line of its own
    // would take the height the fold gives the list).
    actions->addWidget(filterToggle);
    auto* detailToggle = new ProminentButton(QCoreApplication::translate("RavloLibraryView", "Details"),
                                             QStringLiteral("doc"));
    detailToggle->setObjectName(QStringLiteral("detailToggle"));
    detailToggle->setToolTip(QCoreApplication::translate(
        "RavloLibraryView",
        "Show the selected patch's details in place of the list, or the list again (F6)"));
    actions->addWidget(detailToggle);
    p.detailFold = new ShortDetailFold(*p.split, *p.list, *detailScroll, *detailToggle);
    p.filterToggle = filterToggle;
    // Unfolding the filter in a short pane changes who gets the height, even though the pane
    // itself has not changed its size.
    connect(filterToggle, &QAbstractButton::toggled, this, &RavloLibraryView::shareShortRoom);
    stack->addLayout(actions);

    connect(p.sortButton, &QPushButton::clicked, this, [this] {
        deselect();
        m_parts->history.sort();
    });
    connect(p.selectButton, &QPushButton::clicked, this, [this] {
        RavloLibrary& library = m_parts->library;
        // Switching the mode on or off hands the library a set in which each patch is unchecked,
        // so no check made earlier carries over to the next round.
        library.setIsMultiSel(!library.isMultiSel());
        MultiSelections unchecked;
        for (const RavloPatch& patch : library.patches()) {
            unchecked.set(patch.id, false);
        }
        library.setMultiSelections(unchecked);
    });
    // The button only raises the flag. Its change signal leads to syncDeleteConfirmation(), which
    // asks, and only a Yes there deletes anything.
    connect(p.deleteButton, &QPushButton::clicked, this, [this] { m_parts->library.setDeleteConfirm(true); });
    connect(p.duplicateButton, &QPushButton::clicked, this, &RavloLibraryView::duplicateSelected);
    // A patch edited in place by a step taken back or made again reaches the content as an edit does.
    // A patch brought back (a delete taken back, a drop made again) is selected and shown.
    connect(&p.history, &LibraryUndoStack::stepApplied, this,
            [this](const QList<PatchId>& edited, const QList<PatchId>& arrived) {
                // An id whose patch the library no longer holds is passed over.
                for (PatchId id : edited) {
                    if (const std::optional<RavloPatch> patch = m_parts->library.getPatchFromId(id).patch) {
                        m_parts->content.propagateChangedPatch(*patch);
                    }
                }
                // There is one selection, so of several patches brought back the first is chosen,
                // provided it is still in the library.
                if (!arrived.isEmpty() && m_parts->library.indexOf(arrived.constFirst())) {
                    m_parts->library.setSelection(arrived.constFirst());
                    scrollToSelection();
                }
                updateCountLine();
            });

    // The rows fade in with an ease-in curve after a change of the filter, the selection or the
    // sort: the delegate paints them with the animation's opacity, so no row becomes a widget.
    p.listAnimation = new QVariantAnimation(this);
    // The opacity runs from 0.35 to 1.0 in 180 ms. Half way, the quadratic curve is at 0.25, so
    // the rows stand at 0.35 + 0.65 * 0.25 = 0.5125: slow at first, quick at the end.
    p.listAnimation->setStartValue(0.35);
    p.listAnimation->setEndValue(1.0);
    p.listAnimation->setDuration(180);
    p.listAnimation->setEasingCurve(QEasingCurve::InQuad);
    connect(p.listAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_parts->delegate->setOpacity(value.toReal());
        // The delegate's opacity is a plain value to the view, so the repaint has to be asked for.
        m_parts->list->viewport()->update();
    });

    connect(p.filterView, &LibraryViewFilterView::filterChanged, this, [this] {
        // Dropped before the rows change, so that the detail pane does not go on showing a patch
        // the new filter may hide.
        deselect();
        m_parts->model->refilter();
        animateList();
    });
    connect(p.model, &LibraryListModel::refiltered, this, [this] {
        updateCountLine();
        // After a refilter the selected patch may stand in another row or in none, so the list's
        // selection is set anew from the library's.
        syncSelectionToList();
    });
    // The row counts shown rows; drop() turns it into a position in the library.
    connect(p.model, &LibraryListModel::patchesDropped, this,
            [this](const QList<TransferablePatch>& items, int row) { drop(items, row); });
    connect(p.model, &LibraryListModel::filesDropped, this, &RavloLibraryView::importFiles);
    // setModel() gives the view a new selection model, so this connection must come after it.
    // Setting another model later would leave the connection on the old one.
    connect(p.list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RavloLibraryView::listSelectionChanged);

    RavloLibrary& lib = p.library;
    connect(&lib, &RavloLibrary::selectionChanged, this, [this] {
        // The list takes over the selection first, so that the scroll and the detail pane that
        // follow agree with the highlighted row.
        syncSelectionToList();
        ensureSelectionVisible();
        showDetail();
        updateActions();
        animateList();
    });
    connect(&lib, &RavloLibrary::inverseSortChanged, this, &RavloLibraryView::animateList);
    for (auto signal : {&RavloLibrary::patchesChanged, &RavloLibrary::libraryReset}) {
        connect(&lib, signal, this, [this] {
            // The selected patch may have been removed, in which case showDetail() falls back to
            // the placeholder.
            showDetail();
            updateActions();
        });
    }
    for (auto signal : {&RavloLibrary::multiSelectionChanged, &RavloLibrary::isMultiSelChanged,
                        &RavloLibrary::inverseSortChanged}) {
        connect(&lib, signal, this, &RavloLibraryView::updateActions);
    }
    connect(&lib, &RavloLibrary::deleteConfirmChanged, this, &RavloLibraryView::syncDeleteConfirmation);

    // The detail pane shows where its patch sits in the content.
    connect(&p.content, &RavloContent::ravloContentPatchListChanged, this, &RavloLibraryView::refreshDetail);
    connect(&p.content, &RavloContent::slotChanged, this, &RavloLibraryView::refreshDetail);

    LibraryStorageManager& storageManager = p.storage;
    // Patch files that could not be loaded are told through the same alert, with the patches and
    // the reasons as its details.
    p.readAlert = new FlagAlert(
        this, QCoreApplication::translate("RavloLibraryView", "Could not access to library directory."),
        [&storageManager] {
            // A document that cannot be read has an alert of its own, with the ways back.
            return (storageManager.readError() && !storageManager.documentHeld()) ||
                   !storageManager.unreadablePatches().isEmpty();
        },
        [&storageManager] {
            // Both causes are reset together, since the condition above holds while either of them
            // stands.
            storageManager.setReadError(false);
            storageManager.clearUnreadablePatches();
        });
    // The condition reads three values, so the alert follows the signal of each of them. Missing
    // one would leave the alert out of step until another of them changes.
    p.readAlert->follow(&storageManager, &LibraryStorageManager::readErrorChanged);
    p.readAlert->follow(&storageManager, &LibraryStorageManager::unreadablePatchesChanged);
    p.readAlert->follow(&storageManager, &LibraryStorageManager::documentHeldChanged);
    p.heldAlert = new HeldLibraryAlert(this, lib, storageManager);
    p.writeAlert = new FlagAlert(
        this, QCoreApplication::translate("RavloLibraryView", "Could not save one or more library files"),
        [&storageManager] { return storageManager.writeError(); },
        [&storageManager] { storageManager.setWriteError(false); });
    p.writeAlert->follow(&storageManager, &LibraryStorageManager::writeErrorChanged);
    // A backup that could not be made stops nothing, but the user hears of it.
    connect(&storageManager, &LibraryStorageManager::backupFailed, this, [this](const QString& reason) {
        showStatus(QCoreApplication::translate("RavloLibraryView", "Could not back up the library: %1")
                       .arg(StorageReasonText::shown(reason)));
    });
    // The folder concerned, or what the failed operation knew of its file.
    const auto folderLine = [&storageManager] {
        return QCoreApplication::translate("RavloLibraryView", "Library folder: %1")
            .arg(QDir::toNativeSeparators(storageManager.libDirectory()));
    };
    // The details are put together when they are asked for, long after the constructor has
    // returned, so folderLine is captured as a copy.
    p.readAlert->setDetails([&storageManager, folderLine] {
        const QString unreadable = PatchFileProblem::summary(storageManager.unreadablePatches());
        return unreadable.isEmpty() ? folderLine() : unreadable;
    });
    p.writeAlert->setDetails([&storageManager, folderLine] {
        const QString detail = storageManager.writeErrorDetail();
        return detail.isEmpty() ? folderLine() : detail;
    });
    // A flag raised before the pane existed (the directory could not be created at start) shows
    // once the pane is on screen.
    QTimer::singleShot(0, this, [this] {
        m_parts->readAlert->sync();
        m_parts->heldAlert->alert()->sync();
        m_parts->writeAlert->sync();
    });

    connect(&ColorSchemes::instance(), &ColorSchemes::changed, this, &RavloLibraryView::restyle);

    // Window-wide keys: renaming and the filter are reached from wherever the focus is.
    auto* rename = new QShortcut(QKeySequence(Qt::Key_F2), this, this, &RavloLibraryView::renameSelected);
    rename->setContext(Qt::WindowShortcut);
    auto* filterKey =
        new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this, this, &RavloLibraryView::focusFilter);
    filterKey->setContext(Qt::WindowShortcut);

    // No signal has reported the state the library is already in, so each part is filled once by
    // hand.
    restyle();
    updateCountLine();
    syncSelectionToList();
    showDetail();
    updateActions();
}

// Puts the checked patches on the clipboard if the multi-selection mode is on and something is
// checked, otherwise the selected one. The mode without a check therefore still copies the
// selected patch.
void RavloLibraryView::copyToClipboard()
{
    RavloLibrary& library = m_parts->library;
    QList<TransferablePatch> items;
    if (library.isMultiSel() && library.multiSelections().count(true) != 0) {
        for (const RavloPatch& patch : library.getMultiSelection()) {
            items << TransferablePatch::fromLibraryPatch(patch);
        }
    } else if (const std::optional<RavloPatch> patch = library.getPatchFromId(library.selection()).patch) {
        if (!patch->empty) {
            items << TransferablePatch::fromLibraryPatch(*patch);
        }
    }
    // With nothing to copy the clipboard keeps what it had, and no message claims a copy.
    if (items.isEmpty()) {
        return;
    }
    PatchClipboard::put(items);
    showStatus(items.size() == 1
                   ? QCoreApplication::translate("RavloLibraryView", "Copied \u201c%1\u201d")
                         .arg(items.constFirst().name)
                   : QCoreApplication::translate("RavloLibraryView", "Copied %1 patches").arg(items.size()));
}

// Treats a paste as a drop: the same model functions judge and take the data, so both ways in
// share their rules. Data the model would not accept as a drop is ignored without a message.
void RavloLibraryView::pasteFromClipboard()
{
    const QMimeData* data = PatchClipboard::current();
    LibraryListModel& model = *m_parts->model;
    if (!data || !model.canDropMimeData(data, Qt::CopyAction, -1, -1, QModelIndex())) {
        return;
    }
    const QModelIndex current = m_parts->list->currentIndex();
    // The patches go in at the current row. Without one, the row count stands for the place after
    // the last row: with 5 rows that is row 5.
    const int row = current.isValid() ? current.row() : model.rowCount();
    model.dropMimeData(data, Qt::CopyAction, row, 0, QModelIndex());
}

// Shares out the height again after the pane has turned short or tall, or the filter was folded or
// unfolded. It works out everything from the present state, so it can be called at any time once
// the buttons exist.
void RavloLibraryView::shareShortRoom()
{
    Parts& p = *m_parts;
    const bool isShort = p.fold->isShort();
    // A filter unfolded in a short pane takes the place of the pane's buttons (their commands are
    // in the menus too) and of a row of the list, rather than making the whole pane scroll.
    const bool crowded = isShort && p.filterToggle->isChecked();
    for (QWidget* button : {p.sortButton, p.selectButton, p.deleteButton, p.duplicateButton}) {
        button->setVisible(!crowded);
    }
    // A tall pane gives the list at least 120, a short one 96, and a short one with its filter
    // unfolded 64.
    p.list->setMinimumHeight(crowded ? kCrowdedListHeight : isShort ? kShortListHeight : kListHeight);
}

// Without a patch in the detail pane the list stays, as a short pane would otherwise show only the
// placeholder.
void RavloLibraryView::revealDetail()
{
    if (detailView()) {
        m_parts->detailFold->showDetail();
    }
}

void RavloLibraryView::revealList()
{
    m_parts->detailFold->showList();
}

void RavloLibraryView::renameSelected()
{
    // In a short pane the detail may be folded away, and a field that is not visible fails the
    // test below.
    revealDetail();
    if (RavloPatchDetailView* detail = detailView()) {
        if (auto* name = detail->findChild<QLineEdit*>(QStringLiteral("nameField"));
            name && name->isVisible()) {
            name->setFocus(Qt::ShortcutFocusReason);
            name->selectAll();
            // Return ends the rename where it began: in the list, ready for the next row.
            connect(
                name, &QLineEdit::editingFinished, m_parts->list,
                [this, name, list = m_parts->list] {
                    // The signal comes on Return and also when the field loses the focus. With
                    // Return the field still has the focus, so only then does the list take over;
                    // a click elsewhere keeps the focus where the user put it. The connection
                    // serves one signal only, so each rename makes its own.
                    if (name->hasFocus()) {
                        revealList();
                        list->setFocus(Qt::OtherFocusReason);
                    }
                },
                Qt::SingleShotConnection);
        }
    }
}

void RavloLibraryView::focusFilter()
{
    // Unfolded first, because a hidden field cannot take the keyboard focus.
    m_parts->fold->unfold();
    if (auto* name = m_parts->filterView->findChild<QLineEdit*>(QStringLiteral("filterName"))) {
        name->setFocus(Qt::ShortcutFocusReason);
        name->selectAll();
    }
}

// Goes through the rows from the top in shown order and stops at the first checked one. If no
// shown row is checked, the list stays where it is.
void RavloLibraryView::scrollToFirstChecked()
{
    Parts& p = *m_parts;
    for (int row = 0; row < p.model->rowCount(); ++row) {
        if (p.library.multiSelections().isChecked(p.model->idAt(row))) {
            // Without this, rows that have not been laid out yet would have no position to scroll
            // to.
            p.list->doItemsLayout();
            p.list->scrollTo(p.model->index(row), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

void RavloLibraryView::setShowCheckedOnly(bool checkedOnly)
{
    m_parts->model->setCheckedOnly(checkedOnly);
}

bool RavloLibraryView::showCheckedOnly() const
{
    return m_parts->model->checkedOnly();
}

LibraryCheckGestures* RavloLibraryView::checkGestures() const
{
    return m_parts->gestures;
}

// The members of this class are destroyed before the QWidget base deletes the child widgets, so
// m_parts is gone by the time those widgets go.
RavloLibraryView::~RavloLibraryView()
{
    // The folds hear of focus changes, and the focus moves while the pane's widgets are deleted,
    // after the parts they would share out the room of are gone: they go first.
    delete m_parts->fold;
    delete m_parts->detailFold;
}

LibraryViewFilter& RavloLibraryView::filter()
{
    return m_parts->filter;
}

void RavloLibraryView::deselect()
{
    m_parts->library.setSelection(std::nullopt);
}

// To be called after a change to the library: it has the order saved and leaves the rest to the
// storage's delayed save. It does not tell the content; the overload with an id does that.
void RavloLibraryView::changed()
{
    m_parts->library.saveOrder();
    m_parts->storage.delayedSave(m_parts->library);
}

// Passes the edited patch on to the content before the save is asked for. If the id no longer
// names a patch, there is nothing to pass on, but the library is still saved.
void RavloLibraryView::changed(PatchId id)
{
    const PatchLookup found = m_parts->library.getPatchFromId(id);
    if (found.patch) {
        m_parts->content.propagateChangedPatch(*found.patch);
    }
    changed();
}

// Asks the content where the patch sits. An id the library does not know gives an empty list, the
// same answer as for a patch that sits nowhere.
QList<BankNumber> RavloLibraryView::inContentPatch(PatchId pid)
{
    const PatchLookup found = m_parts->library.getPatchFromId(pid);
    if (!found.patch) {
        return {};
    }
    return m_parts->content.containsPatch(*found.patch);
}

void RavloLibraryView::setDefaultPatch(PatchId id)
{
    // Run through the history, so that the change becomes a step that can be taken back.
    m_parts->history.record(LibraryChangeKind::setDefaultPatch,
                            [this, id] { m_parts->library.setDefaultPatch(id, m_parts->storage); });
}

bool RavloLibraryView::isDefaultPatch(PatchId id)
{
    const std::optional<PatchId> current = m_parts->library.defaultPatch();
    return current && *current == id;
}

// The backup is made outside the recorded step and before it, so that it holds the library as it
// was with the patches still there.
void RavloLibraryView::deleteConfirmed()
{
    backUpBeforeLargeDelete();
    m_parts->history.record(LibraryChangeKind::deletePatches, [this] { deleteConfirmedNow(); });
}

void RavloLibraryView::backUpBeforeLargeDelete()
{
    RavloLibrary& library = m_parts->library;
    LibraryStorageManager& storage = m_parts->storage;
    // Outside the multi-selection mode just the selected patch is deleted, whatever checks are
    // left, so the count is 1.
    const qsizetype count = library.isMultiSel() ? library.multiSelections().count(true) : 1;
    // The limit itself counts as large: a delete of exactly kBackupBeforeDeleting patches is
    // backed up, one patch fewer is not.
    if (!storage.automaticBackups() || count < kBackupBeforeDeleting) {
        return;
    }
    // Undo takes the delete back within the run; the backup keeps the patches beyond it.
    const BackupResult backup = storage.backupNow(LibraryBackups::reasonBeforeDeleting(count));
    // A failed backup is reported, but the delete goes ahead.
    if (!backup.ok()) {
        storage.reportBackupFailure(backup.error);
    }
}

void RavloLibraryView::deleteConfirmedNow()
{
    RavloLibrary& library = m_parts->library;
    // The patches the library holds, deleted together: one save and one signal of each kind for
    // all of them, however many are checked.
    QList<PatchId> doomed;
    // The selection or the checks may name patches that the library no longer holds, so both
    // branches keep only ids it can find.
    if (!library.isMultiSel()) {
        if (const std::optional<PatchId> selected = library.selection();
            selected && library.getPatchFromId(*selected).patch) {
            doomed.append(*selected);
        }
    } else {
        MultiSelectionsIterator walk = library.multiSelections().makeIterator();
        while (const std::optional<MultiSelectionEntry> entry = walk.next()) {
            if (entry->value && library.indexOf(entry->key)) {
                doomed.append(entry->key);
            }
        }
    }
    // With nothing to delete, no progress is set up and the library is not asked to delete an
    // empty list.
    if (!doomed.isEmpty()) {
        // The patch files go one by one, which on a slow disk takes a while: a Stop before the
        // last one puts back those already gone and deletes nothing.
        StoppableProgress progress(
            this, QCoreApplication::translate("RavloLibraryView", "Deleting patches"),
            QCoreApplication::translate("RavloLibraryView", "Deleting %1 patches...").arg(doomed.size()),
            1000);
        library.deletePatches(doomed, m_parts->storage, [&progress](qsizetype done, qsizetype total) {
            return progress.step(done, total);
        });
    }
    // These two run in each case, also after a Stop or when nothing was found to delete. The
    // selection is thus cleared even if its patch is still there.
    deselect();
    changed();
}

// Gives the number of patches for the count line, which can differ from the number of rows. One
// row holding an empty patch counts as 0, one row with a real patch as 1. An empty patch among
// several rows is counted with them.
qint64 RavloLibraryView::filteredRavloPatchesCount() const
{
    const LibraryListModel& model = *m_parts->model;
    const int kept = model.rowCount();
    if (kept == 1 && model.patchAt(0).empty) {
        return 0;
    }
    return kept;
}

// Takes patches dropped or pasted at a shown row. The collections are asked first, and if they
// take the drop the library's order is left alone.
void RavloLibraryView::drop(const QList<TransferablePatch>& items, qint64 shownRow)
{
    if (items.isEmpty() || m_parts->collections->drop(items, shownRow)) {
        return;
    }
    // The row is brought into the range of the shown rows before it is narrowed to int: with 10
    // rows, -1 becomes 0 and 25 becomes 10. The model then maps it to a position in the whole
    // library, which differs from the row when rows are filtered out.
    const qint64 location =
        m_parts->model->libraryPosition(int(std::clamp<qint64>(shownRow, 0, m_parts->model->rowCount())));
    // Only a single patch that comes from the library itself is recorded as a move. Several
    // patches, or one from elsewhere, are recorded as a drop. The kind only names the step for the
    // history; LibraryDrop does the work in both cases.
    const bool move = items.size() == 1 && items.first().origin == TransferablePatch::kOriginLibrary;
    m_parts->history.record(move ? LibraryChangeKind::movePatch : LibraryChangeKind::dropIntoLibrary, [&] {
        LibraryDrop(m_parts->library, m_parts->content, m_parts->storage).drop(items, location);
    });
    scrollToSelection();
}

// Adds a copy of the selected patch as one undoable step, then selects it. Nothing happens without
// a selected patch or with an empty one, the same condition under which updateActions() disables
// the button.
void RavloLibraryView::duplicateSelected()
{
    RavloLibrary& library = m_parts->library;
    const PatchLookup original = library.getPatchFromId(library.selection());
    if (!original.patch || original.patch->empty) {
        return;
    }
    const qsizetype before = library.patches().size();
    m_parts->history.record(LibraryChangeKind::duplicatePatch, [this] {
        m_parts->library.duplicateSelection(m_parts->library.selection(), m_parts->storage);
    });
    // Whether a copy was made is read from the size of the library: if it did not grow, the last
    // patch is an old one and must not be announced as the copy.
    if (library.patches().size() <= before) {
        return;
    }
    // The copy is appended at the end: select it, bring it into view and say what it is called.
    const RavloPatch copy = library.patches().constLast();
    library.setSelection(copy.id);
    // The filter may hide the copy. It is then selected without a row to scroll to, and the
    // message below still tells its name.
    if (const std::optional<int> row = m_parts->model->rowOf(copy.id)) {
        m_parts->list->doItemsLayout();
        m_parts->list->scrollTo(m_parts->model->index(*row), QAbstractItemView::EnsureVisible);
    }
    showStatus(QCoreApplication::translate("RavloLibraryView", "Duplicated \u201c%1\u201d as \u201c%2\u201d")
                   .arg(original.patch->name, copy.name));
}

// Shows the text in the status bar for 10 seconds if the pane stands in a main window. The signal
// is sent in either case, so listeners hear of it without a status bar too.
void RavloLibraryView::showStatus(const QString& text)
{
    if (auto* window = qobject_cast<QMainWindow*>(this->window())) {
        window->statusBar()->showMessage(text, 10000);
    }
    emit statusMessage(text);
}

// Scrolls only as far as is needed, so choosing a row that is already in view does not make the
// list jump. scrollToSelection() puts the row in the middle instead, for patches that have arrived
// or moved.
void RavloLibraryView::ensureSelectionVisible()
{
    const std::optional<PatchId> selected = m_parts->library.selection();
    if (!selected) {
        return;
    }
    if (const std::optional<int> row = m_parts->model->rowOf(*selected)) {
        m_parts->list->scrollTo(m_parts->model->index(*row), QAbstractItemView::EnsureVisible);
    }
}

// The list's highlight is set before the scroll, so that the row in the middle is also the one
// marked as selected.
void RavloLibraryView::revealSelection()
{
    syncSelectionToList();
    scrollToSelection();
}

void RavloLibraryView::scrollToSelection()
{
    const std::optional<PatchId> selected = m_parts->library.selection();
    if (!selected) {
        return;
    }
    if (const std::optional<int> row = m_parts->model->rowOf(*selected)) {
        // The list lays its rows out lazily; after a reset it must do so now for the scroll to land.
        m_parts->list->doItemsLayout();
        m_parts->list->scrollTo(m_parts->model->index(*row), QAbstractItemView::PositionAtCenter);
    }
}

// Adds patch files to the library as one undoable step, then tells what became of them. The result
// is returned as well, with the counts of added and already present patches and the files that
// could not be read. An empty list of paths ends at once, with no step recorded.
LibraryFileImport::Result RavloLibraryView::importFiles(const QStringList& paths)
{
    if (paths.isEmpty()) {
        return {};
    }
    Parts& p = *m_parts;
    StoppableProgress progress(
        this, QCoreApplication::translate("RavloLibraryView", "Adding patches"),
        QCoreApplication::translate("RavloLibraryView", "Adding patches to the library..."), 300);
    LibraryFileImport::Progress report = [&progress](int done, int total) {
        // With a total of 199 the callback just says to go on; from 200 up, step() counts the
        // progress and its answer decides.
        return total < kProgressThreshold || progress.step(done, total);
    };
    // One refilter at the end instead of one per appended patch.
    p.model->setSuspended(true);
    LibraryFileImport::Result result;
    p.history.record(LibraryChangeKind::importIntoLibrary,
                     [&] { result = LibraryFileImport(p.library, p.storage).importFiles(paths, report); });
    // Resumed before the calls below, as they look up rows in the model and need those of the
    // imported patches.
    p.model->setSuspended(false);
    if (!result.unreadable.isEmpty()) {
        // The same alert as an import into the content that failed, naming the files.
        p.content.setOpenErrorDetail(LibraryFileImport::unreadableDetails(result));
        p.content.setOpenError(true);
    }
    // An import that added nothing, met nothing already there and failed on nothing leaves the
    // status bar as it was.
    if (result.added + result.alreadyThere > 0 || !result.unreadable.isEmpty()) {
        showStatus(LibraryFileImport::summary(result));
    }
    showDetail();
    updateActions();
    updateCountLine();
    syncSelectionToList();
    scrollToSelection();
    return result;
}

// Carries a choice made in the list over to the library, whose selectionChanged signal then
// updates the rest of the pane. The row is turned into an id at once, since rows shift with the
// filter and the order while ids stay with their patch.
void RavloLibraryView::listSelectionChanged()
{
    Parts& p = *m_parts;
    if (p.syncingSelection) {
        return;
    }
    const QModelIndexList rows = p.list->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        p.library.setSelection(std::nullopt);
    } else {
        p.library.setSelection(p.model->idAt(rows.first().row()));
    }
}

// Carries the library's selection over to the list, the opposite way of listSelectionChanged().
// The guard flag is set for the whole of it, so an early return added in between would have to
// reset the flag, or the list's selection would no longer reach the library.
void RavloLibraryView::syncSelectionToList()
{
    Parts& p = *m_parts;
    p.syncingSelection = true;
    const std::optional<PatchId> selected = p.library.selection();
    // A selected patch that is filtered out has no row. The list then shows no selection, while
    // the library keeps its own.
    const std::optional<int> row = selected ? p.model->rowOf(*selected) : std::nullopt;
    QItemSelectionModel* selection = p.list->selectionModel();
    if (row) {
        const QModelIndex index = p.model->index(*row);
        // A row that is already selected is left alone, so repeated calls do not disturb the
        // current row.
        if (!selection->isSelected(index)) {
            selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        }
    } else if (selection->hasSelection()) {
        selection->clearSelection();
    }
    p.syncingSelection = false;
}

// Shows the selected patch, or the placeholder if nothing is selected or the library does not hold
// the id. The two are pages of one stack, so switching does not destroy the pane. It must run
// again after the library changes, because a selection can outlive its patch.
void RavloLibraryView::showDetail()
{
    Parts& p = *m_parts;
    const std::optional<PatchId> selected = p.library.selection();
    const bool found = selected && p.library.indexOf(*selected).has_value();
    if (found) {
        // One detail pane is kept and pointed at each newly selected patch: building its widgets
        // anew on every selection would cost more than a frame.
        if (!p.detail) {
            p.detail = new RavloPatchDetailView(p.library, *selected, *this);
            p.detail->setObjectName(QStringLiteral("patchDetail"));
            p.detailColumn->addWidget(p.detail);
        } else {
            p.detail->setPatchId(*selected);
        }
        p.detailColumn->setCurrentWidget(p.detail);
        return;
    }
    // The text is chosen each time, as an empty library asks for an import and a filled one for a
    // selection.
    p.placeholder->setText(placeholderText(p.library.count()));
    p.detailColumn->setCurrentWidget(p.placeholder);
}

// Skipped while the placeholder is on top; showDetail() points the pane at its patch before it is
// seen again.
void RavloLibraryView::refreshDetail()
{
    if (detailView()) {
        m_parts->detail->scheduleRefresh();
    }
}

QString RavloLibraryView::placeholderText(qsizetype libraryCount)
{
    if (libraryCount < 1) {
        return QCoreApplication::translate(
            "RavloLibraryView",
            "Empty library. Import a preset file (.prst) into the left section of the window, then "
            "drag patches into the library in the center of the window.");
    }
    return QCoreApplication::translate("RavloLibraryView", "Select item in library to see details");
}

QString RavloLibraryView::countText(qint64 shown, qint64 total)
{
    const QString english = QStringLiteral("Showing: %1 element%2 out of %3")
                                .arg(shown)
                                .arg(shown >= 2 ? QStringLiteral("s") : QString())
                                .arg(total);
    return CountText::translated("RavloLibraryView",
                                 QT_TRANSLATE_N_NOOP("RavloLibraryView", "Showing: %n element(s) out of %1"),
                                 shown, english, {QString::number(total)});
}

// Outside the multi-selection mode the number of checks is ignored, because only the selected
// patch would be deleted.
QString RavloLibraryView::deleteTitle(bool multiSelection, qsizetype checked)
{
    if (!multiSelection) {
        return QCoreApplication::translate("RavloLibraryView", "Do you really want to delete 1 patch?");
    }
    return QCoreApplication::translate("RavloLibraryView", "Do you really want to delete %1 patches?")
        .arg(checked);
}

void RavloLibraryView::updateCountLine()
{
    m_parts->countLine->setText(countText(filteredRavloPatchesCount(), m_parts->library.count()));
}

// Sets the symbols, texts and enabled states of the buttons from the library alone. It keeps
// nothing between calls, so it can be connected to any signal that may matter, and calling it once
// too often does no harm.
void RavloLibraryView::updateActions()
{
    Parts& p = *m_parts;
    const RavloLibrary& library = p.library;
    const qsizetype count = library.count();
    const bool multi = library.isMultiSel();
    const qsizetype checked = library.multiSelections().count(true);

    switch (library.inverseSort()) {
    case TripleBool::tripleFalse:
        p.sortButton->setSymbol(QStringLiteral("arrow.up"));
        break;
    case TripleBool::tripleNeutral:
        p.sortButton->setSymbol(QStringLiteral("arrow.right"));
        break;
    case TripleBool::tripleTrue:
        p.sortButton->setSymbol(QStringLiteral("arrow.down"));
        break;
    }
    // A library of fewer than two patches has no order to change.
    p.sortButton->setEnabled(count >= 2);

    // Outside the mode the button reads "Select (0)", whatever checks the library still holds.
    p.selectButton->setText(
        QCoreApplication::translate("RavloLibraryView", "Select (%1)").arg(multi ? checked : 0));
    p.selectButton->setSymbol(multi ? QStringLiteral("circle.badge.checkmark") : QStringLiteral("circle"));
    p.selectButton->setTintName(multi ? NamedColors::accent : NamedColors::button);
    p.selectButton->setEnabled(count != 0);

    const std::optional<PatchId> selected = library.selection();
    // Either a selection or a check is enough: with 3 checked and none selected the button works,
    // and with neither it is grey.
    p.deleteButton->setEnabled(count != 0 && (selected || checked != 0));

    const PatchLookup found = library.getPatchFromId(selected);
    p.duplicateButton->setEnabled(found.patch && !found.patch->empty);
}

// Brings the confirmation in line with the library's flag. A raised flag without an open box makes
// a new alert; in any other case an existing alert is told to look at the flag again. Calling it
// while the box is open thus does not open a second one.
void RavloLibraryView::syncDeleteConfirmation()
{
    Parts& p = *m_parts;
    RavloLibrary& library = p.library;
    if (library.deleteConfirm() && (!p.deleteAlert || !p.deleteAlert->box())) {
        if (p.deleteAlert) {
            // An alert can linger for a moment after its box has closed, until its deferred delete
            // runs. It is removed at once, so that the new one can take its place.
            delete p.deleteAlert;
        }
        // The title counts the checked patches as they are when the confirmation opens.
        const QString title = deleteTitle(library.isMultiSel(), library.multiSelections().count(true));
        p.deleteAlert = new FlagAlert(
            this, title, [&library] { return library.deleteConfirm(); },
            [&library] { library.setDeleteConfirm(false); },
            {FlagAlert::Button{QCoreApplication::translate("RavloLibraryView", "Yes"),
                               QMessageBox::DestructiveRole,
                               [this] {
                                   // The number told is the difference in the library's count, not
                                   // the number of checks, so a delete that was stopped is not
                                   // reported as done.
                                   const qsizetype before = m_parts->library.count();
                                   deleteConfirmed();
                                   showStatus(DeleteQuestion::deletedText(before - m_parts->library.count()));
                               }},
             FlagAlert::Button{
                 QCoreApplication::translate("RavloLibraryView", "No"), QMessageBox::RejectRole, {}}});
        p.deleteAlert->setDetails([this] {
            const QString hidden = DeleteQuestion::hiddenText(
                DeleteQuestion::hiddenCheckedNames(m_parts->library, *m_parts->model));
            const QString outside = m_parts->collections->outsideShownText();
            // Hidden patches and those outside the shown collection are told in two texts. The
            // space goes between them only if both have something to say; otherwise joining them
            // gives the one that has, or nothing.
            return hidden.isEmpty() || outside.isEmpty() ? hidden + outside
                                                         : hidden + QLatin1Char(' ') + outside;
        });
        FlagAlert* alert = p.deleteAlert;
        // Deleted later rather than at once, because the alert is still sending this very signal.
        connect(alert, &FlagAlert::closed, alert, &QObject::deleteLater);
        // This comes last, so that the details and the clean-up are in place when the question
        // appears.
        alert->sync();
        return;
    }
    if (p.deleteAlert) {
        p.deleteAlert->sync();
    }
}

FlagAlert* RavloLibraryView::deleteConfirmation() const
{
    return m_parts->deleteAlert;
}

FlagAlert* RavloLibraryView::heldDocumentAlert() const
{
    return m_parts->heldAlert->alert();
}

FlagAlert* RavloLibraryView::readErrorAlert() const
{
    return m_parts->readAlert;
}

FlagAlert* RavloLibraryView::writeErrorAlert() const
{
    return m_parts->writeAlert;
}

QListView* RavloLibraryView::listView() const
{
    return m_parts->list;
}

LibraryListModel* RavloLibraryView::listModel() const
{
    return m_parts->model;
}

CollectionView* RavloLibraryView::collectionView() const
{
    return m_parts->collections;
}

LibraryViewFilterView* RavloLibraryView::filterView() const
{
    return m_parts->filterView;
}

// Gives the detail pane only while it is the page on top. The pane lives on behind the placeholder
// with its last patch, and callers must not rename or refresh that one.
RavloPatchDetailView* RavloLibraryView::detailView() const
{
    if (m_parts->detail && m_parts->detailColumn->currentWidget() == m_parts->detail) {
        return m_parts->detail;
    }
    return nullptr;
}

// An empty string means that a patch is shown instead of the placeholder.
QString RavloLibraryView::detailPlaceholder() const
{
    return m_parts->detailColumn->currentWidget() == m_parts->placeholder ? m_parts->placeholder->text()
                                                                          : QString();
}

QString RavloLibraryView::countLine() const
{
    return m_parts->countLine->text();
}

// Runs at the start and on each change of the colour scheme, since the style sheet holds a fixed
// colour that would not follow by itself.
void RavloLibraryView::restyle()
{
    // White behind the list in the light appearance, the window itself in the dark one.
    const bool dark = ColorSchemes::isDark();
    m_parts->list->setStyleSheet(dark ? QStringLiteral("QListView { background: transparent; }")
                                      : QStringLiteral("QListView { background: white; }"));
    m_parts->list->viewport()->update();
}

// Handles keys of the list before the list sees them. Returning true ends the event here; whatever
// is not handled goes on to the list as usual.
bool RavloLibraryView::eventFilter(QObject* watched, QEvent* event)
{
    Parts& p = *m_parts;
    if (watched == p.list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only the bare keys count, not combinations with a modifier. The key presses the button
        // instead of deleting directly, so it follows the same enabled state and asks the same
        // question. While the button is grey, the key goes on to the list.
        if ((key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) &&
            key->modifiers() == Qt::NoModifier && p.deleteButton->isEnabled()) {
            p.deleteButton->click();
            return true;
        }
        // In the multi-selection mode Space turns the check of the current row over. Outside the
        // mode, or without a current row, the list gets the key.
        if (key->key() == Qt::Key_Space && p.library.isMultiSel()) {
            const QModelIndex current = p.list->currentIndex();
            if (current.isValid()) {
                const PatchId id = p.model->idAt(current.row());
                p.library.setMultiSelection(id, !p.library.multiSelections().isChecked(id));
                // The row becomes the starting point for the check gestures, so a range made next
                // begins where the keyboard last checked.
                p.gestures->setAnchor(id);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Starts the fade from its beginning, also in the middle of an earlier one. Several signals can
// ask for it in a row, and stopping first keeps them from running on with a half-finished fade.
void RavloLibraryView::animateList()
{
    m_parts->listAnimation->stop();
    // The first frame starts faded even before the animation's first tick.
    m_parts->delegate->setOpacity(m_parts->listAnimation->startValue().toReal());
    m_parts->listAnimation->start();
}

QVariantAnimation* RavloLibraryView::listAnimation() const
{
    return m_parts->listAnimation;
}
