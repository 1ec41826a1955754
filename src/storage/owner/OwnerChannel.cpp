// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/owner/OwnerChannel.h"

#include "format/paths/NativeName.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QString kSocketPrefix = QStringLiteral("ravlo-library-");
constexpr int kDigestLength = 24;
constexpr int kNumberedFolders = 8;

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

// Whether a socket name fits after the folder: an address holds about a hundred bytes.
bool roomForSocket(const QString& folder)
{
    const qsizetype socketName = 1 + kSocketPrefix.size() + kDigestLength;
    return QFile::encodeName(folder).size() + socketName < qsizetype(sizeof(sockaddr_un::sun_path));
}

// An environment variable as the bytes it holds, or nothing when they are not valid UTF-8 (as
// text it would name another folder).
QString pathFromEnvironment(const char* name)
{
    const QByteArray bytes = qgetenv(name);
    if (bytes.isEmpty() || !NativeName::survivesDecoding(bytes)) {
        return {};
    }
    const QString path = QFile::decodeName(bytes);
    return QDir::isAbsolutePath(path) ? QDir::cleanPath(path) : QString();
}

// An existing name is used only when the check afterwards finds it private and ours.
void makePrivate(const QString& folder, bool withParent)
{
    if (withParent) {
        // The home's cache folder, made when it is missing as other programs make it.
        ::mkdir(QFile::encodeName(QFileInfo(folder).path()).constData(), 0700);
    }
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
}

QString digestOf(const QString& libraryDirectory)
{
    QString key = QFileInfo(libraryDirectory).canonicalFilePath();
    if (key.isEmpty()) {
        key = QDir::cleanPath(QFileInfo(libraryDirectory).absoluteFilePath());
    }
    // A digest keeps the name short and free of odd characters.
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QString::fromLatin1(digest.left(kDigestLength));
}

} // namespace

namespace OwnerChannel {

QStringList candidateFolders()
{
    QStringList folders;
    const QString home = pathFromEnvironment("HOME");
    if (!home.isEmpty() && home != QLatin1String("/")) {
        folders << home + QStringLiteral("/.cache/ravlo-run");
    }
    const QString temporary = pathFromEnvironment("TMPDIR");
    const QString base = (temporary.isEmpty() ? QStringLiteral("/tmp") : temporary) +
                         QStringLiteral("/ravlo-%1").arg(::geteuid());
    folders << base;
    for (int n = 1; n <= kNumberedFolders; ++n) {
        folders << base + QStringLiteral("-%1").arg(n);
    }
    return folders;
}

QString privateFolder(bool create)
{
    const QString runtime = pathFromEnvironment("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateDirectory(runtime) && roomForSocket(runtime)) {
        return runtime;
    }
    const QStringList folders = candidateFolders();
    for (const QString& folder : folders) {
        if (!roomForSocket(folder)) {
            continue;
        }
        if (create) {
            makePrivate(folder, folder.endsWith(QLatin1String("/.cache/ravlo-run")));
        }
        if (isPrivateDirectory(folder)) {
            return folder;
        }
    }
    return {};
}

QString socketPath(const QString& libraryDirectory, bool create)
{
    const QString name = kSocketPrefix + digestOf(libraryDirectory);
    if (create) {
        const QString folder = privateFolder(true);
        return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
    }
    // The owner may have had to pass over a folder that is private now (made later by another of
    // this user's programs): its socket is looked for in each one.
    QString first;
    const QString runtime = pathFromEnvironment("XDG_RUNTIME_DIR");
    const QStringList folders = (!runtime.isEmpty() && isPrivateDirectory(runtime) && roomForSocket(runtime))
                                    ? QStringList{runtime}
                                    : candidateFolders();
    for (const QString& folder : folders) {
        if (!roomForSocket(folder) || !isPrivateDirectory(folder)) {
            continue;
        }
        const QString path = folder + QLatin1Char('/') + name;
        if (QFileInfo(path).exists()) {
            return path;
        }
        if (first.isEmpty()) {
            first = path;
        }
    }
    return first;
}

} // namespace OwnerChannel
