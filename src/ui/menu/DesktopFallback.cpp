// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/menu/DesktopFallback.h"

#include "ui/platform/FlagAlert.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>

namespace DesktopFallback {

namespace {

// Programs of the build tree lie two folders below its top (src/app, tests/ui); the top is the
// folder that holds CMakeCache.txt. An installed program finds none there.
QString builtGuide(const QString& programDir)
{
    QString dir = QDir::cleanPath(programDir);
    for (int up = 0; up < 3; ++up) {
        dir = QFileInfo(dir).path();
        if (QFileInfo::exists(dir + QStringLiteral("/CMakeCache.txt"))) {
            const QString guide = dir + QStringLiteral("/docs/html/index.html");
            return QFileInfo::exists(guide) ? guide : QString();
        }
    }
    return {};
}

} // namespace

QUrl guideUrl(const QUrl& configured)
{
    return guideUrl(configured, QCoreApplication::applicationDirPath());
}

QUrl guideUrl(const QUrl& configured, const QString& programDir)
{
    if (!configured.isLocalFile() || QFileInfo::exists(configured.toLocalFile())) {
        return configured;
    }
    const QString built = builtGuide(programDir);
    if (built.isEmpty()) {
        return configured;
    }
    QUrl url = QUrl::fromLocalFile(built);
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
