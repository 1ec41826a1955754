// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/backup/BackupStore.h"

#include "storage/backup/BackupFiles.h"
#include "storage/backup/StoredFileReader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Names, lists and reads back the files of a store that is laid out by hash: a hash starting with
// "ab" lives in the subfolder "ab" under its full name. list() goes by names alone and opens no
// stored file, while read() checks the length and the SHA-256 of what it gets. makeFolderFor()
// creates the two folder levels a writer needs first. The object keeps just the store's path, so
// each call looks at the disk anew.
QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// Lower case only, as toHex() writes it: a folder named "AB" is passed over.
bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// The names of one folder's entries that pass `wanted`; nothing when it cannot be read.
template <typename Wanted>
std::optional<QList<QByteArray>> namesIn(const QString& folder, int& error, Wanted wanted)
{
    DIR* dir = ::opendir(native(folder).constData());
    if (!dir) {
        error = errno;
        return std::nullopt;
    }
    QList<QByteArray> names;
    // readdir() returns null both at the end and on failure, and only errno tells them apart, so
    // it is cleared before each call.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (wanted(name)) {
            names.append(name);
        }
        errno = 0;
    }
    // Kept before closedir() can change errno.
    error = errno;
    ::closedir(dir);
    if (error != 0) {
        return std::nullopt;
    }
    return names;
}

} // namespace

BackupStore::BackupStore(const QString& backupsFolder)
    : m_folder(backupsFolder + QLatin1Char('/') + kFolderName)
{}

QString BackupStore::pathOf(const QByteArray& hash) const
{
    return m_folder + QLatin1Char('/') + QString::fromLatin1(hash.left(2)) + QLatin1Char('/') +
           QString::fromLatin1(hash);
}

bool BackupStore::isHash(const QByteArray& text)
{
    return text.size() == 64 && std::all_of(text.begin(), text.end(), isHexDigit);
}

QByteArray BackupStore::hashOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

std::optional<QSet<QByteArray>> BackupStore::list(QString& error) const
{
    QSet<QByteArray> hashes;
    // Tested first, since opendir() on a store not made yet would be reported as an error.
    if (!QFileInfo::exists(m_folder)) {
        return hashes;
    }
    int failed = 0;
    const auto prefixes = namesIn(m_folder, failed, [](const QByteArray& name) {
        return name.size() == 2 && isHexDigit(name[0]) && isHexDigit(name[1]);
    });
    if (!prefixes) {
        error = BackupFiles::failure(QStringLiteral("cannot read the folder"), m_folder, failed);
        return std::nullopt;
    }
    for (const QByteArray& prefix : *prefixes) {
        const QString sub = m_folder + QLatin1Char('/') + QString::fromLatin1(prefix);
        // A hash lying in another prefix's folder is left out, because pathOf() would not look for
        // it there: "cd..." inside "ab" does not count as stored.
        const auto names = namesIn(
            sub, failed, [&](const QByteArray& name) { return isHash(name) && name.startsWith(prefix); });
        if (!names) {
            // A folder of ours replaced by a file: it holds nothing of the store.
            if (failed == ENOTDIR) {
                continue;
            }
            error = BackupFiles::failure(QStringLiteral("cannot read the folder"), sub, failed);
            return std::nullopt;
        }
        for (const QByteArray& name : *names) {
            hashes.insert(name);
        }
    }
    return hashes;
}

BackupStore::ReadBack BackupStore::read(const QByteArray& hash, qint64 size) const
{
    ReadBack back;
    // Checked before the hash becomes part of a path, so text with slashes or dots never reaches
    // pathOf() from here.
    if (!isHash(hash)) {
        back.problem = QStringLiteral("is not named by a hash");
        return back;
    }
    StoredFileReader::Result file = StoredFileReader::read(pathOf(hash), std::min(size, kLargestFile));
    if (!file.bytes) {
        back.problem = file.problem;
        return back;
    }
    // The length is compared first, so bytes of the wrong length are refused without being hashed.
    if (file.bytes->size() != size || hashOf(*file.bytes) != hash) {
        back.problem = QStringLiteral("has been changed");
        return back;
    }
    back.bytes = std::move(file.bytes);
    return back;
}

namespace {

bool ensureFolder(const QString& folder, QString& error)
{
    struct stat st;
    // lstat() looks at a link itself, so a link to a folder is refused too. When lstat() fails for
    // whatever reason, makeDirectory() is tried and reports the error.
    if (::lstat(native(folder).constData(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) {
            error = QStringLiteral("%1 is not a folder").arg(folder);
            return false;
        }
        return true;
    }
    return BackupFiles::makeDirectory(folder, error);
}

} // namespace

bool BackupStore::makeFolderFor(const QByteArray& hash, QString& error) const
{
    // The outer folder comes first, as the subfolder cannot be made without it.
    return ensureFolder(m_folder, error) &&
           ensureFolder(m_folder + QLatin1Char('/') + QString::fromLatin1(hash.left(2)), error);
}
