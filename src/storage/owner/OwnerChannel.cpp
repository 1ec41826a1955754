// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/owner/OwnerChannel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A directory (not a link to one) that belongs to this user and that nobody else may enter.
bool isPrivateDirectory(const QString& path)
{
    struct stat status
    {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return false;
    }
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & 077) == 0;
}

} // namespace

namespace OwnerChannel {

QString privateFolder(bool create)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && isPrivateDirectory(runtime)) {
        return QDir::cleanPath(runtime);
    }
    const QString folder = QDir::tempPath() + QStringLiteral("/ravlo-%1").arg(::geteuid());
    if (create) {
        // An existing name is used only when the check below finds it private and ours.
        ::mkdir(QFile::encodeName(folder).constData(), 0700);
    }
    return isPrivateDirectory(folder) ? folder : QString();
}

QString socketPath(const QString& libraryDirectory, bool create)
{
    const QString folder = privateFolder(create);
    if (folder.isEmpty()) {
        return {};
    }
    QString key = QFileInfo(libraryDirectory).canonicalFilePath();
    if (key.isEmpty()) {
        key = QDir::cleanPath(QFileInfo(libraryDirectory).absoluteFilePath());
    }
    // A digest keeps the name short (a socket path has about 100 bytes) and free of odd characters.
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
    return folder + QStringLiteral("/ravlo-library-") + QString::fromLatin1(digest.left(24));
}

} // namespace OwnerChannel
