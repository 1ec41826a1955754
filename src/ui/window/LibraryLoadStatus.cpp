// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/LibraryLoadStatus.h"

#include "storage/LibraryStorageManager.h"
#include "storage/install/CountText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>

namespace {

// Progress bars hold an int: large libraries are shown in thousandths.
constexpr int kBarSteps = 1000;

} // namespace

// A child of the window, so it goes when the window does. The update() at the end catches a load
// that was already running when this window was made, whose first signal it has missed.
LibraryLoadStatus::LibraryLoadStatus(QMainWindow& window, LibraryStorageManager& storage)
    : QObject(&window), m_window(window), m_storage(storage)
{
    connect(&storage, &LibraryStorageManager::loadingChanged, this, &LibraryLoadStatus::update);
    connect(&storage, &LibraryStorageManager::loadProgressChanged, this, &LibraryLoadStatus::update);
    connect(&storage, &LibraryStorageManager::libraryLoaded, this, &LibraryLoadStatus::finished);
    update();
}

// Asks whether the label would show if the window did, so the answer holds for a window not yet on
// screen. A label taken out of the status bar is hidden and counts as not shown even before it is
// deleted.
bool LibraryLoadStatus::isShown() const
{
    return m_label && m_label->isVisibleTo(&m_window);
}

QString LibraryLoadStatus::loadingText()
{
    return QCoreApplication::translate("LibraryLoadStatus", "Loading library...");
}

QString LibraryLoadStatus::progressText(qsizetype done, qsizetype total)
{
    const QLocale locale;
    return QCoreApplication::translate("LibraryLoadStatus", "%1 of %2 patch files")
        .arg(locale.toString(done), locale.toString(total));
}

// The part about unreadable files is added only when there are some. For 1,200 patches and 3
// failures, the English wordings passed in are "Library loaded: 1,200 patches" and ", 3 could not
// be loaded".
QString LibraryLoadStatus::loadedText(qsizetype patches, qsizetype unreadable)
{
    const QLocale locale;
    QString text = CountText::translated(
        "LibraryLoadStatus", QT_TRANSLATE_N_NOOP("LibraryLoadStatus", "Library loaded: %Ln patch(es)"),
        patches,
        patches == 1 ? QStringLiteral("Library loaded: 1 patch")
                     : QStringLiteral("Library loaded: %1 patches").arg(locale.toString(patches)));
    if (unreadable > 0) {
        text += CountText::translated(
            "LibraryLoadStatus", QT_TRANSLATE_N_NOOP("LibraryLoadStatus", ", %Ln could not be loaded"),
            unreadable, QStringLiteral(", %1 could not be loaded").arg(locale.toString(unreadable)));
    }
    return text;
}

// Reads the state from the storage on each call instead of trusting the signal that came, so the
// signals may arrive in any order or more than once.
void LibraryLoadStatus::update()
{
    if (!m_storage.loading()) {
        if (m_label) {
            m_window.statusBar()->removeWidget(m_label);
            m_window.statusBar()->removeWidget(m_bar);
            m_label->deleteLater();
            m_bar->deleteLater();
        }
        return;
    }
    if (!m_label) {
        m_label = new QLabel(loadingText());
        m_label->setObjectName(QStringLiteral("libraryLoadingLabel"));
        m_bar = new QProgressBar;
        m_bar->setObjectName(QStringLiteral("libraryLoadingProgress"));
        m_bar->setRange(0, kBarSteps);
        m_bar->setMaximumWidth(220);
        m_bar->setTextVisible(true);
        m_bar->setAccessibleName(loadingText());
        m_window.statusBar()->addWidget(m_label);
        m_window.statusBar()->addWidget(m_bar);
    }
    const qsizetype total = m_storage.loadTotal();
    // Kept for finished(): once loading is over, update() returns before this line and the last
    // total stays.
    m_total = total;
    const qsizetype done = m_storage.loadDone();
    // Multiplied before dividing, since whole-number division would give 0 until the end: 12,000
    // of 100,000 gives 120 of 1000 steps, or 12%. A total of 0 shows an empty bar instead of
    // dividing by zero.
    m_bar->setValue(total > 0 ? static_cast<int>(done * kBarSteps / total) : 0);
    const QString figure = progressText(done, total);
    m_bar->setToolTip(figure);
    m_bar->setAccessibleDescription(figure);
}

void LibraryLoadStatus::finished()
{
    update();
    m_window.statusBar()->showMessage(loadedText(m_total, m_storage.unreadablePatches().size()), 10000);
}
