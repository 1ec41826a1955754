// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/backup/RestoreBackupDialog.h"

#include "storage/SerialWorker.h"
#include "storage/install/CountText.h"
#include "ui/backup/BackupReasonText.h"
#include "ui/layout/ScreenFit.h"
#include "ui/reasons/StorageReasonText.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

// Lists backups, checks them one after another on a worker thread and restores the chosen one
// through a callback. A row number means the same backup in the list, in m_backups and in
// m_problems, so the three must keep the same order. checkNext() posts a check, onChecked() takes
// its verdict on the dialog's thread and starts the next, and stopChecking() ends this chain. It
// has to run before a restore and before the dialog is destroyed.
RestoreBackupDialog::RestoreBackupDialog(const QList<BackupInfo>& backups, Restore restore, QWidget* parent)
    : QDialog(parent), m_backups(backups), m_restore(std::move(restore))
{
    setWindowTitle(tr("Restore from Backup"));
    auto* layout = new QVBoxLayout(this);
    auto* intro =
        new QLabel(backups.isEmpty()
                       ? tr("There is no backup of the library yet. A backup is made before the first change "
                            "of every run, before an import, before deleting 10 or more patches and at quit "
                            "when the library changed.")
                       : tr("Choose the state to bring the library back to. The library as it is now is "
                            "backed up first, so a restore can be taken back."),
                   this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    m_list = new QTreeWidget(this);
    m_list->setColumnCount(5);
    m_list->setHeaderLabels({tr("Time"), tr("Reason"), tr("Patches"), tr("Size"), tr("State")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setAccessibleName(tr("Backups"));
    for (const BackupInfo& b : backups) {
        QString patches = QLocale().toString(b.patchCount);
        if (b.missingCount > 0) {
            patches += tr(" (%1 missing)").arg(QLocale().toString(b.missingCount));
        }
        auto* item = new QTreeWidgetItem(
            m_list,
            {timeText(b.time), b.reason.isEmpty() ? tr("not recorded") : BackupReasonText::shown(b.reason),
             patches, sizeText(b.bytes), QString()});
        item->setToolTip(timeColumn, b.name);
        item->setTextAlignment(patchesColumn, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(sizeColumn, Qt::AlignRight | Qt::AlignVCenter);
        // A problem already known from the listing is a verdict, so that backup is not checked
        // again. The others start with no value, which is how checkNext() finds the rows still to
        // do.
        m_problems.append(b.problem.isEmpty() ? std::optional<QString>() : std::optional<QString>(b.problem));
    }
    m_list->header()->setSectionResizeMode(timeColumn, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(reasonColumn, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(patchesColumn, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(sizeColumn, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(stateColumn, QHeaderView::ResizeToContents);
    for (int row = 0; row < m_problems.size(); ++row) {
        showRow(row);
    }
    layout->addWidget(m_list, 1);

    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->hide();
    layout->addWidget(m_status);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_restoreButton = buttons->addButton(tr("Restore..."), QDialogButtonBox::AcceptRole);
    m_restoreButton->setEnabled(false);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_restoreButton, &QPushButton::clicked, this, &RestoreBackupDialog::restoreCurrent);
    // Activating a row does not go through the button, so a disabled button does not stop it;
    // restoreCurrent() therefore tests for damage itself.
    connect(m_list, &QTreeWidget::itemActivated, this, [this] { restoreCurrent(); });
    // A backup without a verdict yet counts as not damaged, so it can be chosen while its check is
    // pending. With no current item the row is -1, problemOf() gives nothing and the button is
    // disabled.
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        const int row = m_list->indexOfTopLevelItem(current);
        const std::optional<QString> problem = problemOf(row);
        const bool damaged = problem && !problem->isEmpty();
        m_restoreButton->setEnabled(current != nullptr && !damaged);
        m_status->setVisible(damaged);
        if (damaged) {
            m_status->setText(tr("This backup is damaged and cannot be restored: %1.").arg(*problem));
        }
    });
    if (!backups.isEmpty()) {
        // Set after the connection above, so that the handler runs for the first row and enables
        // the button.
        m_list->setCurrentItem(m_list->topLevelItem(0));
        m_list->setFocus();
    }
    // The dialog centres itself over its parent when shown; only its size must suit the screen.
    ScreenFit::resizeWithin(*this, QSize(680, 380));
}

// The wait must come before the members go: a running check still writes m_checked under
// m_checkedMutex, and both are destroyed before m_checker.
RestoreBackupDialog::~RestoreBackupDialog()
{
    stopChecking();
}

void RestoreBackupDialog::setCheck(Check check)
{
    // A check still running belongs to the old callback and is finished first. The flag is cleared
    // only afterwards, because stopChecking() sets it.
    stopChecking();
    m_checksStopped = false;
    m_check = std::move(check);
    for (int row = 0; row < m_problems.size(); ++row) {
        showRow(row);
    }
    // Put off to the event loop, so setCheck() returns at once and the first check starts when
    // events are handled. Verdicts already there are kept.
    QTimer::singleShot(0, this, &RestoreBackupDialog::checkNext);
}

std::optional<QString> RestoreBackupDialog::problemOf(int row) const
{
    if (row < 0 || row >= m_problems.size()) {
        return std::nullopt;
    }
    return m_problems.at(row);
}

void RestoreBackupDialog::showRow(int row)
{
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    const std::optional<QString>& problem = m_problems.at(row);
    // No value means not checked yet, an empty string whole, and any other text what is wrong.
    // Without a check function the state column of an unchecked row stays blank.
    if (!problem) {
        item->setText(stateColumn, m_check ? tr("Checking...") : QString());
        return;
    }
    const bool damaged = !problem->isEmpty();
    item->setText(stateColumn, damaged ? tr("Damaged") : tr("Whole"));
    item->setToolTip(stateColumn, damaged ? *problem : tr("Every file of this backup was read and is whole"));
    if (damaged) {
        item->setForeground(stateColumn, palette().brush(QPalette::Disabled, QPalette::Text));
        for (int column = 0; column < m_list->columnCount(); ++column) {
            QFont font = item->font(column);
            font.setItalic(true);
            item->setFont(column, font);
        }
        item->setData(stateColumn, Qt::AccessibleTextRole, tr("Damaged: %1").arg(*problem));
    }
    // The current item has not changed, but its verdict has. Emitting the signal by hand runs the
    // selection handler again, so a backup found damaged while chosen disables the button and
    // shows its reason.
    if (item == m_list->currentItem()) {
        emit m_list->currentItemChanged(item, item);
    }
}

// Takes the first row without a verdict and returns after posting it, so at most one check runs at
// a time. When every row has a verdict it does nothing and the chain ends.
void RestoreBackupDialog::checkNext()
{
    if (!m_check || m_checksStopped || checking()) {
        return;
    }
    for (int row = 0; row < m_problems.size(); ++row) {
        if (!m_problems.at(row)) {
            if (!m_checker) {
                m_checker = std::make_unique<SerialWorker>();
            }
            // Set before posting, so checking() is true from here on and a second call cannot post
            // another check.
            m_checkingRow = row;
            // A first check of a large backup reads every stored file: seconds the window must not
            // stand still for. The worker has its own copy of the check and hands back only the
            // verdict, under the mutex; the dialog waits for it before it goes.
            m_checker->post([this, check = m_check, name = m_backups.at(row).name] {
                QString verdict = check(name);
                {
                    std::lock_guard lock(m_checkedMutex);
                    m_checked = std::move(verdict);
                }
                // Queued, because this runs on the worker: onChecked() touches widgets and
                // m_problems, which belong to the dialog's thread.
                QMetaObject::invokeMethod(this, &RestoreBackupDialog::onChecked, Qt::QueuedConnection);
            });
            return;
        }
    }
}

// May run twice for one check: directly from stopChecking() and again from the queued call. The
// exchange empties m_checked, so the later call finds no verdict and returns.
void RestoreBackupDialog::onChecked()
{
    std::optional<QString> verdict;
    {
        std::lock_guard lock(m_checkedMutex);
        verdict = std::exchange(m_checked, std::nullopt);
    }
    const int row = m_checkingRow;
    if (!verdict || row < 0 || row >= m_problems.size()) {
        return;
    }
    // Reset before checkNext(), which would otherwise see a check still running and stop the
    // chain.
    m_checkingRow = -1;
    m_problems[row] = std::move(verdict);
    showRow(row);
    checkNext();
}

bool RestoreBackupDialog::checking() const
{
    return m_checkingRow >= 0;
}

void RestoreBackupDialog::stopChecking()
{
    // Set first, so that the onChecked() call below stores its verdict without starting the next
    // check.
    m_checksStopped = true;
    if (!m_checker || !checking()) {
        return;
    }
    // Blocks the dialog's thread until the worker is done. The queued onChecked() cannot arrive
    // meanwhile, hence the direct call after it.
    m_checker->waitIdle();
    // Its result is used after all: the check was made whole.
    onChecked();
}

void RestoreBackupDialog::checkAll()
{
    if (!m_check) {
        return;
    }
    // Leaves m_checksStopped set, so the worker starts no check beside this loop, even if the
    // timer of setCheck() fires later.
    stopChecking();
    for (int row = 0; row < m_problems.size(); ++row) {
        if (!m_problems.at(row)) {
            m_problems[row] = m_check(m_backups.at(row).name);
            showRow(row);
        }
    }
}

QString RestoreBackupDialog::timeText(const QDateTime& time)
{
    return QLocale().toString(time.toLocalTime(), QStringLiteral("d MMM yyyy HH:mm:ss"));
}

QString RestoreBackupDialog::sizeText(qint64 bytes)
{
    // One decimal in units of 1024: 1572864 bytes are shown as 1.5 MiB.
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeIecFormat);
}

bool RestoreBackupDialog::askUser(const BackupInfo& backup)
{
    // A confirm function that has been set replaces the message box altogether.
    if (m_confirm) {
        return m_confirm(backup);
    }
    QMessageBox box(QMessageBox::Question, tr("Restore from Backup"),
                    tr("Restore the library as it was on %1?").arg(timeText(backup.time)),
                    QMessageBox::NoButton, this);
    box.setInformativeText(CountText::translated(
        "RestoreBackupDialog",
        QT_TRANSLATE_N_NOOP("RestoreBackupDialog",
                            "Its %n patch(es) replace the library's. The library as it is "
                            "now is backed up first, so you can take the restore back."),
        backup.patchCount,
        QStringLiteral("Its %1 patches replace the library's. The library as it is now is backed up first, "
                       "so you can take the restore back.")
            .arg(backup.patchCount)));
    QPushButton* restore = box.addButton(tr("Restore"), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    // Cancel is the default, so pressing Enter does not replace the library by accident. Only a
    // click on the added button gives true.
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == restore;
}

void RestoreBackupDialog::restoreCurrent()
{
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    if (row < 0 || row >= m_backups.size()) {
        return;
    }
    const BackupInfo backup = m_backups.at(row);
    if (const std::optional<QString> problem = problemOf(row); problem && !problem->isEmpty()) {
        return;
    }
    if (!askUser(backup)) {
        return;
    }
    // The restore rewrites the backups (the library as it is now is backed up first, old ones
    // rotated): no check reads them meanwhile.
    stopChecking();
    // Runs on the dialog's thread and blocks it until the restore is over.
    m_lastResult = m_restore(backup.name);
    if (m_lastResult.ok) {
        accept();
        return;
    }
    m_status->setText(tr("The library could not be restored: %1. The library is as it was.")
                          .arg(StorageReasonText::shown(m_lastResult.error)));
    m_status->show();
    // After a failure the dialog stays open, so the checks that were stopped go on with the first
    // row lacking a verdict. After a success they stay stopped, as the dialog closes.
    m_checksStopped = false;
    checkNext();
}
