// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/recovery/KeptChangesQuestion.h"

#include "storage/recovery/KeptLibraryChanges.h"
#include "ui/platform/FlagAlert.h"
#include "ui/reasons/StorageReasonText.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

// Asks the user what to do with library changes kept from an earlier session, and hands the choice
// back as an Answer without touching the changes itself. ask() builds its message box from the
// texts here and from details(), which describes the kept record. Put Back and Not Now end the
// question at once, while Discard leads to a second box. Only a confirmation there returns
// Answer::discard; otherwise the first question is asked again.
QString KeptChangesQuestion::question()
{
    return QCoreApplication::translate("KeptChangesQuestion",
                                       "The library changes of the last session were not saved");
}

QString KeptChangesQuestion::putBackButton()
{
    return QCoreApplication::translate("KeptChangesQuestion", "Put Back");
}

QString KeptChangesQuestion::notNowButton()
{
    return QCoreApplication::translate("KeptChangesQuestion", "Not Now");
}

// The dots say that another question follows; the button that really discards, in the second box,
// has none.
QString KeptChangesQuestion::discardButton()
{
    return QCoreApplication::translate("KeptChangesQuestion", "Discard...");
}

QString KeptChangesQuestion::discardQuestion()
{
    return QCoreApplication::translate("KeptChangesQuestion", "Discard the kept library changes for good?");
}

QString KeptChangesQuestion::keepButton()
{
    return QCoreApplication::translate("KeptChangesQuestion", "Keep Them");
}

// Turns the kept record into the text under the question. The reason was recorded in the storage
// layer's English, so it passes through StorageReasonText, and the folder is written with the
// separators of the platform.
QString KeptChangesQuestion::details(const KeptLibraryChanges& kept)
{
    const KeptLibraryChanges::Counts counts = kept.counts();
    // Converted to local time, so that the user can match it with when the session ended. The
    // pattern is fixed, but the month name follows the default locale.
    const QString when =
        QLocale().toString(kept.written.toLocalTime(), QStringLiteral("d MMM yyyy HH:mm:ss"));
    return QCoreApplication::translate(
               "KeptChangesQuestion",
               "When the application ended on %1, it could not save its changes to the library in %2 (%3): "
               "patches added: %4, changed: %5, removed: %6. They were kept outside the library folder.\n\n"
               "Put them back into the library now? What was changed in it since, here or on another "
               "machine, stays.")
        .arg(when, QDir::toNativeSeparators(kept.library), StorageReasonText::shown(kept.reason))
        .arg(counts.added)
        .arg(counts.changed)
        .arg(counts.removed);
}

KeptChangesQuestion::Answer KeptChangesQuestion::ask(const KeptLibraryChanges& kept, QWidget* parent)
{
    // Each round makes new boxes, so no clicked button is carried over from the round before. The
    // loop is left only through a return.
    for (;;) {
        QMessageBox box(parent);
        box.setWindowTitle(FlagAlert::kWindowTitle);
        box.setIcon(QMessageBox::Question);
        box.setText(question());
        box.setInformativeText(details(kept));
        // The box owns its buttons; the pointers serve to compare with clickedButton() and are
        // good for this round only.
        QPushButton* putBack = box.addButton(putBackButton(), QMessageBox::AcceptRole);
        QPushButton* notNow = box.addButton(notNowButton(), QMessageBox::RejectRole);
        QPushButton* discard = box.addButton(discardButton(), QMessageBox::DestructiveRole);
        box.setDefaultButton(putBack);
        box.setEscapeButton(notNow);
        box.exec();
        if (box.clickedButton() == putBack) {
            return Answer::putBack;
        }
        // Whatever is not a click on Discard counts as Not Now, closing the box included, so the
        // changes are not lost by leaving the question.
        if (box.clickedButton() != discard) {
            return Answer::notNow;
        }
        QMessageBox sure(parent);
        sure.setWindowTitle(FlagAlert::kWindowTitle);
        sure.setIcon(QMessageBox::Warning);
        sure.setText(discardQuestion());
        sure.setInformativeText(QCoreApplication::translate(
            "KeptChangesQuestion",
            "The changes cannot be brought back afterwards. The library stays as it is on disk."));
        QPushButton* gone = sure.addButton(QCoreApplication::translate("KeptChangesQuestion", "Discard"),
                                           QMessageBox::DestructiveRole);
        QPushButton* keep = sure.addButton(keepButton(), QMessageBox::RejectRole);
        // Keep is both the default and the Escape button here, so a hasty Enter or Escape does not
        // discard anything.
        sure.setDefaultButton(keep);
        sure.setEscapeButton(keep);
        sure.exec();
        // With any other outcome the loop starts over, and the user can still choose Put Back or
        // Not Now.
        if (sure.clickedButton() == gone) {
            return Answer::discard;
        }
    }
}
