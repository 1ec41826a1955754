// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/backup/LibraryScan.h"

#include "storage/LibraryStorageManager.h"
#include "storage/backup/BackupFiles.h"

#include <QFile>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Lists a folder in one pass on the calling thread, keeping names that could be the document or a
// patch file, then examines the patch candidates on several threads. The threads share the
// candidate list, a flag per candidate, a counter that hands out ranges and the last error. Once
// all are joined, the flagged candidates become the result. An unreadable folder, or a candidate
// that fails for a reason other than being gone, fails the whole scan, so a caller never gets a
// list cut short by such an error.
constexpr qsizetype kMostThreads = 8;
constexpr qsizetype kNamesPerThread = 4096;
// ".<20 digits>.prst": the end of a name that can carry an id.
constexpr qsizetype kLongestIdEnd = 26;

// Latin-1 turns each byte into one character, so names in any encoding pass through and the cut at
// 26 bytes cannot fail inside a multi-byte character. Shorter names are taken whole.
std::optional<PatchId> idOf(const QByteArray& name)
{
    // The id is ASCII at the very end; the rest of the name is never decoded.
    return LibraryStorageManager::patchIdOfFileName(QString::fromLatin1(name.right(kLongestIdEnd)));
}

} // namespace

std::optional<LibraryScan::Result> LibraryScan::scan(int directoryFd, const QString& directory,
                                                     QString& error)
{
    // Opening "." gives a descriptor with its own read position, which closedir() can close while
    // directoryFd stays open for the fstatat() calls below.
    const int listFd = ::openat(directoryFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!dir) {
        error = BackupFiles::failure(QStringLiteral("cannot read the folder"), directory, errno);
        if (listFd >= 0) {
            ::close(listFd);
        }
        return std::nullopt;
    }
    static const QByteArray documentName = QFile::encodeName(LibraryStorageManager::kDocumentName);
    QList<File> candidates;
    std::optional<File> document;
    // readdir() returns null both at the end and on an error; only errno tells them apart, so it
    // is cleared before each call.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // What is known to be no regular file is not examined.
        const bool maybeFile = entry->d_type == DT_REG || entry->d_type == DT_UNKNOWN;
        // Some file systems report no type, so DT_UNKNOWN passes here and fstatat() decides later.
        if (maybeFile && name == documentName) {
            document = File{name, {}, 0};
        } else if (maybeFile && name.endsWith(".prst")) {
            candidates.append({name, {}, 0});
        }
        errno = 0;
    }
    const int readError = errno;
    ::closedir(dir);
    if (readError != 0) {
        error = BackupFiles::failure(QStringLiteral("cannot read the folder"), directory, readError);
        return std::nullopt;
    }

    // Regular files only, never what a link points to; a file gone since the listing is left out.
    std::vector<char> regular(size_t(candidates.size()), 0);
    // Holds the errno of whichever failure was stored last; the other ranges are still examined.
    std::atomic<int> failure{0};
    std::atomic<qsizetype> next{0};
    const auto examine = [&] {
        // Each fetch_add claims a range no other thread gets, so the elements need no lock. With
        // 10000 candidates the starts are 0, 4096 and 8192, the last range ends at 10000, and a
        // start of 12288 ends the loop.
        for (qsizetype start = next.fetch_add(kNamesPerThread); start < candidates.size();
             start = next.fetch_add(kNamesPerThread)) {
            const qsizetype end = std::min(start + kNamesPerThread, candidates.size());
            for (qsizetype i = start; i < end; ++i) {
                const auto id = idOf(candidates[i].name);
                if (!id) {
                    continue;
                }
                candidates[i].id = *id;
                struct stat st;
                if (::fstatat(directoryFd, candidates[i].name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                    if (errno != ENOENT) {
                        failure = errno;
                    }
                    continue;
                }
                if (S_ISREG(st.st_mode)) {
                    candidates[i].stamp = FileStamp::of(st);
                    regular[size_t(i)] = 1;
                }
            }
        }
    };
    // These are helpers besides the calling thread: 10000 candidates give 2 where the processor
    // count allows, and fewer than 4096 give none.
    const qsizetype threads =
        std::clamp<qsizetype>(candidates.size() / kNamesPerThread, 0,
                              std::min<qsizetype>(kMostThreads, std::thread::hardware_concurrency()) - 1);
    std::vector<std::thread> helpers;
    for (qsizetype i = 0; i < threads; ++i) {
        helpers.emplace_back(examine);
    }
    examine();
    // The helpers use locals by reference, so all must end before these are read or go out of
    // scope.
    for (std::thread& helper : helpers) {
        helper.join();
    }
    if (failure != 0) {
        error = BackupFiles::failure(QStringLiteral("cannot examine the files of"), directory, failure);
        return std::nullopt;
    }
    Result result;
    if (document) {
        struct stat st;
        if (::fstatat(directoryFd, document->name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode)) {
            document->stamp = FileStamp::of(st);
            result.document = document;
        }
    }
    result.patches.reserve(candidates.size());
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        if (regular[size_t(i)]) {
            result.patches.append(std::move(candidates[i]));
        }
    }
    return result;
}
