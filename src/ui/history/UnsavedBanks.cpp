// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/UnsavedBanks.h"

#include "ui/window/ContentView.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

// Asks what to do with changed banks and, when quitting, carries out the answer. confirmQuit()
// gathers the windows from changedWindows(), puts a single question through ask(), then exports or
// discards window by window. A false result means that quitting must stop.
UnsavedBanks::Answer UnsavedBanks::ask(QWidget* parent, int windows)
{
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("unsavedBankQuestion"));
    box.setIcon(QMessageBox::Warning);
    box.setText(kQuestion);
    if (windows > 1) {
        box.setInformativeText(QStringLiteral("%1 windows hold banks with changes.").arg(windows));
    }
    QPushButton* exportButton = box.addButton(QStringLiteral("Export"), QMessageBox::AcceptRole);
    QPushButton* discardButton = box.addButton(QStringLiteral("Discard"), QMessageBox::DestructiveRole);
    QPushButton* cancelButton = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(exportButton);
    box.setEscapeButton(cancelButton);
    box.exec();
    if (box.clickedButton() == exportButton) {
        return Answer::exportBank;
    }
    if (box.clickedButton() == discardButton) {
        return Answer::discard;
    }
    // Whatever is neither Export nor Discard counts as Cancel, so dismissing the box never drops a
    // change.
    return Answer::cancel;
}

QList<ContentView*> UnsavedBanks::changedWindows()
{
    QList<ContentView*> changed;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<ContentView*>(w);
        // A hidden window is passed over even if it is still marked as modified.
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
    switch (ask(QApplication::activeWindow(), int(changed.size()))) {
    case Answer::exportBank:
        for (ContentView* window : changed) {
            // Exports already made stay made: if the second of three windows fails, the first is
            // written, the third is not tried and quitting is called off.
            if (!window->exportBank()) {
                return false;
            }
        }
        return true;
    case Answer::discard:
        for (ContentView* window : changed) {
            window->discardChanges();
        }
        return true;
    case Answer::cancel:
        break;
    }
    return false;
}
