// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/duplicates/DuplicatesWindow.h"

#include "content/RavloContent.h"
#include "library/RavloLibrary.h"
#include "library/duplicates/DuplicateMerge.h"
#include "storage/install/CountText.h"
#include "ui/duplicates/DuplicateFlagsDelegate.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/history/StackActions.h"
#include "ui/history/UnsavedBanks.h"
#include "ui/layout/ScreenFit.h"
#include "ui/library/RavloLibraryView.h"
#include "ui/window/ContentView.h"
#include "ui/window/FocusedContent.h"
#include "ui/window/LibraryContentMainView.h"
#include "ui/window/WindowFeedback.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Long enough to take a burst of changes (an import, typing a name) as one.
constexpr int kRefreshDelayMs = 300;

// Each place reads as bank, dot, number: bank 2, number 17 and bank 3, number 4 give "2.17, 3.4".
// An empty list gives an empty string, so a patch the content does not hold leaves its cell blank.
QString positionsText(const QList<BankNumber>& positions)
{
    QStringList parts;
    for (const BankNumber& where : positions) {
        parts.append(QStringLiteral("%1.%2").arg(where.bank).arg(where.number));
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

DuplicatesWindow::DuplicatesWindow(RavloLibrary& library, LibraryStorage& storage, FocusedContent& focused,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), m_library(library), m_storage(storage), m_focused(focused)
{
    setWindowTitle(title());
    setObjectName(QStringLiteral("duplicatesWindow"));

    m_exactOnly = new QRadioButton(tr("Identical sounds only"), this);
    m_alsoNear = new QRadioButton(tr("Also near-duplicates, up to"), this);
    m_percentBox = new QSpinBox(this);
    // The box cannot hold 0, which percent() keeps for a search of identical sounds only. setValue
    // brings a number outside the range to its nearer end, so setPercent(50) ends up as 20.
    m_percentBox->setRange(1, 20);
    m_percentBox->setValue(2);
    m_percentBox->setSuffix(QStringLiteral(" %"));
    m_percentBox->setAccessibleName(tr("Percent of the parameter bytes that may differ"));
    auto* different = new QLabel(tr("different"), this);
    auto* choice = new QButtonGroup(this);
    choice->addButton(m_exactOnly);
    choice->addButton(m_alsoNear);
    // Set before the signals are connected further down, so this default starts no search of its
    // own; the constructor's last call starts the first one.
    m_exactOnly->setChecked(true);
    m_percentBox->setEnabled(false);

    // A merge made here is a step of the library's history: Undo and Redo answer in this window as
    // they do in a main window.
    LibraryUndoStack& history = LibraryUndoStack::of(library, storage);
    QAction* undo = StackActions::undo(history, this);
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = StackActions::redo(history, this);
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    addAction(undo);
    addAction(redo);
    // In sight too: a merge deletes patches, and the way back should not be a secret.
    auto* undoButton = new QToolButton(this);
    undoButton->setObjectName(QStringLiteral("duplicatesUndo"));
    undoButton->setDefaultAction(undo);
    undoButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* redoButton = new QToolButton(this);
    redoButton->setObjectName(QStringLiteral("duplicatesRedo"));
    redoButton->setDefaultAction(redo);
    redoButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The keys every window of the application answers: Escape and Ctrl+W close this one, Ctrl+Q
    // quits as the menu's Quit does.
    QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    // The platform's own Close keys may already hold one of these two. A second QShortcut on the
    // same keys in this window would make them ambiguous, and Qt then activates neither, so only
    // keys not yet in the list are added.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        if (!closeKeys.contains(keys)) {
            closeKeys << keys;
        }
    }
    for (const QKeySequence& keys : std::as_const(closeKeys)) {
        auto* closing = new QShortcut(keys, this, this, &QWidget::close);
        closing->setContext(Qt::WindowShortcut);
    }
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this, this, [] {
        if (UnsavedBanks::confirmQuit()) {
            QApplication::closeAllWindows();
        }
    });
    quit->setContext(Qt::WindowShortcut);

    m_status = new QLabel(this);
    m_progress = new QProgressBar(this);
    // The same scale the worker reports on, so progress values go to the bar unchanged.
    m_progress->setRange(0, DuplicatesSearch::kProgressRange);
    m_progress->setTextVisible(false);
    m_progress->setMaximumHeight(12);
    m_stop = new QPushButton(tr("Stop"), this);

    m_tree = new QTreeWidget(this);
    m_tree->setColumnCount(columnCount);
    m_tree->setHeaderLabels(
        {tr("Name"), tr("Imported"), tr("Flags"), tr("In content"), tr("Differing bytes")});
    // The view does not take ownership of a column's delegate; the tree as its parent is what
    // frees it.
    m_tree->setItemDelegateForColumn(flagsColumn, new DuplicateFlagsDelegate(library, kPatchIdRole, m_tree));
    m_tree->setUniformRowHeights(false);
    m_tree->setAlternatingRowColors(true);
    // With this on, the last column would stretch as well as the name column. Off, the name column
    // alone takes the width left over by the columns that fit their contents.
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(nameColumn, QHeaderView::Stretch);
    for (int c = dateColumn; c < columnCount; ++c) {
        m_tree->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
    m_tree->setAccessibleName(tr("Groups of duplicates"));

    m_merge = new QPushButton(tr("Merge into This One"), this);
    m_merge->setToolTip(tr("Keep the selected patch with its name, give it the flags and comments "
                           "of its group, and delete the others"));
    m_mergeAll = new QPushButton(tr("Merge All"), this);
    m_mergeAll->setToolTip(tr("Merge every group into its chosen patch (the one last selected in the group, "
                              "else its first), as one step that Undo takes back"));
    m_check = new QPushButton(tr("Check Others"), this);
    m_check->setToolTip(tr("Check every member of the group but the first in the library's multi-selection"));

    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(m_exactOnly);
    choiceRow->addSpacing(12);
    choiceRow->addWidget(m_alsoNear);
    choiceRow->addWidget(m_percentBox);
    choiceRow->addWidget(different);
    choiceRow->addStretch(1);
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(m_status, 1);
    statusRow->addWidget(m_progress, 1);
    statusRow->addWidget(m_stop);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(undoButton);
    buttonRow->addWidget(redoButton);
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_check);
    buttonRow->addWidget(m_mergeAll);
    buttonRow->addWidget(m_merge);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choiceRow);
    layout->addLayout(statusRow);
    layout->addWidget(m_tree, 1);
    layout->addLayout(buttonRow);
    ScreenFit::resizeWithin(*this, QSize(760, 520));

    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(kRefreshDelayMs);
    connect(m_refreshTimer, &QTimer::timeout, this, &DuplicatesWindow::refresh);

    // The two radio buttons exclude each other, so this one toggles on a switch in either
    // direction. One connection therefore covers both, and each switch starts one search.
    connect(m_alsoNear, &QRadioButton::toggled, this, [this](bool on) {
        m_percentBox->setEnabled(on);
        refresh();
    });
    // Stepping through the percentages goes through the timer, so a run of clicks ends in one
    // search. While only identical sounds are wanted the number has no effect on percent(), and no
    // search is due.
    connect(m_percentBox, &QSpinBox::valueChanged, this, [this] {
        if (m_alsoNear->isChecked()) {
            scheduleRefresh();
        }
    });
    connect(m_stop, &QPushButton::clicked, this, &DuplicatesWindow::stopSearch);
    connect(m_merge, &QPushButton::clicked, this, &DuplicatesWindow::mergeIntoCurrent);
    connect(m_mergeAll, &QPushButton::clicked, this, &DuplicatesWindow::mergeAll);
    connect(m_check, &QPushButton::clicked, this, &DuplicatesWindow::checkOthers);
    // Only member rows carry a patch id. Activating a group's title therefore reveals nothing.
    connect(m_tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (item && item->data(nameColumn, kPatchIdRole).isValid()) {
            revealCurrent();
        }
    });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] {
        // The member last selected in a group is the one Merge All keeps.
        const DuplicatesSearch::Group* group = currentGroup();
        // The choice is kept under the id of the group's first member, not under the group's
        // index, which may change with the next search. On a title row currentPatch() is empty and
        // an earlier choice stays. fillTree() also passes through here when it makes a row current
        // again.
        if (const std::optional<PatchId> id = currentPatch(); group && id && !group->ids.isEmpty()) {
            m_chosen.insert(group->ids.constFirst(), *id);
        }
        updateButtons();
    });

    // Has to come before the first refresh(), since start() hands the worker whatever hashes are
    // set at that moment.
    m_search.useKeptHashes(KeptSoundHashes::of(library).shared());
    connect(&m_search, &DuplicatesSearch::progress, m_progress, &QProgressBar::setValue);
    connect(&m_search, &DuplicatesSearch::finished, this, &DuplicatesWindow::showGroups);
    // m_groups and the tree are left as they were, so the groups of the last finished search can
    // still be used after a stop. The search has already let go of its watcher when it emits this,
    // so updateButtons() finds nothing running.
    connect(&m_search, &DuplicatesSearch::stopped, this, [this] {
        m_status->setText(tr("Search stopped"));
        updateButtons();
    });

    // Any change of the patches may make or break a group; names, flags and dates show in the rows.
    for (auto signal : {&RavloLibrary::patchesChanged, &RavloLibrary::libraryReset}) {
        // The two signals share one signature, which lets a single loop connect them. Both go
        // through the timer, as does patchChanged below.
        connect(&library, signal, this, &DuplicatesWindow::scheduleRefresh);
    }
    connect(&library, &RavloLibrary::patchChanged, this, &DuplicatesWindow::scheduleRefresh);
    // The positions column follows the focused window's content.
    auto* contentConnections = new QObject(this);
    const auto followContent = [this, contentConnections] {
        contentConnections->disconnect();
        for (QObject* child : contentConnections->children()) {
            delete child;
        }
        if (RavloContent* content = m_focused.content()) {
            // The relay is the context of both connections, so deleting it when the focused
            // content changes cuts them. Without that, the content left behind would go on
            // refilling the tree. A change of positions cannot make or break a group, so the rows
            // are filled again without a search.
            auto* relay = new QObject(contentConnections);
            connect(content, &RavloContent::ravloContentPatchListChanged, relay, [this] { fillTree(); });
            connect(content, &RavloContent::slotChanged, relay, [this] { fillTree(); });
        }
        fillTree();
    };
    connect(&focused, &FocusedContent::contentChanged, this, followContent);
    // Called once by hand, because contentChanged reports only later changes and a content may
    // already be in focus.
    followContent();

    refresh();
}

