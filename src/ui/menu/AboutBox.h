// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

class QMessageBox;
class QWidget;

// Help ▸ About: the program's name and version, its copyright and licence, and where the library
// lives on this machine (the folder a user looks for to back it up or to move it).
namespace AboutBox {

inline QString title()
{
    return QCoreApplication::translate("AboutBox", "About Ravlo Library Manager");
}

// The box's text, rich text with the folder as a link.
QString text(const QString& version, const QString& libraryFolder);
// Opens the box, window-modal to `parent`; it deletes itself when closed.
QMessageBox* open(QWidget* parent, const QString& libraryFolder);

} // namespace AboutBox
