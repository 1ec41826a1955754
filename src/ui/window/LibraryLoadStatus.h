// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QProgressBar>

class LibraryStorageManager;
class QMainWindow;

// While the library's patch files are read in the background, the window's status bar says
// "Loading library..." beside a bar with the share read so far; once they are in, a short message
// tells how many patches the library holds (and how many could not be loaded).
class LibraryLoadStatus : public QObject
{
    Q_OBJECT
public:
    static QString loadingText();

    LibraryLoadStatus(QMainWindow& window, LibraryStorageManager& storage);

    bool isShown() const;
    QProgressBar* progressBar() const { return m_bar; }
    // "12,000 of 100,000 patch files": the figure the bar shows, as text.
    static QString progressText(qsizetype done, qsizetype total);
    static QString loadedText(qsizetype patches, qsizetype unreadable);

private:
    void update();
    void finished();

    QMainWindow& m_window;
    LibraryStorageManager& m_storage;
    QPointer<QLabel> m_label;
    QPointer<QProgressBar> m_bar;
    qsizetype m_total = 0; // the patches of the load in progress, or of the last one
};
