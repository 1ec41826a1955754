// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/menu/DesktopFallback.h"

#include "storage/install/BuildTree.h"
#include "ui/platform/FlagAlert.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>

namespace DesktopFallback {

// Chooses the address for a help page and builds the message shown when nothing could open one.
// The first guideUrl() only adds the running program's folder and leaves the choice to the second;
// notice() is independent of both.
QUrl guideUrl(const QUrl& configured)
{
    return guideUrl(configured, QCoreApplication::applicationDirPath());
}

QUrl guideUrl(const QUrl& configured, const QString& programDir)
{
    if (!configured.isLocalFile() || QFileInfo::exists(configured.toLocalFile())) {
        return configured;
    }
    const QString built = BuildTree::entry(programDir, QStringLiteral("docs/html/index.html"));
    // Without a built guide the missing address is returned as it was, and the caller finds out
    // when opening it fails.
    if (built.isEmpty()) {
        return configured;
    }
    QUrl url = QUrl::fromLocalFile(built);
    // The place within the page is carried over: "guide.html#import" becomes the built index.html,
    // still at "import".
    url.setFragment(configured.fragment());
    return url;
}

QMessageBox* notice(QWidget* parent, const QString& text, const QString& details)
{
    auto* box =
        new QMessageBox(QMessageBox::Information, FlagAlert::kWindowTitle, text, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("desktopFallbackNotice"));
    box->setInformativeText(details);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    box->open();
    return box;
}

} // namespace DesktopFallback
