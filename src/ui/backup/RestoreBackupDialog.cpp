// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/backup/RestoreBackupDialog.h"

#include "ui/layout/ScreenFit.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Lists the backups in a table, asks for confirmation and runs the restore callback for the
// current row. Rows and m_backups share the same order, and the row number is the only link from a
// selected item back to its backup. The outcome is kept in m_lastResult: success accepts the
// dialog, while a failure leaves it open with the reason below the list.
RestoreBackupDialog::RestoreBackupDialog(const QList<BackupInfo>& backups, Restore restore, QWidget* parent)
    : QDialog(parent), m_backups(backups), m_restore(std::move(restore))
{
    setWindowTitle(QStringLiteral("Restore from Backup"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        backups.isEmpty()
            ? QStringLiteral(
                  "There is no backup of the library yet. A backup is made before the first change "
                  "of every run, before an import and before deleting 10 or more patches.")
            : QStringLiteral("Choose the state to bring the library back to. The library as it is now is "
                             "backed up first, so a restore can be taken back."),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    m_list = new QTreeWidget(this);
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({QStringLiteral("Time"), QStringLiteral("Patches"), QStringLiteral("Size")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setAccessibleName(QStringLiteral("Backups"));
    for (const BackupInfo& b : backups) {
        // Items are appended in list order and the table must stay unsorted, or restoreCurrent()
        // would pick another backup than the one shown.
        auto* item = new QTreeWidgetItem(
            m_list, {timeText(b.time), QLocale().toString(b.patchCount), sizeText(b.bytes)});
        // The name, which identifies the backup to the restore callback, is shown only as a
        // tooltip on the time.
        item->setToolTip(0, b.name);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    layout->addWidget(m_list, 1);

    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->hide();
    layout->addWidget(m_status);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_restoreButton = buttons->addButton(QStringLiteral("Restore..."), QDialogButtonBox::AcceptRole);
    // Stays disabled until a row becomes current; with an empty list that does not happen.
    m_restoreButton->setEnabled(false);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The button has the accept role, but the box's accepted signal is not connected, so a click
    // does not close the dialog by itself. Only a successful restore does.
    connect(m_restoreButton, &QPushButton::clicked, this, &RestoreBackupDialog::restoreCurrent);
    // Activating a row (a double click or Enter, depending on the platform) takes the same path as
    // the button, confirmation included.
    connect(m_list, &QTreeWidget::itemActivated, this, [this] { restoreCurrent(); });
    connect(m_list, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { m_restoreButton->setEnabled(current != nullptr); });
    // Comes after the connections above, because selecting the first row is what enables the
    // Restore button.
    if (!backups.isEmpty()) {
        m_list->setCurrentItem(m_list->topLevelItem(0));
        m_list->setFocus();
    }
    // The dialog centres itself over its parent when shown; only its size must suit the screen.
    ScreenFit::resizeWithin(*this, QSize(520, 380));
}

// Converts to local time before formatting, so a time stored in UTC is shown as the user's clock
// had it. The month name follows the default locale.
QString RestoreBackupDialog::timeText(const QDateTime& time)
{
    return QLocale().toString(time.toLocalTime(), QStringLiteral("d MMM yyyy HH:mm:ss"));
}

// Uses units of 1024 with one decimal: 1536 bytes give 1.5 KiB, with the decimal sign of the
// locale.
QString RestoreBackupDialog::sizeText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeIecFormat);
}

// A confirm function that was set replaces the message box altogether; without one the user is
// asked in a modal box.
bool RestoreBackupDialog::askUser(const BackupInfo& backup)
{
    if (m_confirm) {
        return m_confirm(backup);
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("Restore from Backup"),
                    QStringLiteral("Restore the library as it was on %1?").arg(timeText(backup.time)),
                    QMessageBox::NoButton, this);
    box.setInformativeText(
        QStringLiteral("Its %1 patches replace the library's. The library as it is now is backed up first, "
                       "so you can take the restore back.")
            .arg(backup.patchCount));
    QPushButton* restore = box.addButton(QStringLiteral("Restore"), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    // Cancel is the default, so pressing Enter without reading does not replace the library.
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    // The Restore button is a custom one without a standard button value, so it is recognised by
    // its pointer. Dismissing the box with Escape counts as Cancel.
    return box.clickedButton() == restore;
}

void RestoreBackupDialog::restoreCurrent()
{
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    // With no current item the index is -1 and nothing happens. The button is disabled then, but
    // restoreCurrent() is public and can be called directly.
    if (row < 0 || row >= m_backups.size()) {
        return;
    }
    const BackupInfo backup = m_backups.at(row);
    if (!askUser(backup)) {
        return;
    }
    // Stored before accept(), because the caller reads lastResult() once exec() has returned.
    m_lastResult = m_restore(backup.name);
    if (m_lastResult.ok) {
        accept();
        return;
    }
    // The dialog stays open after a failure, so the user can read the reason and try another
    // backup.
    m_status->setText(QStringLiteral("The library could not be restored: %1. The library is as it was.")
                          .arg(m_lastResult.error));
    m_status->show();
}