// Destroying m_search cancels a running search without waiting for the worker. The watcher has no
// parent and deletes itself once the worker ends.
DuplicatesWindow::~DuplicatesWindow() = default;

// 0 stands for identical sounds only; otherwise the result is from 1 to 20, the range of the box.
int DuplicatesWindow::percent() const
{
    return m_alsoNear->isChecked() ? m_percentBox->value() : 0;
}

// Starts one search at most. From "identical only", setPercent(5) first sets the box, whose
// handler does nothing yet, and then checks the near button, whose handler searches at 5 percent.
// With the near button already checked, the box's handler only sets the timer, and refresh() stops
// it and searches at once. Zero or less goes back to identical sounds, and does nothing if they
// are chosen already.
void DuplicatesWindow::setPercent(int percent)
{
    if (percent <= 0) {
        m_exactOnly->setChecked(true);
        return;
    }
    m_percentBox->setValue(percent);
    if (m_alsoNear->isChecked()) {
        refresh();
    } else {
        m_alsoNear->setChecked(true);
    }
}

QString DuplicatesWindow::groupTitle(const DuplicatesSearch::Group& group)
{
    // A group holds two patches at least.
    return (group.kind == DuplicateGroup::Kind::exact ? tr("Identical sounds: %1 patches")
                                                      : tr("Near-duplicates: %1 patches"))
        .arg(group.ids.size());
}

