// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/LocalFileSystem.h"

#include "format/input/RegularFileReader.h"
#include "library/RavloPatch.h"
#include "storage/InotifyDirectoryWatch.h"
#include "storage/durable/AbandonedTemporaryFiles.h"
#include "storage/durable/CheckedWrites.h"
#include "storage/durable/DurableFileBatch.h"
#include "storage/durable/HandleDirectoryReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#ifdef Q_OS_UNIX
#include <dirent.h>
#else
#include <QDirIterator>
#endif

namespace {

#ifdef Q_OS_UNIX
// The names straight from the system's directory stream: a listing of a large library costs one
// pass over the directory, not one file status or path object per entry.
std::optional<QStringList> entryNames(const QString& directory)
{
    DIR* stream = opendir(QFile::encodeName(directory).constData());
    if (!stream) {
        return std::nullopt;
    }
    QStringList names;
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(stream);
        if (!entry) {
            break;
        }
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) {
            continue;
        }
        // As QFile::decodeName, without first copying the name into a byte array.
        names.append(QString::fromLocal8Bit(QByteArrayView(name)));
    }
    const bool failed = errno != 0;
    closedir(stream);
    if (failed) {
        return std::nullopt;
    }
    return names;
}
#else
std::optional<QStringList> entryNames(const QString& directory)
{
    QStringList names;
    QDirIterator it(directory, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        names.append(it.fileName());
    }
    return names;
}
#endif

} // namespace

LocalFileSystem& LocalFileSystem::shared()
{
    static LocalFileSystem fileSystem;
    return fileSystem;
}

FileExistence LocalFileSystem::existence(const QString& path)
{
    const QFileInfo info(path);
    // A dangling symbolic link still occupies the name.
    if (!info.exists() && !info.isSymLink()) {
        return FileExistence::none;
    }
    return info.isDir() ? FileExistence::directory : FileExistence::file;
}

bool LocalFileSystem::createDirectory(const QString& path)
{
    return QDir().mkpath(path) && QFileInfo(path).isDir();
}

bool LocalFileSystem::writeFile(const QString& path, const QByteArray& data)
{
    return CheckedWrites::replaceFile(path, data);
}

bool LocalFileSystem::exchangeFile(const QString& path, const QByteArray& data,
                                   const std::function<bool(const QByteArray& old)>& keepOld,
                                   const QString& keptName, std::optional<DocumentStamp>* written)
{
    struct stat status
    {};
    if (!CheckedWrites::exchangeFile(path, data, keepOld, keptName, &status)) {
        return false;
    }
    if (written) {
        *written = DocumentStamp::fromStatus(status);
    }
    return true;
}

bool LocalFileSystem::writePatchFile(const RavloPatch& patch, const QString& path)
{
    // A patch file of its own is a batch of one: the same checks, the same order.
    const QFileInfo info(path);
    DurableFileBatch batch(info.path());
    return batch.add(patch, info.fileName()) && batch.sync() && batch.place(info.fileName()) &&
           batch.syncDirectory();
}

std::optional<QByteArray> LocalFileSystem::readFile(const QString& path)
{
    auto result = RegularFileReader::read(path, kReadLimit);
    if (!result.ok()) {
        return std::nullopt;
    }
    return std::move(result.bytes);
}

bool LocalFileSystem::removeFile(const QString& path)
{
    // An entry another program removed first is gone as asked: two programs starting on a new
    // library both write and remove the test file, and neither has failed.
    return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
}

bool LocalFileSystem::moveFile(const QString& from, const QString& to)
{
    // QFile::rename never replaces an existing destination.
    return QFile::rename(from, to);
}

std::optional<QStringList> LocalFileSystem::listDirectory(const QString& directory)
{
    const QFileInfo info(directory);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
        return std::nullopt;
    }
    auto names = entryNames(directory);
    if (!names) {
        return std::nullopt;
    }
    names->sort();
    return names;
}

std::unique_ptr<DirectoryWatch> LocalFileSystem::watchDirectory(const QString& directory)
{
    return InotifyDirectoryWatch::create(directory);
}

std::unique_ptr<FileBatch> LocalFileSystem::startBatch(const QString& directory)
{
    // The first batch of a run into a directory clears what killed writers left there.
    static std::mutex sweptMutex;
    static QSet<QString> swept;
    bool sweep = false;
    {
        std::lock_guard lock(sweptMutex);
        sweep = !swept.contains(directory);
        swept.insert(directory);
    }
    if (sweep) {
        AbandonedTemporaryFiles::remove(*this, directory);
    }
    return std::make_unique<DurableFileBatch>(directory);
}

std::unique_ptr<DirectoryReader> LocalFileSystem::openDirectory(const QString& directory)
{
    return std::make_unique<HandleDirectoryReader>(directory);
}
