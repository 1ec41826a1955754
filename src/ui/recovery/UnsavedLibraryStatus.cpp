// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/recovery/UnsavedLibraryStatus.h"

#include "storage/LibraryStorageManager.h"
#include "ui/reasons/StorageReasonText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

// Keeps a label in the window's status bar in step with whether the storage has unsaved changes.
// Each unsavedChanged signal runs update(), which makes the label at first need, fills in the
// present reason, and hides it once nothing is unsaved. The first update() is called directly, as
// a save may have failed before this object existed.
UnsavedLibraryStatus::UnsavedLibraryStatus(QMainWindow& window, LibraryStorageManager& storage)
    : QObject(&window), m_window(window), m_storage(storage)
{
    connect(&storage, &LibraryStorageManager::unsavedChanged, this, &UnsavedLibraryStatus::update);
    update();
}

QString UnsavedLibraryStatus::text(const QString& reason)
{
    return QCoreApplication::translate("UnsavedLibraryStatus", "Not saved: %1")
        .arg(StorageReasonText::shown(reason));
}

QLabel* UnsavedLibraryStatus::label() const
{
    // isVisibleTo() asks whether the label would show along with the window, so the answer is
    // right even while the window itself is hidden or not yet shown.
    return m_label && m_label->isVisibleTo(&m_window) ? m_label : nullptr;
}

void UnsavedLibraryStatus::update()
{
    // The label is hidden, not deleted, and used again at the next failure.
    if (!m_storage.unsaved()) {
        if (m_label) {
            m_label->hide();
        }
        return;
    }
    if (!m_label) {
        m_label = new QLabel(&m_window);
        m_label->setAccessibleName(QCoreApplication::translate("UnsavedLibraryStatus", "Library not saved"));
        // A permanent widget: the passing messages of the status bar never hide it.
        m_window.statusBar()->addPermanentWidget(m_label);
    }
    // Set at each update, as the reason can change while the changes stay unsaved, say from a full
    // disk to a missing permission.
    m_label->setText(text(m_storage.unsavedReason()));
    m_label->setToolTip(QCoreApplication::translate(
        "UnsavedLibraryStatus", "The library changes are kept in memory and saved as soon as it "
                                "works; the program tries again every few seconds."));
    // Needed for a label that an earlier successful save has hidden.
    m_label->show();
}