// Starting a timer that is already running sets it back to its full delay. Changes at 0, 200 and
// 400 ms thus give one search, at 700 ms.
void DuplicatesWindow::scheduleRefresh()
{
    m_refreshTimer->start();
}

// Starts a search at once and returns; the groups arrive later through showGroups(), and until
// then the old ones stay in the tree. A search still running is dropped without a stopped()
// signal, so its end cannot overwrite the status set here.
void DuplicatesWindow::refresh()
{
    // This search already covers the changes the timer was waiting to pass on; left running, it
    // would start the same search again.
    m_refreshTimer->stop();
    m_status->setText(tr("Searching..."));
    m_progress->setValue(0);
    m_progress->setVisible(true);
    m_stop->setEnabled(true);
    m_search.start(m_library.patches(), percent());
    updateButtons();
}

void DuplicatesWindow::stopSearch()
{
    // Without this, a change still waiting on the timer would start a new search moments after the
    // stop.
    m_refreshTimer->stop();
    m_search.stop();
}

// Takes over the groups of a finished search, which replace the previous ones whole. Groups of 2
// and 3 members read as "2 groups, 5 patches". The signal at the end goes out once the rows stand
// in the tree, so a listener may read them.
void DuplicatesWindow::showGroups(const QList<DuplicatesSearch::Group>& groups)
{
    m_groups = groups;
    qsizetype patches = 0;
    for (const DuplicatesSearch::Group& g : groups) {
        patches += g.ids.size();
    }
    if (groups.isEmpty()) {
        m_status->setText(tr("No duplicates found"));
    } else {
        m_status->setText(groupsText(groups.size()) + tr(", %1 patches").arg(patches));
    }
    fillTree();
    emit groupsShown();
}

