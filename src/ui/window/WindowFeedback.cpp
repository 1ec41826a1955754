// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/WindowFeedback.h"

#include "content/RavloContent.h"
#include "storage/install/CountText.h"
#include "ui/menu/RecentBanks.h"
#include "ui/platform/FlagAlert.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>

// Keeps a main window's title and status bar in step with its bank. The constructor connects to
// the content's signals: a changed file name leads to updateTitle, while an import or export shows
// a confirmation and adds the path to the recent banks. The object is a QObject child of the
// window, so Qt deletes it with the window. The text builders are static and work from their
// arguments alone, without an instance.
WindowFeedback::WindowFeedback(QMainWindow& window, RavloContent& content)
    : QObject(&window), m_window(window), m_content(content)
{
    connect(&content, &RavloContent::fileNameChanged, this, &WindowFeedback::updateTitle);
    connect(&content, &RavloContent::imported, this, [this](const QString& path, qsizetype patches) {
        showStatus(&m_window, importedText(path, patches));
        RecentBanks::instance().add(path);
    });
    connect(&content, &RavloContent::exported, this, [this](const QString& path, qsizetype patches) {
        showStatus(&m_window, exportedText(path, patches));
        RecentBanks::instance().add(path);
    });
    // A name set before the connections above gives no signal here, so the title is set once by
    // hand.
    updateTitle();
}

QString WindowFeedback::bankName(const QString& fileName)
{
    // "/banks/live.prst" gives "live.prst"; an empty name stands for a bank without a file.
    return fileName.isEmpty() ? QCoreApplication::translate("WindowFeedback", "Untitled bank")
                              : QFileInfo(fileName).fileName();
}

QString WindowFeedback::title(const QString& fileName)
{
    // Both values go into one arg() call, which fills the places in a single pass: a file named
    // "a%2.prst" keeps its "%2".
    return QStringLiteral("%1 \u2014 %2").arg(bankName(fileName), FlagAlert::kWindowTitle);
}

QString WindowFeedback::patchCount(qsizetype patches)
{
    // The English text passed last has its own singular: 1 gives "1 patch", 0 gives "0 patches".
    return CountText::translated(
        "WindowFeedback", QT_TRANSLATE_N_NOOP("WindowFeedback", "%n patch(es)"), patches,
        patches == 1 ? QStringLiteral("1 patch") : QStringLiteral("%1 patches").arg(patches));
}

QString WindowFeedback::importedText(const QString& path, qsizetype patches)
{
    // The count and its verb agree in the translations: one text with its plural forms.
    return CountText::translated(
        "WindowFeedback", QT_TRANSLATE_N_NOOP("WindowFeedback", "Imported %n patch(es) from %1"), patches,
        QStringLiteral("Imported %1 from %2").arg(patchCount(patches), QFileInfo(path).fileName()),
        {QFileInfo(path).fileName()});
}

QString WindowFeedback::exportedText(const QString& path, qsizetype patches)
{
    return CountText::translated(
        "WindowFeedback", QT_TRANSLATE_N_NOOP("WindowFeedback", "Exported %n patch(es) to %1"), patches,
        QStringLiteral("Exported %1 to %2").arg(patchCount(patches), QFileInfo(path).fileName()),
        {QFileInfo(path).fileName()});
}

void WindowFeedback::showStatus(QMainWindow* window, const QString& text)
{
    // A null window is skipped; QMainWindow::statusBar() creates the bar if there is none yet.
    if (window) {
        window->statusBar()->showMessage(text, kMessageTimeout);
    }
}

QString WindowFeedback::titleWithChangeMark(const QString& fileName)
{
    return QStringLiteral("%1[*] \u2014 %2").arg(bankName(fileName), FlagAlert::kWindowTitle);
}

// Setting the title explicitly matters: Qt makes one from the file path for a window that has none
// of its own.
void WindowFeedback::updateTitle()
{
    // "[*]" shows as "*" while the bank has changes not exported.
    m_window.setWindowTitle(titleWithChangeMark(m_content.fileName()));
    // The file's full path for the window manager and for a screen reader.
    m_window.setWindowFilePath(m_content.fileName());
}
