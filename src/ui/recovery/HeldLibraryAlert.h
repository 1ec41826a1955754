// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

class FlagAlert;
class LibraryStorageManager;
class RavloLibrary;
class QWidget;

// What the library pane shows while the library document cannot be read: the read alert's text,
// what is wrong and where the damaged bytes are kept in its details, and the ways back: restore the
// newest backup that is whole ("Restore the library from DATE (N patches)?"), or take the library
// up again from its patch files. Until one of them is chosen, nothing is saved over the document.
class HeldLibraryAlert : public QObject
{
    Q_OBJECT
public:
    static QString restoreText() { return QCoreApplication::translate("HeldLibraryAlert", "Restore"); }
    static QString usePatchFilesText()
    {
        return QCoreApplication::translate("HeldLibraryAlert", "Use the Patch Files");
    }
    static QString notNowText() { return QCoreApplication::translate("HeldLibraryAlert", "Not Now"); }

    HeldLibraryAlert(QWidget* pane, RavloLibrary& library, LibraryStorageManager& storage);

    FlagAlert* alert() const { return m_alert; }
    // The question of the details: the newest whole backup, or none.
    QString offer() const;

private:
    void restoreNewest();
    void usePatchFiles();

    QWidget* m_pane;
    RavloLibrary& m_library;
    LibraryStorageManager& m_storage;
    FlagAlert* m_alert = nullptr;
    // "Not Now" lets the alert go until the document is found unreadable again.
    bool m_dismissed = false;
};
