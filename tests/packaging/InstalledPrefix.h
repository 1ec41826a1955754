// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The tree that `cmake --install` put into the test prefix, and the names the desktop knows the
// application by. The install directories are the build's own GNUInstallDirs values.
namespace InstalledPrefix {

QString root();
// True for the build's own test prefix, which holds nothing but this project's install.
bool isPrivatePrefix();
QString bin(const QString& name);
QString data(const QString& relative);  // below the data root (share/)
QString guide(const QString& relative); // the user's guide's folder
QString man(const QString& relative);

QString appId();
QString mimeType();
QList<int> iconSizes();

QString desktopFile();
QString metainfoFile();
QString mimePackageFile();
QString guideFile();

QByteArray readAll(const QString& path);

struct ProcessResult
{
    bool finished = false; // started and ended by itself within the time allowed
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ProcessResult run(const QString& program, const QStringList& arguments,
                  const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                  int timeoutMs = 60000, const QString& workingDirectory = {});

} // namespace InstalledPrefix