// Builds the rows anew from m_groups and the library as they are now, without searching. Whoever
// changes m_groups has to call this afterwards, because the rows hold indexes into that list.
void DuplicatesWindow::fillTree()
{
    // The row the player was on stays current when it is still shown.
    const std::optional<PatchId> wasCurrent = currentPatch();
    const QTreeWidgetItem* wasItem = m_tree->currentItem();
    // -1 matches no group, so with nothing current before, nothing is made current after.
    const int wasGroup = wasItem ? wasItem->data(nameColumn, kGroupRole).toInt() : -1;
    const RavloContent* content = m_focused.content();
    const QLocale locale;
    // Deletes the items, wasItem among them, so the id and the group index had to be read before.
    // The current item goes too, and the handler of currentItemChanged runs with none.
    m_tree->clear();
    QTreeWidgetItem* current = nullptr;
    for (qsizetype g = 0; g < m_groups.size(); ++g) {
        const DuplicatesSearch::Group& group = m_groups.at(g);
        auto* top = new QTreeWidgetItem(m_tree, {groupTitle(group)});
        // Titles and member rows both carry the index of their group in m_groups, so
        // currentGroup() works from either.
        top->setData(nameColumn, kGroupRole, int(g));
        // The title reads across the columns, which its members fill.
        top->setFirstColumnSpanned(true);
        QFont bold = top->font(nameColumn);
        bold.setBold(true);
        top->setFont(nameColumn, bold);
        // Only for a title row that was current: it has no patch id, so it is found again by its
        // index.
        if (!wasCurrent && g == wasGroup) {
            current = top;
        }
        for (qsizetype m = 0; m < group.ids.size(); ++m) {
            const PatchId id = group.ids.at(m);
            const std::optional<qsizetype> at = m_library.indexOf(id);
            // The groups date from the last finished search, and a member may have left the
            // library since. It gets no row.
            if (!at) {
                continue;
            }
            const RavloPatch& patch = m_library.patches().at(*at);
            auto* row = new QTreeWidgetItem(top);
            row->setText(nameColumn, patch.name);
            row->setData(nameColumn, kPatchIdRole, QVariant::fromValue<quint64>(id));
            // The id is stored a second time in the flags column, the one painted by the delegate
            // that was given this role. The window itself reads it from the name column.
            row->setData(flagsColumn, kPatchIdRole, QVariant::fromValue<quint64>(id));
            row->setData(nameColumn, kGroupRole, int(g));
            row->setText(dateColumn, locale.toString(patch.dateTime().toLocalTime(), QLocale::ShortFormat));
            if (content) {
                row->setText(positionsColumn, positionsText(content->containsPatch(patch)));
            }
            // The differences run parallel to the ids. The first member's cell stays empty, as do
            // those of groups of identical sounds.
            if (group.kind == DuplicateGroup::Kind::near && m > 0) {
                row->setText(differingColumn, QString::number(group.differences.at(m)));
                row->setTextAlignment(differingColumn, Qt::AlignRight | Qt::AlignVCenter);
            }
            if (wasCurrent && *wasCurrent == id) {
                current = row;
            }
        }
    }
    m_tree->expandAll();
    if (current) {
        m_tree->setCurrentItem(current);
    }
    updateButtons();
}

