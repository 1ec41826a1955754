// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/WindowFeedback.h"

#include "content/RavloContent.h"
#include "ui/menu/RecentBanks.h"
#include "ui/platform/FlagAlert.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>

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
    updateTitle();
}

QString WindowFeedback::bankName(const QString& fileName)
{
    return fileName.isEmpty() ? QCoreApplication::translate("WindowFeedback", "Untitled bank")
                              : QFileInfo(fileName).fileName();
}

QString WindowFeedback::title(const QString& fileName)
{
    return QStringLiteral("%1 \u2014 %2").arg(bankName(fileName), FlagAlert::kWindowTitle);
}

QString WindowFeedback::patchCount(qsizetype patches)
{
    return patches == 1 ? QCoreApplication::translate("WindowFeedback", "1 patch")
                        : QCoreApplication::translate("WindowFeedback", "%1 patches").arg(patches);
}

QString WindowFeedback::importedText(const QString& path, qsizetype patches)
{
    return QCoreApplication::translate("WindowFeedback", "Imported %1 from %2")
        .arg(patchCount(patches), QFileInfo(path).fileName());
}

QString WindowFeedback::exportedText(const QString& path, qsizetype patches)
{
    return QCoreApplication::translate("WindowFeedback", "Exported %1 to %2")
        .arg(patchCount(patches), QFileInfo(path).fileName());
}

void WindowFeedback::showStatus(QMainWindow* window, const QString& text)
{
    if (window) {
        window->statusBar()->showMessage(text, kMessageTimeout);
    }
}

QString WindowFeedback::titleWithChangeMark(const QString& fileName)
{
    return QStringLiteral("%1[*] \u2014 %2").arg(bankName(fileName), FlagAlert::kWindowTitle);
}

void WindowFeedback::updateTitle()
{
    // "[*]" shows as "*" while the bank has changes not exported.
    m_window.setWindowTitle(titleWithChangeMark(m_content.fileName()));
    // The file's full path for the window manager and for a screen reader.
    m_window.setWindowFilePath(m_content.fileName());
}
