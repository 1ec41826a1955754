// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class QMainWindow;
class RavloContent;

// What a main window tells about its bank beyond the panes: the title names the bank of that
// window ("bank.prst — Ravlo Library Manager", "Untitled bank" for a new one), and the status bar
// confirms each import and export, which would otherwise end in silence.
class WindowFeedback : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMessageTimeout = 10000;

    WindowFeedback(QMainWindow& window, RavloContent& content);

    // The bank's file name, "Untitled bank" for one never imported or exported.
    static QString bankName(const QString& fileName);
    static QString title(const QString& fileName);
    // The same with Qt's "[*]" after the bank, shown while the bank has changes.
    static QString titleWithChangeMark(const QString& fileName);
    static QString importedText(const QString& path, qsizetype patches);
    static QString exportedText(const QString& path, qsizetype patches);
    // "1 patch", "99 patches".
    static QString patchCount(qsizetype patches);

    // Shows a confirmation in the status bar of the window.
    static void showStatus(QMainWindow* window, const QString& text);

private:
    void updateTitle();

    QMainWindow& m_window;
    RavloContent& m_content;
};