// The pointer leads into m_groups and holds only until that list changes; copy what is needed
// before changing it. The index is checked because rows can outlive their group for a moment, as
// when mergeAll() has emptied m_groups and the tree is not yet filled again.
const DuplicatesSearch::Group* DuplicatesWindow::currentGroup() const
{
    const QTreeWidgetItem* item = m_tree->currentItem();
    if (!item) {
        return nullptr;
    }
    const int g = item->data(nameColumn, kGroupRole).toInt();
    return g >= 0 && g < m_groups.size() ? &m_groups.at(g) : nullptr;
}

// Empty when nothing is current or when a group's title is; only member rows have an id.
std::optional<PatchId> DuplicatesWindow::currentPatch() const
{
    const QTreeWidgetItem* item = m_tree->currentItem();
    if (!item) {
        return std::nullopt;
    }
    const QVariant id = item->data(nameColumn, kPatchIdRole);
    if (!id.isValid()) {
        return std::nullopt;
    }
    return id.value<quint64>();
}

// Merging into one patch needs a member row, while checking the others also works from a title.
// The merge buttons do not wait for a running search: they act on the groups now shown.
void DuplicatesWindow::updateButtons()
{
    const bool searching = m_search.isRunning();
    m_progress->setVisible(searching);
    m_stop->setEnabled(searching);
    m_merge->setEnabled(currentPatch().has_value() && currentGroup() != nullptr);
    m_mergeAll->setEnabled(!m_groups.isEmpty());
    m_check->setEnabled(currentGroup() != nullptr);
}

void DuplicatesWindow::mergeIntoCurrent()
{
    const DuplicatesSearch::Group* group = currentGroup();
    const std::optional<PatchId> keep = currentPatch();
    if (!group || !keep) {
        return;
    }
    // A copy, since group points into m_groups, from which this group is removed below.
    const QList<PatchId> members = group->ids;
    const qsizetype before = m_library.count();
    // The merge runs inside record(), which makes it one step of the history under the given text.
    // Changes made outside it would not belong to that step.
    LibraryUndoStack::of(m_library, m_storage)
        .record(
            LibraryChangeKind::other, [&] { DuplicateMerge::apply(m_library, m_storage, members, *keep); },
            tr("Merge Duplicates"));
    // The group is gone at once; the search that the change started tells the rest.
    m_groups.removeAt(m_tree->currentItem()->data(nameColumn, kGroupRole).toInt());
    fillTree();
    const PatchLookup kept = m_library.getPatchFromId(*keep);
    // Counted from the library itself, so the message tells how many patches really went: 100
    // before and 98 after give 2.
    const qsizetype gone = before - m_library.count();
    // Both values go in with one arg() call, so a patch name that contains "%1" is shown as it is
    // and not taken for a placeholder.
    tell((gone == 1 ? tr("Merged %1 into “%2”. Undo brings it back.")
                    : tr("Merged %1 into “%2”. Undo brings them back."))
             .arg(patchesText(gone), kept.patch ? kept.patch->name : QString()));
}

