// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu/AboutBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QUrl>

namespace AboutBox {

// Composes the About text as HTML and shows it in a message box. open() hands text() the
// application's version and the library folder, and text() escapes both before they enter the
// markup. The box does not block: open() returns at once, with a pointer that is valid only until
// the box is closed.
QString text(const QString& version, const QString& libraryFolder)
{
    const QString shown = QDir::toNativeSeparators(libraryFolder).toHtmlEscaped();
    const QString link = QUrl::fromLocalFile(libraryFolder).toString(QUrl::FullyEncoded).toHtmlEscaped();
    // One arg() call fills both markers in a single pass, so percent signs in the encoded link are
    // not taken for place markers.
    const QString anchor = QStringLiteral("<a href=\"%1\">%2</a>").arg(link, shown);
    return QStringLiteral("<h3>Ravlo Library Manager %1</h3><p>").arg(version.toHtmlEscaped()) +
           QCoreApplication::translate(
               "AboutBox", "A librarian for the Ravlo guitar multi-effects device: its .prst bank "
                           "files, a library of the patches you keep, and new banks made from them.") +
           QStringLiteral("</p><p>") +
           QCoreApplication::translate("AboutBox",
                                       "Copyright \u00a9 2026 Ravlo Library Manager developers.") +
           QStringLiteral("<br>") +
           QCoreApplication::translate("AboutBox",
                                       "Free software under the GNU General Public License, version 3 or (at "
                                       "your option) any later version. It comes with no warranty.") +
           QStringLiteral("</p><p>") +
           QCoreApplication::translate("AboutBox", "Your library: %1").arg(anchor) + QStringLiteral("</p>");
}

QMessageBox* open(QWidget* parent, const QString& libraryFolder)
{
    auto* box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("aboutBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(title());
    box->setTextFormat(Qt::RichText);
    box->setText(text(QCoreApplication::applicationVersion(), libraryFolder));
    // Makes the folder link clickable and the text selectable.
    box->setTextInteractionFlags(Qt::TextBrowserInteraction);
    box->setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    box->setStandardButtons(QMessageBox::Close);
    box->setEscapeButton(QMessageBox::Close);
    box->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    box->open();
    return box;
}

} // namespace AboutBox
