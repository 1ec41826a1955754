// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/backup/BackupStoreBatch.h"

#include "storage/backup/BackupFiles.h"
#include "storage/backup/StoredFileReader.h"
#include "storage/durable/CheckedWrites.h"
#include "storage/durable/DirectoryHandle.h"

#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As the library's own batch: a few files are synced each, more with one barrier.
constexpr qsizetype kSyncEachLimit = 16;
// Beyond a few folders, one sync of the file system commits their entries together instead of a
// journal commit for each.
constexpr qsizetype kFoldersSyncedEach = 4;

} // namespace

// `present` starts the set of stored hashes; add() extends it with files it finds whole on disk,
// commit() with those it has placed. New files have temporary names until commit(), which is to be
// called once after the last add().
BackupStoreBatch::BackupStoreBatch(const BackupStore& store, QSet<QByteArray> present)
    : m_store(store), m_present(std::move(present))
{}

BackupStoreBatch::~BackupStoreBatch()
{
    for (auto it = m_staged.cbegin(); it != m_staged.cend(); ++it) {
        if (it->fd >= 0) {
            ::close(it->fd);
        }
        // Without a successful commit the temporaries are deleted. Files that a failing commit had
        // already placed stay in the store under their hashes.
        if (!m_committed) {
            if (const auto folder = m_folders.value(it.key().left(2))) {
                ::unlinkat(folder->fd(), it->temporary.constData(), 0);
            }
        }
    }
}

// Opens each prefix's folder once and keeps the handle for the whole batch. The pointer returned
// belongs to m_folders and stays valid when the hash table grows, since the table holds shared
// pointers.
DirectoryHandle* BackupStoreBatch::folderFor(const QByteArray& hash, QString& error)
{
    const QByteArray prefix = hash.left(2);
    if (const auto found = m_folders.constFind(prefix); found != m_folders.cend()) {
        return found->get();
    }
    if (!m_store.makeFolderFor(hash, error)) {
        return nullptr;
    }
    const QString path = QFileInfo(m_store.pathOf(hash)).path();
    auto handle = std::make_shared<DirectoryHandle>(path);
    if (!handle->isOpen()) {
        error = BackupFiles::failure(QStringLiteral("cannot open the folder"), path, handle->openError());
        return nullptr;
    }
    return m_folders.insert(prefix, std::move(handle))->get();
}

// Ends the holding of descriptors: later files are staged without one, and commit() then syncs the
// file system instead of each file. The -1 keeps the destructor from closing a descriptor twice.
void BackupStoreBatch::closeHeld()
{
    for (Staged& staged : m_staged) {
        if (staged.fd >= 0) {
            ::close(staged.fd);
            staged.fd = -1;
        }
    }
    m_holding = false;
}

// False has two meanings: no such file, with `damaged` left as the caller set it, or a file that
// is there but does not give these bytes, with `damaged` true.
bool BackupStoreBatch::storedWhole(DirectoryHandle& folder, const QByteArray& hash, const QByteArray& bytes,
                                   bool& damaged)
{
    struct stat st;
    if (::fstatat(folder.fd(), hash.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return false;
    }
    const StoredFileReader::Result held = StoredFileReader::read(folder.fd(), hash, bytes.size());
    damaged = !held.bytes || *held.bytes != bytes;
    return !damaged;
}

std::optional<BackupStore::Stored> BackupStoreBatch::add(const QByteArray& bytes, QString& error)
{
    BackupStore::Stored stored{BackupStore::hashOf(bytes), bytes.size()};
    if (holds(stored.hash)) {
        return stored;
    }
    DirectoryHandle* folder = folderFor(stored.hash, error);
    if (!folder) {
        return std::nullopt;
    }
    bool damaged = false;
    // A whole file that was not yet known as present is taken over as it is, with nothing to
    // write.
    if (storedWhole(*folder, stored.hash, bytes, damaged)) {
        m_present.insert(stored.hash);
        return stored;
    }
    Staged staged;
    // Remembered for commit(), which renames over a damaged file but never over one that was not
    // there at this point.
    staged.replaces = damaged;
    staged.temporary =
        CheckedWrites::writeTemporary(folder->fd(), bytes, false, m_holding ? &staged.fd : nullptr);
    if (staged.temporary.isEmpty()) {
        error = BackupFiles::failure(QStringLiteral("cannot write"), m_store.pathOf(stored.hash), errno);
        return std::nullopt;
    }
    m_staged.insert(stored.hash, staged);
    // The 17th staged file passes the limit of 16: all descriptors are closed and the batch goes
    // over to the single barrier.
    if (m_holding && m_staged.size() > kSyncEachLimit) {
        closeHeld();
    }
    return stored;
}

bool BackupStoreBatch::commit(QString& error)
{
    if (m_staged.isEmpty()) {
        m_committed = true;
        return true;
    }
    // The bytes must be on disk before a file gets its hash as name, or a crash could leave a name
    // whose content is incomplete. After the first failed fdatasync() the rest are skipped.
    bool synced = true;
    if (m_holding) {
        for (const Staged& staged : std::as_const(m_staged)) {
            synced = synced && ::fdatasync(staged.fd) == 0;
        }
        closeHeld();
    } else {
        // There is a first folder here, because each staged file went through folderFor(), which
        // adds one.
        synced = CheckedWrites::syncFileSystem(m_folders.cbegin().value()->fd());
    }
    if (!synced) {
        error = BackupFiles::failure(QStringLiteral("cannot write"), m_store.folder(), errno);
        return false;
    }
    for (auto it = m_staged.cbegin(); it != m_staged.cend(); ++it) {
        const int fd = m_folders.value(it.key().left(2))->fd();
        // Another writer that stored the same bytes first leaves them in place: they are the same.
        if (it->replaces ? ::renameat(fd, it->temporary.constData(), fd, it.key().constData()) == 0
                         : CheckedWrites::placeWithoutReplacing(fd, it->temporary, it.key())) {
            continue;
        }
        // EEXIST means the name is already taken, so just our temporary is deleted. Another error
        // stops here, with the files placed so far left in the store.
        if (errno != EEXIST) {
            error = BackupFiles::failure(QStringLiteral("cannot move into place"), m_store.pathOf(it.key()),
                                         errno);
            return false;
        }
        ::unlinkat(fd, it->temporary.constData(), 0);
    }
    bool placed = true;
    const DirectoryHandle top(m_store.folder());
    // With up to four folders each is synced, then the top one, which holds the entries of
    // subfolders just made; from the fifth on, one sync of the file system covers them all.
    if (m_folders.size() > kFoldersSyncedEach) {
        placed = top.isOpen() && CheckedWrites::syncFileSystem(top.fd());
    } else {
        for (const auto& folder : std::as_const(m_folders)) {
            placed = placed && CheckedWrites::syncDirectory(folder->fd());
        }
        placed = placed && top.isOpen() && CheckedWrites::syncDirectory(top.fd());
    }
    if (!placed) {
        error = BackupFiles::failure(QStringLiteral("cannot sync the folder"), m_store.folder(), errno);
        return false;
    }
    // Set only once bytes and names are both synced; from here on the destructor leaves the files
    // alone, and their hashes count as present.
    m_committed = true;
    for (auto it = m_staged.cbegin(); it != m_staged.cend(); ++it) {
        m_present.insert(it.key());
    }
    return true;
}
