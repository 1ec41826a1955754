// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/UnsavedBanks.h"

#include "content/RavloContent.h"
#include "ui/window/ContentView.h"
#include "ui/window/WindowFeedback.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

// Finds the visible windows with unexported changes, asks one question about them and carries out
// the answer. confirmQuit drives this: it collects the windows, turns them into bank names for
// ask, then exports or discards window by window. Its result tells the caller whether quitting may
// continue.
QString UnsavedBanks::bankOf(const ContentView& window)
{
    return WindowFeedback::bankName(window.ravloContent().fileName());
}

QString UnsavedBanks::banksText(const QStringList& banks)
{
    QStringList quoted;
    for (const QString& bank : banks) {
        quoted << QCoreApplication::translate("UnsavedBanks", "“%1”").arg(bank);
    }
    if (quoted.size() == 1) {
        return QCoreApplication::translate("UnsavedBanks", "%1 has changes that were not exported.")
            .arg(quoted.constFirst());
    }
    // Two banks read: 2 banks have changes that were not exported: “a.prst”, “b.prst”.
    return QCoreApplication::translate("UnsavedBanks", "%1 banks have changes that were not exported: %2.")
        .arg(quoted.size())
        .arg(quoted.join(QStringLiteral(", ")));
}

UnsavedBanks::Answer UnsavedBanks::ask(QWidget* parent, const QStringList& banks)
{
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("unsavedBankQuestion"));
    box.setIcon(QMessageBox::Warning);
    box.setText(question());
    // An empty list would otherwise read as "0 banks", so the detail text is left out.
    if (!banks.isEmpty()) {
        box.setInformativeText(banksText(banks));
    }
    QPushButton* exportButton =
        box.addButton(QCoreApplication::translate("UnsavedBanks", "Export"), QMessageBox::AcceptRole);
    QPushButton* discardButton =
        box.addButton(QCoreApplication::translate("UnsavedBanks", "Discard"), QMessageBox::DestructiveRole);
    QPushButton* cancelButton =
        box.addButton(QCoreApplication::translate("UnsavedBanks", "Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(exportButton);
    box.setEscapeButton(cancelButton);
    box.exec();
    if (box.clickedButton() == exportButton) {
        return Answer::exportBank;
    }
    if (box.clickedButton() == discardButton) {
        return Answer::discard;
    }
    // Whatever is not one of the two buttons above counts as Cancel, so nothing is lost by closing
    // the box.
    return Answer::cancel;
}

QList<ContentView*> UnsavedBanks::changedWindows()
{
    QList<ContentView*> changed;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<ContentView*>(w);
        // Top-level widgets include dialogs, menus and hidden windows; the cast and the visibility
        // test leave those out.
        if (window && window->isVisible() && window->isWindowModified()) {
            changed << window;
        }
    }
    return changed;
}

bool UnsavedBanks::confirmQuit()
{
    const QList<ContentView*> changed = changedWindows();
    if (changed.isEmpty()) {
        return true;
    }
    QStringList banks;
    for (const ContentView* window : changed) {
        banks << bankOf(*window);
    }
    switch (ask(QApplication::activeWindow(), banks)) {
    case Answer::exportBank:
        // Banks exported before a failure stay exported; the failing window and those after it are
        // left alone, and quitting stops.
        for (ContentView* window : changed) {
            if (!window->exportBank()) {
                return false;
            }
        }
        return true;
    case Answer::discard:
        for (ContentView* window : changed) {
            // Discarding starts only after the answer, so Cancel leaves each window's changes in
            // place.
            window->discardChanges();
        }
        return true;
    case Answer::cancel:
        break;
    }
    return false;
}
