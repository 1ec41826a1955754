// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sync/ChangesElsewhereDialog.h"

#include "library/RavloPatch.h"
#include "library/sync/LostValue.h"
#include "library/sync/SyncMembers.h"
#include "ui/backup/RestoreBackupDialog.h"
#include "ui/layout/ScreenFit.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Where an item's lost value is: the entry and the value's place in it.
constexpr int kEntryRole = Qt::UserRole;
// Index of the conflict within its entry's report. A merge's own row holds -1 here, which lostOf()
// turns down.
constexpr int kLostRole = Qt::UserRole + 1;

} // namespace

// Builds the whole tree once and keeps a copy of the entries. Rows carry no pointers, only a pair
// of indexes into m_entries, so that list must keep its content and order while the rows exist.
ChangesElsewhereDialog::ChangesElsewhereDialog(const QList<MergeLogEntry>& entries, TakeBack takeBack,
                                               QWidget* parent)
    : QDialog(parent), m_entries(entries), m_putBack(std::move(takeBack))
{
    setWindowTitle(tr("Changes Made Elsewhere"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        entries.isEmpty() ? tr("No change made elsewhere has come into this library on this machine yet.")
                          : tr("Changes made on other machines or by other programs that came into the "
                               "library, newest first. Where both sides changed the same value, the "
                               "change made last was kept; the value that lost is listed below its "
                               "merge and can be taken back."),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    m_list = new QTreeWidget(this);
    m_list->setColumnCount(6);
    m_list->setHeaderLabels(
        {tr("When"), tr("Patch"), tr("Field"), tr("Value kept"), tr("Value lost"), tr("Lost by")});
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setAccessibleName(tr("Changes made elsewhere"));
    m_list->setAccessibleDescription(tr("Each merge, with the values that lost below it"));
    // Rows follow the order of the list as given; nothing sorts them here, so the caller has to
    // pass the newest merge first.
    for (qsizetype e = 0; e < entries.size(); ++e) {
        const MergeLogEntry& entry = entries.at(e);
        auto* merge =
            new QTreeWidgetItem(m_list, {RestoreBackupDialog::timeText(entry.at), summaryOf(entry.report)});
        merge->setFirstColumnSpanned(false);
        merge->setData(whatColumn, kEntryRole, int(e));
        // Fails the range check in lostOf(), so choosing the merge itself leaves the Take Back
        // button off.
        merge->setData(whatColumn, kLostRole, -1);
        for (qsizetype i = 0; i < entry.report.conflicts.size(); ++i) {
            const LibraryMergeConflict& lost = entry.report.conflicts.at(i);
            // A delete that won comes in two shapes: a conflict of its own kind for patches, and a
            // collection conflict whose field is "deleted". Both show fixed texts in the value
            // columns instead of the stored values.
            const bool deleted = lost.kind == LibraryMergeConflict::Kind::changeDeleted ||
                                 (lost.kind == LibraryMergeConflict::Kind::collection &&
                                  lost.field == QLatin1String("deleted"));
            QString made;
            // An unset time leaves the first column blank. The RavloPatch serves only to turn the
            // stored date into the date and time that timeText() takes.
            if (SyncMembers::isSet(lost.losingTime)) {
                RavloPatch when;
                when.date = lost.losingTime;
                made = RestoreBackupDialog::timeText(when.dateTime());
            }
            const QString by = lost.loser == MergeSide::ours ? tr("this machine") : tr("elsewhere");
            auto* item =
                new QTreeWidgetItem(merge, {made.isEmpty() ? QString() : tr("made %1").arg(made),
                                            lost.kind == LibraryMergeConflict::Kind::collection
                                                ? tr("Collection %1").arg(lost.patchName)
                                                : lost.patchName,
                                            fieldText(lost), deleted ? tr("(deleted)") : lost.winningValue,
                                            deleted ? tr("its changes") : lost.losingValue, by});
            item->setData(whatColumn, kEntryRole, int(e));
            item->setData(whatColumn, kLostRole, int(i));
            // A screen reader reads the row as one sentence.
            const QString spoken =
                deleted ? tr("%1: changes made %2 went with a later delete").arg(item->text(patchColumn), by)
                        : tr("%1, %2: kept \"%3\", lost \"%4\" made %5")
                              .arg(item->text(patchColumn), item->text(fieldColumn), lost.winningValue,
                                   lost.losingValue, by);
            // The arg() calls above fill their markers in one pass, so a patch name or value that
            // itself contains "%1" is spoken as it stands.
            item->setData(whatColumn, Qt::AccessibleTextRole, spoken);
        }
        if (entry.lostLeftOut > 0) {
            // This row gets neither role, which is how lostOf() knows that there is no conflict
            // behind it.
            new QTreeWidgetItem(merge, {tr("and %1 more values not kept in the log").arg(entry.lostLeftOut)});
        }
        merge->setExpanded(true);
    }
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_list, 1);

    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_status);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_takeBackButton = buttons->addButton(tr("&Take Back Lost Value"), QDialogButtonBox::ActionRole);
    m_takeBackButton->setAccessibleName(tr("Take back the lost value"));
    m_takeBackButton->setEnabled(false);
    layout->addWidget(buttons);
    // Close has the reject role and so arrives as rejected(). The Take Back button has the action
    // role, which ends no dialog: it stays open and the status label can tell the outcome.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_takeBackButton, &QPushButton::clicked, this, &ChangesElsewhereDialog::takeBackCurrent);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &ChangesElsewhereDialog::currentChanged);
    if (!entries.isEmpty()) {
        // Comes after the connections, so currentChanged() runs for this first row too. It is a
        // merge row, so the button stays off until a lost value is chosen.
        m_list->setCurrentItem(m_list->topLevelItem(0));
        m_list->setFocus();
    }
    ScreenFit::resizeWithin(*this, QSize(820, 420));
}

