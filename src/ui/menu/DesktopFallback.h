// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

class QMessageBox;
class QWidget;

// What the Help pages and "Show library folder" do when the desktop has no browser or file
// manager to hand them to: say so in a window, with the address or folder to copy, instead of a
// line on standard error nobody sees.
namespace DesktopFallback {

// The guide's address: a local guide that is not installed is replaced by the one rendered in the
// build tree, when the program (in programDir) runs from one. The build tree is found from the
// program's own place at run time, so no folder of the build is compiled into the program.
QUrl guideUrl(const QUrl& configured);
QUrl guideUrl(const QUrl& configured, const QString& programDir);
// A non-blocking message over the window, its details selectable; deleted when closed.
QMessageBox* notice(QWidget* parent, const QString& text, const QString& details);

} // namespace DesktopFallback
