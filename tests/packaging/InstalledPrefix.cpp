// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InstalledPrefix.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace InstalledPrefix {

// Locates the files of an installed tree and runs its programs for the packaging tests. Each path
// is put together from the root, an install directory fixed at compile time and a relative name;
// the desktop, metainfo and MIME package files also take their names from the application id.
// Nothing is cached, so the environment is read again at each call, and no path is checked for
// existence.
QString root()
{
    // scripts/package-test points the same tests at the installed Debian package.
    return qEnvironmentVariable("RAVLO_INSTALLED_PREFIX", QStringLiteral(RAVLO_TEST_PREFIX));
}

bool isPrivatePrefix()
{
    return qEnvironmentVariableIsEmpty("RAVLO_INSTALLED_PREFIX");
}

QString bin(const QString& name)
{
    // QDir::filePath returns an absolute argument unchanged, so the root counts only while the
    // install directory is relative.
    return QDir(root()).filePath(QStringLiteral(RAVLO_INSTALL_BINDIR "/") + name);
}

QString data(const QString& relative)
{
    return QDir(root()).filePath(QStringLiteral(RAVLO_INSTALL_DATADIR "/") + relative);
}

QString guide(const QString& relative)
{
    return QDir(root()).filePath(QStringLiteral(RAVLO_INSTALL_GUIDEDIR "/") + relative);
}

QString man(const QString& relative)
{
    return QDir(root()).filePath(QStringLiteral(RAVLO_INSTALL_MANDIR "/") + relative);
}

QString appId()
{
    return QStringLiteral(RAVLO_APP_ID);
}

QString mimeType()
{
    return QStringLiteral(RAVLO_MIME_TYPE);
}

QList<int> iconSizes()
{
    QList<int> sizes;
    // Empty parts are skipped, so "16,32," gives 16 and 32 without a trailing 0.
    for (const QString& size : QStringLiteral(RAVLO_ICON_SIZES).split(u',', Qt::SkipEmptyParts)) {
        sizes.append(size.toInt());
    }
    return sizes;
}

QString desktopFile()
{
    return data(QStringLiteral("applications/") + appId() + QStringLiteral(".desktop"));
}

QString metainfoFile()
{
    return data(QStringLiteral("metainfo/") + appId() + QStringLiteral(".metainfo.xml"));
}

QString mimePackageFile()
{
    return data(QStringLiteral("mime/packages/") + appId() + QStringLiteral(".xml"));
}

QString guideFile()
{
    return guide(QStringLiteral("index.html"));
}

// An unreadable file and an empty one both give an empty array, so callers that care must check
// for that.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

ProcessResult run(const QString& program, const QStringList& arguments,
                  const QProcessEnvironment& environment, int timeoutMs, const QString& workingDirectory)
{
    ProcessResult result;
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!workingDirectory.isEmpty()) {
        process.setWorkingDirectory(workingDirectory);
    }
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        result.err = process.errorString().toUtf8();
        return result;
    }
    // End of file on standard input keeps a program that reads it from waiting until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Collects the killed process and its last output; finished stays false and exitCode -1.
        process.waitForFinished(5000);
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError() + "\n(killed after the time allowed)";
        return result;
    }
    // A crash also leaves finished false, so test it before trusting exitCode.
    result.finished = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

} // namespace InstalledPrefix