// Finds the conflict behind a row through its two indexes; null for no row, a merge row or the
// "more values" row. The pointer leads into m_entries and is good only as long as that list is
// unchanged.
const LibraryMergeConflict* ChangesElsewhereDialog::lostOf(const QTreeWidgetItem* item) const
{
    if (!item) {
        return nullptr;
    }
    const QVariant entry = item->data(whatColumn, kEntryRole);
    const QVariant lost = item->data(whatColumn, kLostRole);
    // A role that was never set reads as 0 through toInt(). Without this test the "more values"
    // row would stand for conflict 0 of entry 0.
    if (!entry.isValid() || !lost.isValid()) {
        return nullptr;
    }
    const int e = entry.toInt();
    const int i = lost.toInt();
    // The entry index is tested first because the last test uses it to reach the report. A merge
    // row in entry 2 has e = 2 and i = -1 and stops at i < 0.
    if (e < 0 || e >= m_entries.size() || i < 0 || i >= m_entries.at(e).report.conflicts.size()) {
        return nullptr;
    }
    return &m_entries.at(e).report.conflicts.at(i);
}

// Keeps the button and the status text in step with the current row. Moving to another row also
// wipes what the last take-back told.
void ChangesElsewhereDialog::currentChanged()
{
    const LibraryMergeConflict* lost = lostOf(m_list->currentItem());
    m_takeBackButton->setEnabled(lost && LostValue::canTakeBack(*lost));
    if (lost && !LostValue::canTakeBack(*lost)) {
        m_status->setText(
            tr("This change went with a later delete; Library \u25b8 Restore from Backup... has the "
               "library as it was before."));
    } else {
        m_status->clear();
    }
}

// Public, so it can be called without the button: it repeats the test that enables the button. It
// also checks the callback, as calling an empty std::function throws.
void ChangesElsewhereDialog::takeBackCurrent()
{
    const LibraryMergeConflict* lost = lostOf(m_list->currentItem());
    if (!lost || !LostValue::canTakeBack(*lost) || !m_putBack) {
        return;
    }
    const QString told = m_putBack(*lost);
    m_status->setText(told.isEmpty()
                          ? tr("This value cannot be taken back: the patch is no longer in the library "
                               "or already holds it.")
                          : told);
}

// Joins the counts above zero in a fixed order: 1 added, 2 renamed and one conflict give "1 added,
// 2 renamed, lost values: 1". A report with nothing in it gives an empty text.
QString ChangesElsewhereDialog::summaryOf(const LibraryMergeReport& report)
{
    QStringList parts;
    const auto count = [&parts](qsizetype n, const QString& text) {
        if (n > 0) {
            parts << text.arg(n);
        }
    };
    count(report.added, tr("%1 added"));
    count(report.deleted, tr("%1 deleted"));
    count(report.renamed, tr("%1 renamed"));
    count(report.commented, tr("%1 commented"));
    count(report.changed, tr("%1 changed"));
    if (report.defaultPatchChanged) {
        parts << tr("new default patch");
    }
    // A new order is told only when nothing else came in. The test stands before the lost values
    // are added, so a merge that only reordered but had two conflicts still reads "new order, lost
    // values: 2".
    if (parts.isEmpty() && report.orderChanged) {
        parts << tr("new order");
    }
    if (!report.conflicts.isEmpty()) {
        parts << tr("lost values: %1").arg(report.conflicts.size());
    }
    return parts.join(QStringLiteral(", "));
}

QString ChangesElsewhereDialog::fieldText(const LibraryMergeConflict& lost)
{
    const QString& f = lost.field;
    // The kind decides before the field does: here the field is not looked at, and collection
    // fields have texts of their own.
    if (lost.kind == LibraryMergeConflict::Kind::changeDeleted) {
        return tr("deleted");
    }
    if (lost.kind == LibraryMergeConflict::Kind::collection) {
        if (f == QLatin1String("name")) {
            return tr("Name");
        }
        // Any collection field other than "name" and "deleted" ends up as "Renamed apart", so a
        // new collection field needs its own case above.
        return f == QLatin1String("deleted") ? tr("deleted") : tr("Renamed apart");
    }
    if (f == QLatin1String("name")) {
        return tr("Name");
    }
    if (f == QLatin1String("comment")) {
        return tr("Comment");
    }
    if (f == QLatin1String("defaultPatch")) {
        return tr("Default patch");
    }
    if (f == QLatin1String("date")) {
        return tr("Date");
    }
    // Fields without a text above are shown under their stored name, untranslated.
    return f;
}
