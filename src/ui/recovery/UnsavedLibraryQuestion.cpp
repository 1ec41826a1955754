// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/recovery/UnsavedLibraryQuestion.h"

#include "storage/LibraryStorageManager.h"
#include "ui/platform/FlagAlert.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

// Decides whether the program may quit with library changes still unsaved. It tries one more save,
// and only when that fails does it ask, giving the storage's reason.
bool UnsavedLibraryQuestion::confirmQuit(LibraryStorageManager& storage, QWidget* parent)
{
    if (storage.saveUnsavedNow()) {
        return true;
    }
    QMessageBox box(parent);
    box.setWindowTitle(FlagAlert::kWindowTitle);
    box.setIcon(QMessageBox::Warning);
    box.setText(question());
    box.setInformativeText(
        QCoreApplication::translate("UnsavedLibraryQuestion",
                                    "%1.\n\nThe changes are kept in memory while the program runs and "
                                    "saved as soon as it can. Quit now and lose them?")
            .arg(storage.unsavedReason()));
    QPushButton* keep = box.addButton(keepTrying(), QMessageBox::RejectRole);
    QPushButton* quit = box.addButton(quitAnyway(), QMessageBox::DestructiveRole);
    // Keep Trying is the default and the Escape button, so neither a hasty Enter nor closing the
    // box loses the changes.
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    // Only a click on the quit button itself allows quitting.
    return box.clickedButton() == quit;
}
