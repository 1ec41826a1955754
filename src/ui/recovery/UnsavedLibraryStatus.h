// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class LibraryStorageManager;
class QLabel;
class QMainWindow;

// "Not saved: No space left on device" in the window's status bar for as long as library changes
// could not be written, whatever else the status bar says meanwhile; gone once a save works.
class UnsavedLibraryStatus : public QObject
{
    Q_OBJECT
public:
    UnsavedLibraryStatus(QMainWindow& window, LibraryStorageManager& storage);

    static QString text(const QString& reason);
    // The label while it shows, else nullptr.
    QLabel* label() const;

private:
    void update();

    QMainWindow& m_window;
    LibraryStorageManager& m_storage;
    QLabel* m_label = nullptr;
};
