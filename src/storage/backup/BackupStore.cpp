// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/backup/BackupStore.h"

#include "storage/backup/BackupFiles.h"
#include "storage/backup/StoredFileReader.h"
#include "storage/durable/CheckedWrites.h"
#include "storage/durable/DirectoryHandle.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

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
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (wanted(name)) {
            names.append(name);
        }
        errno = 0;
    }
    error = errno;
    ::closedir(dir);
    if (error != 0) {
        return std::nullopt;
    }
    return names;
}

QByteArray movingName()
{
    static std::atomic<unsigned long long> counter{0};
    return QByteArray(CheckedWrites::kTemporaryPrefix) + "moving-" + QByteArray::number(qint64(::getpid())) +
           '-' + QByteArray::number(counter.fetch_add(1) + 1) + CheckedWrites::kTemporarySuffix;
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
    if (!isHash(hash)) {
        back.problem = QStringLiteral("is not named by a hash");
        return back;
    }
    StoredFileReader::Result file = StoredFileReader::read(pathOf(hash), std::min(size, kLargestFile));
    if (!file.bytes) {
        back.problem = file.problem;
        return back;
    }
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
    return ensureFolder(m_folder, error) &&
           ensureFolder(m_folder + QLatin1Char('/') + QString::fromLatin1(hash.left(2)), error);
}

std::optional<BackupStore::Stored> BackupStore::moveIn(const QString& path, QString& error) const
{
    const QByteArray source = native(path);
    struct stat st;
    if (::lstat(source.constData(), &st) != 0) {
        error = BackupFiles::failure(QStringLiteral("cannot examine"), path, errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        error = QStringLiteral("%1 is not a regular file").arg(path);
        return std::nullopt;
    }
    if (!ensureFolder(m_folder, error)) {
        return std::nullopt;
    }
    // Out of the library first: nobody changes the file by its name while it is hashed.
    const QString moving = m_folder + QLatin1Char('/') + QString::fromLatin1(movingName());
    if (::rename(source.constData(), native(moving).constData()) != 0) {
        error = BackupFiles::failure(QStringLiteral("cannot move into the backups"), path, errno);
        return std::nullopt;
    }
    const auto putBack = [&] { ::rename(native(moving).constData(), source.constData()); };
    StoredFileReader::Result file = StoredFileReader::read(moving, kLargestFile);
    if (!file.bytes) {
        putBack();
        error = QStringLiteral("%1 %2").arg(path, file.problem);
        return std::nullopt;
    }
    Stored stored{hashOf(*file.bytes), file.bytes->size()};
    if (!makeFolderFor(stored.hash, error)) {
        putBack();
        return std::nullopt;
    }
    const QString target = pathOf(stored.hash);
    const DirectoryHandle top(m_folder);
    const QString sub = QFileInfo(target).path();
    const DirectoryHandle folder(sub);
    bool ok = top.isOpen() && folder.isOpen();
    // The bytes must be durable under their new name before the library forgets them.
    if (ok) {
        const int fd = ::open(native(moving).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        ok = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0) {
            ::close(fd);
        }
    }
    if (ok && ::renameat2(top.fd(), QFile::encodeName(QFileInfo(moving).fileName()).constData(), folder.fd(),
                          stored.hash.constData(), RENAME_NOREPLACE) != 0) {
        // The store already holds these bytes.
        ok = errno == EEXIST && ::unlink(native(moving).constData()) == 0;
    }
    ok = ok && CheckedWrites::syncDirectory(folder.fd()) && CheckedWrites::syncDirectory(top.fd());
    const DirectoryHandle library(QFileInfo(path).path());
    ok = ok && library.isOpen() && CheckedWrites::syncDirectory(library.fd());
    if (!ok) {
        const int failed = errno;
        if (QFileInfo::exists(moving)) {
            putBack();
        }
        error = BackupFiles::failure(QStringLiteral("cannot keep in the backups"), path, failed);
        return std::nullopt;
    }
    return stored;
}
