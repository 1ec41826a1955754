// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/menu/DesktopFallback.h"

#include "ui/platform/FlagAlert.h"

#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>

#ifndef RAVLO_BUILD_GUIDE_PATH
#define RAVLO_BUILD_GUIDE_PATH ""
#endif

namespace DesktopFallback {

// Returns the configured address unchanged unless it names a local file that is missing; the build
// tree's copy takes over only when that copy exists itself.
QUrl guideUrl(const QUrl& configured)
{
    if (!configured.isLocalFile() || QFileInfo::exists(configured.toLocalFile())) {
        return configured;
    }
    const QString built = QStringLiteral(RAVLO_BUILD_GUIDE_PATH);
    if (built.isEmpty() || !QFileInfo::exists(built)) {
        return configured;
    }
    QUrl url = QUrl::fromLocalFile(built);
    // fromLocalFile() makes a URL from a path alone, so the fragment is carried over for a link to
    // a section of the guide.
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
    // open() returns at once, so callers get a live box that deletes itself when closed.
    box->open();
    return box;
}

} // namespace DesktopFallback