// Merges the groups now shown in one step of the history. What is kept in each is the member last
// selected in it, or the first where none was.
void DuplicatesWindow::mergeAll()
{
    if (m_groups.isEmpty()) {
        return;
    }
    const QList<DuplicatesSearch::Group> groups = m_groups;
    const qsizetype before = m_library.count();
    qsizetype merged = 0;
    LibraryUndoStack::of(m_library, m_storage)
        .record(
            LibraryChangeKind::other,
            [&] {
                // Every group at once: one removal of the patches that go and one save.
                QList<DuplicateMerge::Group> merges;
                for (const DuplicatesSearch::Group& group : groups) {
                    if (group.ids.isEmpty()) {
                        continue;
                    }
                    const PatchId first = group.ids.constFirst();
                    // A choice may come from an earlier search, so it counts only while it is
                    // still a member. With 7 chosen in the group 4, 7, 9, patch 7 is kept; if a
                    // later search finds only 4 and 9, the choice no longer fits and 4 is kept.
                    const PatchId chosen = m_chosen.value(first, first);
                    merges.append({group.ids, group.ids.contains(chosen) ? chosen : first});
                }
                merged = DuplicateMerge::applyAll(m_library, m_storage, merges);
            },
            tr("Merge All Duplicates"));
    // Emptied before the tree is filled, or the merged groups would be listed again. The search
    // that follows the library's change brings any that remain.
    m_groups.clear();
    fillTree();
    updateButtons();
    // The number of groups is the one applyAll() returned, and the number of patches is the drop
    // in the library's count. Groups of 2 and 3 merged whole read as 2 groups, with 3 patches
    // gone.
    tell(tr("Merged %1 into their chosen patches: %2 went. Undo brings them back.")
             .arg(groupsText(merged), patchesText(before - m_library.count())));
}

// The macro only marks the text for translation, so its context has to be the same as the one
// passed to the look-up. The English wording is built here, with its own form for 1.
QString DuplicatesWindow::patchesText(qsizetype count)
{
    return CountText::translated(
        "DuplicatesWindow", QT_TRANSLATE_N_NOOP("DuplicatesWindow", "%n patch(es)"), count,
        count == 1 ? QStringLiteral("1 patch") : QStringLiteral("%1 patches").arg(count));
}

QString DuplicatesWindow::groupsText(qsizetype count)
{
    return CountText::translated(
        "DuplicatesWindow", QT_TRANSLATE_N_NOOP("DuplicatesWindow", "%n group(s)"), count,
        count == 1 ? QStringLiteral("1 group") : QStringLiteral("%1 groups").arg(count));
}

// The label here keeps the text only until the next search writes its own status.
void DuplicatesWindow::tell(const QString& text)
{
    m_status->setText(text);
    // The main window the merge was asked from hears it too.
    WindowFeedback::showStatus(qobject_cast<QMainWindow*>(m_focused.window()), text);
}

// The member left unchecked is the group's first, whichever row is current: in the group 4, 7, 9
// the checks go to 7 and 9, even with 9 selected.
void DuplicatesWindow::checkOthers()
{
    const DuplicatesSearch::Group* group = currentGroup();
    if (!group) {
        return;
    }
    MultiSelections checks;
    for (qsizetype m = 1; m < group->ids.size(); ++m) {
        checks.set(group->ids.at(m), true);
    }
    // The old checks go before multi-selection is switched on, so it does not come on with them;
    // the group's own are set last.
    m_library.setMultiSelections(MultiSelections{});
    m_library.setIsMultiSel(true);
    m_library.setMultiSelections(checks);
}

// The patch becomes the library's selection even when the focused window is no ContentView; only
// bringing it into view needs one. A patch that has left the library since the search is passed
// over.
void DuplicatesWindow::revealCurrent()
{
    const std::optional<PatchId> id = currentPatch();
    if (!id || !m_library.indexOf(*id)) {
        return;
    }
    m_library.setSelection(*id);
    if (auto* window = qobject_cast<ContentView*>(m_focused.window())) {
        window->mainView()->libraryPane()->revealSelection();
    }
}
